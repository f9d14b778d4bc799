#include "ui/UiText.h"

#include "core/TextUtil.h"

std::string FieldText(const QString& text) { return Trim(SingleLine(Bytes(text))); }
