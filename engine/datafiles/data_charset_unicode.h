#pragma once
// The data files' own 8-bit character set as Unicode letters, for what meets Unicode outside the
// engine: the DOS program's screen font (built from a Unicode console font) and its keyboard
// (host keys arrive as Unicode). Bytes 00..7F are ASCII; 52 bytes of the upper half carry the
// letters of the four name languages, 80 and 90 both É; the other 76 carry no letter.
#include <cstdint>
#include <optional>

// 0 for an upper-half byte that carries no letter.
char32_t DataCharsetToUnicode(uint8_t byte);

// ASCII and the 51 letters; É gives 90, its usual place in the data and on the keyboard. No
// byte for any other character.
std::optional<uint8_t> UnicodeToDataCharset(char32_t letter);
