#include "ui/UiText.h"

#include "core/TextUtil.h"

std::string fieldText(const QString& text) { return Trim(SingleLine(Bytes(text))); }
