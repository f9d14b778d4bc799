// Reading the texts of the ui's fields as the program stores them.
#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/TextUtil.h"
#include "shell/LocalText.h"

class QLineEdit;

// A one-line field as stored: line breaks turned into blanks, then trimmed. The checks of a
// dialog and the record it yields must see the same text, so both read a field through this.
std::string fieldText(const QString& text);

// Fills a field from stored bytes and remembers them: a field left as shown gives back exactly
// these bytes, whatever they are. A changed one is stored in the encoding its bytes were read in,
// or for plain ASCII in the record's encoding, when every character fits; else as a new text.
void showStoredText(QLineEdit* edit, const std::string& bytes, TextEncoding record = TextEncoding::Utf8);
// The field's text as stored: the bytes it was filled from while it still shows them, else the
// text as fieldText (trimmed) or, with `trim` false, only made one line.
std::string storedText(const QLineEdit* edit, bool trim = true);

// A record written by a program of the 8-bit code pages: Windows-1252 when any of its texts is not
// UTF-8, else UTF-8.
TextEncoding recordEncoding(std::initializer_list<std::string_view> texts);

// The filter field's text, looked for in the texts of entries as they are shown: letters compared
// as Qt folds their case (é finds É), plain ASCII texts compared byte by byte.
class ShownTextFilter {
public:
    ShownTextFilter() = default;
    explicit ShownTextFilter(const QString& text);

    bool isEmpty() const { return folded_.isEmpty(); }
    // True when the stored text, shown as letters, contains the filter text.
    bool foundIn(std::string_view bytes) const {
        // A plain ASCII filter text found among the bytes is found in the letters too, whatever
        // else the text holds: ASCII bytes show as the same letters, side by side, in every
        // encoding read.
        if (ascii_ && ContainsUpperNeedle(bytes, asciiUpper_)) return true;
        return foundInLetters(bytes);
    }
    // True when every text that holds `longer` also holds this one.
    bool narrowsTo(const ShownTextFilter& longer) const { return longer.folded_.contains(folded_); }

private:
    bool foundInLetters(std::string_view bytes) const;

    QString folded_;
    std::string asciiUpper_;  // the folded text in upper case when it is plain ASCII
    bool ascii_ = false;
};
