#include "shell/LocalText.h"

#include <QByteArray>

QString Local(const std::string& text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

std::string Bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }
