// Texts cross between Qt and the rest of the program as 8-bit bytes in the system's code page.
#pragma once

#include <QString>

#include <string>

// The bytes as a Qt text (every byte counts, a zero byte too).
QString Local(const std::string& text);
// The Qt text as bytes.
std::string Bytes(const QString& text);
