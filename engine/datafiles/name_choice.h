#pragma once
// Choosing which stored name of a settlement to show in a wanted name language.
#include <cstdint>
#include <functional>

#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/settlement_record.h"

// ZOMA compares variant letters exactly; ZOMADOS upper-cases the stored letter first.
enum class LetterMatch { Exact, UpperCased };

struct NameChoice {
  char IndexLetter;           // the language whose name index holds the name
  uint16_t NameRecordNumber;  // record of that index
  bool Fallback;              // the native name stands in for the wanted language
};

// One settlement's name in language `wanted`. readVariant(n) reads name-variant record n (and
// may throw DataError). A NameCount above languageCount is read as languageCount variants and
// stands only when the wanted variant is among them. A NameCount of 0, a too large one without
// the wanted variant, or variants without one in the native language, is bad data: DataError
// OutOfRange naming the settlement's first variant.
NameChoice ChooseSettlementName(const SettlementRecord& settlement, char wanted, char nativeLetter, int languageCount,
                                LetterMatch match, const std::function<NameVariant(uint16_t)>& readVariant);
