// Texts cross between Qt and the rest of the program as 8-bit bytes: the catalog, the settings
// file, DOSBox's configuration and output, and the names of files and folders.
//
// Outside Windows the bytes show as UTF-8 when they are valid UTF-8 and else as Windows-1252
// (Latin-1 for the five bytes Windows-1252 leaves out), so that every byte shows as a letter and
// each text shows differently from every other. On Windows they are in the system's code page.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// How a text's bytes are read.
enum class TextEncoding {
    Utf8,         // valid UTF-8 (plain ASCII too); the code page on Windows
    Windows1252,  // anything else (outside Windows)
};

TextEncoding EncodingOf(std::string_view bytes);
// True when every byte is below 0x80.
bool IsPlainAscii(std::string_view bytes);

// The bytes as a Qt text (every byte counts, a zero byte too).
QString Local(std::string_view text);
inline QString Local(const std::string& text) { return Local(std::string_view(text)); }
inline QString Local(const char* text) { return Local(std::string_view(text)); }

// A new text as bytes: UTF-8 (the code page on Windows).
std::string Bytes(const QString& text);

// The text in the given encoding when every character fits, else as Bytes gives it.
std::string BytesIn(const QString& text, TextEncoding encoding);

// The bytes to keep for a text that was shown from `original`: the original bytes when the text
// still reads the same, else the text in `encoding` when every character fits, else UTF-8.
std::string BytesAfterEdit(const QString& text, const std::string& original, TextEncoding encoding);

// The bytes of a path that Qt handed over (a file dialog, a drop). Qt shows a name that is not
// UTF-8 with replacement characters, so such a name is looked up on the disk: the folder entry
// that Qt shows as the same text gives its bytes. A path that cannot be matched is given as Bytes.
std::string PathFromQt(const QString& path);

// The user's home folder as the system names it (outside Windows the bytes of HOME).
std::string HomeFolderPath();
