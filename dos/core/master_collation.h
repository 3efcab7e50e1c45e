#pragma once
// ZOMADOS' own comparison and case conversion of names, by the master alphabet (AlphabetTable
// entry 0: Lower and Upper, 68 characters each, position k of one the other case of position k
// of the other). Text is compared as stored, DataCharset bytes, without any conversion.
//
// Unlike the Windows program's collation: one alphabet for every language; both cases rank
// alike; a character outside the alphabet compares equal to any character; and a comparison
// tells "B is a prefix of A" (0) apart from "A is a proper prefix of B" (-1).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dos/core/data_tables.h"

// 1-based position of the character's first occurrence in the text, 0 when absent.
size_t AlphabetPosition(std::string_view letters, uint8_t ch);

// True when both characters are in the alphabet (Lower, else Upper); r is then -1, 0 or 1 by
// their positions. False leaves r as it was.
bool CompareChar(const AlphabetRecord& alphabet, uint8_t a, uint8_t b, int& r);

// -1, 0 or 1, character by character over the shorter length; when that part is equal, 0 if b
// has no further character (b is a prefix of a, or equal), else -1.
int CompareNames(const AlphabetRecord& alphabet, std::string_view a, std::string_view b);

uint8_t UpCaseChar(const AlphabetRecord& alphabet, uint8_t ch);
uint8_t LowCaseChar(const AlphabetRecord& alphabet, uint8_t ch);
bool IsAlphabetChar(const AlphabetRecord& alphabet, uint8_t ch);
std::string LowerCaseName(const AlphabetRecord& alphabet, std::string_view name);

// The text without its trailing blanks.
std::string_view TrimTrailingBlanks(std::string_view text);
