/*
 * Sets a region's fixed description; the loaded flag, point numbering and language list are left
 * untouched.
 */
#include "engine/t_orszag.h"

void TOrszag::Init(bool shown, MapUnit minX, MapUnit minY, MapUnit maxX, MapUnit maxY,
                   const std::array<std::string, 7>& fileNames, uint8_t currentLanguage, uint8_t languageCount,
                   char nativeLetter) {
  Shown = shown;
  MinX = minX;
  MinY = minY;
  MaxX = maxX;
  MaxY = maxY;
  // A name longer than 12 characters is cut.
  for (size_t i = 0; i < FileNames.size(); ++i) FileNames[i] = fileNames[i].substr(0, 12);
  CurrentLanguage = currentLanguage;
  LanguageCount = languageCount;
  NativeLetter = nativeLetter;
}
