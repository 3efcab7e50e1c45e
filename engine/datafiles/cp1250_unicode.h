#pragma once
// Code page 1250 <-> UTF-8, for the Qt boundary and for writing readable test fixtures and data
// tools in UTF-8.
#include <string>
#include <string_view>

std::string Cp1250ToUtf8(std::string_view cp1250);
// Characters code page 1250 cannot hold become '?'.
std::string Utf8ToCp1250(std::string_view utf8);
// The Unicode code point of one code page 1250 byte (0 for the five undefined bytes).
char32_t Cp1250ToUnicode(char c);
