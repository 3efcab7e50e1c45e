#pragma once
// Code page 1250 bytes <-> QString: the one place where the program's texts meet Qt's.
// The five bytes that code page 1250 leaves undefined become U+FFFD, as in the data library's
// UTF-8 conversion; characters that code page 1250 cannot hold become '?'.
#include <QString>
#include <string>
#include <string_view>

QString Cp1250ToQString(std::string_view cp1250);
std::string QStringToCp1250(const QString& text);
