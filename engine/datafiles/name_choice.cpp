#include "engine/datafiles/name_choice.h"

#include <optional>

#include "engine/datafiles/data_error.h"

static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

NameChoice ChooseSettlementName(const SettlementRecord& settlement, char wanted, char nativeLetter, int languageCount,
                                LetterMatch match, const std::function<NameVariant(uint16_t)>& readVariant) {
  if (settlement.NameCount == 1) return {nativeLetter, settlement.NameRef, wanted != nativeLetter};
  if (settlement.NameCount == 0) throw DataError("name variants", settlement.NameRef, DataErrorKind::OutOfRange);

  // A settlement has at most one variant per language of its region. A larger count would run
  // into the next settlement's variants, so only languageCount of them are read; with the
  // wanted one among them the name is the settlement's own, without it nothing says whether the
  // native one is.
  const bool countTooLarge = settlement.NameCount > languageCount;
  const int variantCount = countTooLarge ? languageCount : settlement.NameCount;
  std::optional<uint16_t> native;
  for (int i = 0; i < variantCount; ++i) {
    const uint32_t number = settlement.NameRef + static_cast<uint32_t>(i);
    if (number > 0xFFFF) break;
    const NameVariant variant = readVariant(static_cast<uint16_t>(number));
    const char letter = match == LetterMatch::UpperCased ? Upper(variant.LanguageLetter) : variant.LanguageLetter;
    if (letter == wanted) return {wanted, variant.NameIndex, false};
    if (letter == nativeLetter) native = variant.NameIndex;
  }
  if (countTooLarge || !native) throw DataError("name variants", settlement.NameRef, DataErrorKind::OutOfRange);
  return {nativeLetter, *native, true};
}
