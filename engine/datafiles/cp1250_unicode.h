#pragma once
// Code page 1250 <-> UTF-8, for the Qt boundary and for writing readable test fixtures and data
// tools in UTF-8.
#include <string>
#include <string_view>

std::string Cp1250ToUtf8(std::string_view cp1250);
// Characters code page 1250 cannot hold become '?' (after UnicodeToCp1250's stand-ins).
std::string Utf8ToCp1250(std::string_view utf8);
// The Unicode code point of one code page 1250 byte (0 for the five undefined bytes).
char32_t Cp1250ToUnicode(char c);
// The code page 1250 byte of one character, '?' when it has none. The letters that today's
// keyboards of the region type in place of code page 1250's own stand in for them: the Romanian
// comma-below letters for the cedilla ones that the data and the alphabets hold, the capital
// sharp s for the sharp s.
char UnicodeToCp1250(char32_t u);
