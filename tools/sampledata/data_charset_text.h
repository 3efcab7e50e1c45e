#pragma once
// UTF-8 text of the gazetteer to the data files' DataCharset: each letter goes to its DataCharset
// byte (UnicodeToDataCharset: É, which the DataCharset has twice, to 90 hex). Letters that the DataCharset cannot carry
// are transliterated to their base letter: ľ ĺ ł -> l, ů -> u, ě -> e, ń -> n, ś -> s, ć -> c, ę -> e, ą -> a, ź ż -> z
// and the other accented Latin letters without a place; the comma-below Romanian ș ț become the cedilla ş ţ of code
// page 1250.
#include <string>
#include <string_view>

// Throws std::invalid_argument for malformed UTF-8 or a character with no DataCharset form.
std::string Utf8ToDataCharset(std::string_view utf8);
