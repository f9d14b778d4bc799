#include "ui/UiText.h"

#include <QByteArray>
#include <QLineEdit>
#include <QVariant>

#include "core/ProgramScan.h"
#include "core/TextUtil.h"

#include <algorithm>

namespace {

constexpr const char* kStoredBytes = "storedBytes";
constexpr const char* kStoredEncoding = "storedEncoding";

}  // namespace

std::string fieldText(const QString& text) { return Trim(SingleLine(Bytes(text))); }

void showStoredText(QLineEdit* edit, const std::string& bytes, TextEncoding record) {
    const TextEncoding encoding = IsPlainAscii(bytes) ? record : EncodingOf(bytes);
    // Remembered first: whoever follows the field's changes reads the new bytes at once.
    edit->setProperty(kStoredBytes, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    edit->setProperty(kStoredEncoding, static_cast<int>(encoding));
    edit->setText(Local(bytes));
}

std::string storedText(const QLineEdit* edit, bool trim) {
    const QVariant original = edit->property(kStoredBytes);
    if (!original.isValid()) return trim ? fieldText(edit->text()) : SingleLine(Bytes(edit->text()));
    const QByteArray bytes = original.toByteArray();
    const std::string stored(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const QString text = edit->text();
    if (text == Local(stored)) return stored;  // as read, byte for byte
    const std::string changed =
        SingleLine(BytesIn(text, static_cast<TextEncoding>(edit->property(kStoredEncoding).toInt())));
    return trim ? Trim(changed) : changed;
}

TextEncoding recordEncoding(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts)
        if (EncodingOf(text) != TextEncoding::Utf8) return TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

ShownTextFilter::ShownTextFilter(const QString& text) : folded_(text.toCaseFolded()) {
    ascii_ = std::all_of(folded_.cbegin(), folded_.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii_) asciiUpper_ = folded_.toUpper().toStdString();
}

// The filter text not found as ASCII bytes (or not plain ASCII itself).
bool ShownTextFilter::foundInLetters(std::string_view bytes) const {
    // Plain ASCII folds to plain ASCII: it holds only a plain ASCII text, compared as bytes.
    if (IsPlainAscii(bytes)) return false;
    return Local(bytes).toCaseFolded().contains(folded_);
}
