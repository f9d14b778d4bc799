// How 8-bit texts show in the window and how shown texts become bytes again.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "shell/LocalText.h"

#ifndef _WIN32

TEST(LocalText, EveryByteShowsAsALetterOfItsOwnAndGoesBack) {
    // A text that is not UTF-8 reads as Windows-1252: each byte one character, no two alike.
    std::set<char16_t> seen;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string bytes = "\xFF" + std::string(1, static_cast<char>(b));  // 0xFF makes it no UTF-8
        const QString shown = Local(bytes);
        ASSERT_EQ(shown.size(), 2) << b;
        EXPECT_NE(shown[1], QChar(0xFFFD)) << b;
        EXPECT_TRUE(seen.insert(shown[1].unicode()).second) << b;
        EXPECT_EQ(BytesIn(shown, TextEncoding::Windows1252), bytes) << b;
    }
}

TEST(LocalText, ShownTextsAndTheirEncodings) {
    struct Case {
        const char* label;
        std::string bytes;
        QString shown;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"ASCII", "Keen 4", QStringLiteral("Keen 4"), TextEncoding::Utf8},
        {"UTF-8", "Caf\xC3\xA9", QString::fromUtf8("Caf\xC3\xA9"), TextEncoding::Utf8},
        {"Windows-1252", "Caf\xE9 \x80\x92", QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x99"), TextEncoding::Windows1252},
        {"a gap of Windows-1252", "\x81", QString(QChar(0x81)), TextEncoding::Windows1252},
        {"UTF-8 cut short", "\xC3", QString::fromUtf8("\xC3\x83"), TextEncoding::Windows1252},
        {"an encoded surrogate", "\xED\xA0\x80", QString::fromUtf8("\xC3\xAD\xC2\xA0\xE2\x82\xAC"), TextEncoding::Windows1252},
        {"a zero byte counts", std::string("a\0\xE9", 3), QString::fromUtf8("a\0\xC3\xA9", 4), TextEncoding::Windows1252},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Local(c.bytes), c.shown) << c.label;
        EXPECT_EQ(EncodingOf(c.bytes), c.encoding) << c.label;
        EXPECT_EQ(BytesAfterEdit(c.shown, c.bytes, c.encoding), c.bytes) << c.label;
    }
}

TEST(LocalText, AChangedTextKeepsItsEncodingWhileEveryLetterFits) {
    const QString cafe2 = QString::fromUtf8("Caf\xC3\xA9 2");
    EXPECT_EQ(BytesAfterEdit(cafe2, "Caf\xE9", TextEncoding::Windows1252), "Caf\xE9 2");
    EXPECT_EQ(BytesAfterEdit(cafe2, "Caf\xC3\xA9", TextEncoding::Utf8), "Caf\xC3\xA9 2");
    // Omega is in no 8-bit code page of the West: the whole text becomes UTF-8.
    EXPECT_EQ(BytesAfterEdit(QString::fromUtf8("Caf\xC3\xA9 \xCE\xA9"), "Caf\xE9", TextEncoding::Windows1252),
              "Caf\xC3\xA9 \xCE\xA9");
}

TEST(LocalText, PathsFromQtFindTheirNamesOnDisk) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("qv-localtext-" + std::to_string(::getpid()));
    const std::string folder = base.string() + "/Caf\xE9/D\xE9mo";
    fs::create_directories(folder);
    std::ofstream(folder + "/GAME.EXE") << "MZ";
    // Qt shows the names that are not UTF-8 with replacement characters.
    const QString fromQt = QFile::decodeName(QByteArray::fromStdString(folder + "/GAME.EXE"));
    ASSERT_TRUE(fromQt.contains(QChar(0xFFFD)));
    EXPECT_EQ(PathFromQt(fromQt), folder + "/GAME.EXE");
    // A path that is not there, and a UTF-8 one, are taken as they are.
    EXPECT_EQ(PathFromQt(QString::fromUtf8("/nowhere/\xC3\xA9")), "/nowhere/\xC3\xA9");
    EXPECT_EQ(PathFromQt(QString::fromStdString(base.string())), base.string());
    fs::remove_all(base);
}

#endif

// Read eight bytes at a time: a byte of 0x80 or above is found wherever it stands.
TEST(LocalText, PlainAsciiUpToEveryByte) {
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string plain(length, '\x7f');
        EXPECT_TRUE(IsPlainAscii(plain)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string high = plain;
            high[at] = '\x80';
            EXPECT_FALSE(IsPlainAscii(high)) << length << " " << at;
        }
    }
}
