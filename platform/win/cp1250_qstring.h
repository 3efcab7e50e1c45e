#pragma once
// Code page 1250 bytes <-> QString: the one place where the program's texts meet Qt's.
// The five bytes that code page 1250 leaves undefined become U+FFFD, as in the data library's
// UTF-8 conversion. On the way back a text is composed first (a letter typed or pasted as a base
// letter and a combining accent is one letter), the letters that keyboards type in place of code
// page 1250's own take their places (comma-below ș ț as ş ţ), and what code page 1250 cannot
// hold becomes '?'.
#include <QString>
#include <string>
#include <string_view>

QString Cp1250ToQString(std::string_view cp1250);
std::string QStringToCp1250(const QString& text);
