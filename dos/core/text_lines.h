#pragma once
// The plain text files of ZOMADOS, the introduction pages ("bevez_r.txt", "bevez_m.txt",
// "bevez_n.txt", "bevez_s.txt") and the help texts ("segit_*.txt"): DataCharset text, one
// screen line per file line, lines ended by CR LF or LF, an end-of-file mark (1Ah) ending the
// text. A line is read up to 255 characters; the rest of a longer line is skipped.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t MaxTextLine = 255;

// Every line of the file; a missing file is a DosRunError FileNotFound.
std::vector<std::string> ReadDosTextLines(const std::filesystem::path& dir, std::string_view name);

// The introduction's F3 key: 1, 2, 3, 4, 1, ...; a language outside 1..4 moves to 1 as well.
uint8_t NextUiLanguage(uint8_t language);
