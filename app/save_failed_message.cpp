/*
 * Chooses the sentence by language, Hungarian by default, and sets the file name into it.
 */
#include "app/save_failed_message.h"

std::string SaveFailedMessage(int uiLanguage, const std::string& fileName) {
  switch (uiLanguage) {
    case 0: return "Fisierul " + fileName + " nu a putut fi salvat!";
    case 2: return "Die Datei " + fileName + " konnte nicht gespeichert werden!";
    case 3:
      // Split here because the hex escape would take the b as another digit.
      return "S\xFA"
             "bor " +
             fileName +
             " sa nepodarilo ulo\x9E"
             "i\x9D!";
    default: return "A(z) " + fileName + " f\xE1jlt nem siker\xFClt menteni!";
  }
}
