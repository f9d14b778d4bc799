// Reading the texts of the ui's fields as the program stores them.
#pragma once

#include <QString>

#include <string>

#include "shell/LocalText.h"

// A one-line field as stored: line breaks turned into blanks, then trimmed. The checks of a
// dialog and the record it yields must see the same text, so both read a field through this.
std::string fieldText(const QString& text);
