#pragma once
// ZOMA's text routines: the data character set to code page 1250, stored place names, and the
// Central European case and collation of code page 1250 text. Pure functions on short strings.
#include <string>
#include <string_view>

#include "engine/datafiles/name_record.h"

// The code page 1250 byte of a DataCharset byte: the national letters move, the rest stay.
char DosToWinChar(char dataCharsetByte);
std::string DosToWinText(std::string_view dataCharsetText);

// The letter the data writes for a code page 1250 character: a letter that the DataCharset has no
// place for is written as its base letter (Slovak ľ ĺ as l, Czech ě ů as e u, Polish ł ś as
// l s, ...); every other character stays. So a name typed as the users' keyboards give it
// compares with the names of the data.
char ToDataLetter(char cp1250Byte);
std::string ToDataLetters(std::string_view cp1250Text);

// The DataCharset byte of a code page 1250 character, for the fields the maintenance tools write
// and the data tools: ASCII stays, a national letter goes to its DataCharset place (É to 0x90),
// a letter without a place goes as ToDataLetter writes it, any other upper-half character, which
// the data cannot carry, becomes '?'.
char WinToDosChar(char cp1250Byte);
std::string WinToDosText(std::string_view cp1250Text);

// The stored name unscrambled and converted, at most 25 characters, trailing blanks kept.
std::string DecodeNameRecord(const NameRecord& record);

// Removes trailing blanks (0x20 only).
std::string TrimTrailingSpaces(std::string_view text);

// S1 sorts at or after S2 in the order of alphabet (ranks are first positions from 1; a
// character absent from the alphabet ranks 0). Equal strings give true; a proper prefix false.
bool SortsAtOrAfter(std::string_view s1, std::string_view s2, std::string_view alphabet);

char UpCaseCE(char ch);
char LowCaseCE(char ch);
std::string UpperCaseCE(std::string_view text);
