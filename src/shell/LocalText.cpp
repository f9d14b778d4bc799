#include "shell/LocalText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <QStringList>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <filesystem>
#include <system_error>

namespace {

#ifndef Q_OS_WIN
// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves out read as their Latin-1 characters.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// Every character in Windows-1252, or nothing.
std::optional<std::string> ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes.push_back(static_cast<char>(code));
            continue;
        }
        std::size_t i = 0;
        while (i < kHighControls.size() && kHighControls[i] != code) ++i;
        if (i == kHighControls.size()) return std::nullopt;
        bytes.push_back(static_cast<char>(0x80 + i));
    }
    return bytes;
}
#endif

}  // namespace

bool IsPlainAscii(std::string_view bytes) {
    // Eight bytes at a time: any of them at 0x80 or above sets its top bit.
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if (word & 0x8080808080808080u) return false;
    }
    for (; at < bytes.size(); ++at)
        if (static_cast<unsigned char>(bytes[at]) >= 0x80) return false;
    return true;
}

TextEncoding EncodingOf(std::string_view bytes) {
#ifdef Q_OS_WIN
    (void)bytes;
    return TextEncoding::Utf8;
#else
    if (IsPlainAscii(bytes)) return TextEncoding::Utf8;
    // Valid exactly when Qt reads it back to the same bytes: nothing was replaced.
    const QByteArray encoded = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8();
    return std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size())) == bytes
               ? TextEncoding::Utf8
               : TextEncoding::Windows1252;
#endif
}

QString Local(std::string_view text) {
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
#else
    if (IsPlainAscii(text)) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    QString utf8 = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QByteArray back = utf8.toUtf8();
    if (std::string_view(back.constData(), static_cast<std::size_t>(back.size())) == text) return utf8;
    return FromWindows1252(text);
#endif
}

std::string Bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

std::string BytesIn(const QString& text, TextEncoding encoding) {
#ifndef Q_OS_WIN
    if (encoding == TextEncoding::Windows1252)
        if (std::optional<std::string> bytes = ToWindows1252(text)) return *std::move(bytes);
#else
    (void)encoding;
#endif
    return Bytes(text);
}

std::string BytesAfterEdit(const QString& text, const std::string& original, TextEncoding encoding) {
    if (text == Local(original)) return original;
    return BytesIn(text, encoding);
}

std::string PathFromQt(const QString& path) {
    std::string bytes = Bytes(path);
#ifndef Q_OS_WIN
    namespace fs = std::filesystem;
    std::error_code error;
    if (path.isEmpty() || fs::symlink_status(fs::path(bytes), error).type() != fs::file_type::not_found) return bytes;
    // Rebuild the path a name at a time, finding each name that Qt could not show in its folder.
    const QStringList names = path.split(QLatin1Char('/'));
    std::string found = path.startsWith(QLatin1Char('/')) ? "/" : "";
    for (const QString& name : names) {
        if (name.isEmpty()) continue;
        std::string next = found + (found.empty() || found.back() == '/' ? "" : "/") + Bytes(name);
        if (fs::symlink_status(fs::path(next), error).type() == fs::file_type::not_found) {
            bool matched = false;
            fs::directory_iterator it(fs::path(found.empty() ? "." : found), error);
            for (; !error && it != fs::directory_iterator(); it.increment(error)) {
                const std::string entry = it->path().filename().native();
                if (QFile::decodeName(QByteArray(entry.data(), qsizetype(entry.size()))) == name) {
                    next = found + (found.empty() || found.back() == '/' ? "" : "/") + entry;
                    matched = true;
                    break;
                }
            }
            if (!matched) return bytes;
        }
        found = std::move(next);
    }
    return found;
#else
    return bytes;
#endif
}

std::string HomeFolderPath() {
#ifndef Q_OS_WIN
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty()) return home.toStdString();
#endif
    return PathFromQt(QDir::homePath());
}
