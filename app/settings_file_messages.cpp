/*
 * Turns fixed texts in four languages into finished code page 1250 messages. Each exported
 * function hands its own table and file names to Message, which picks the language's text,
 * converts it and fills in the names. Nothing is kept between calls, so their order does not
 * matter.
 */
#include "app/settings_file_messages.h"

#include <string_view>

#include "app/language_table.h"
#include "engine/datafiles/cp1250_unicode.h"

namespace {

// The message of uiLanguage in code page 1250, with %1 and %2 replaced by the file names (code
// page 1250 already). One pass, so that a name holding "%2" is written as it stands.
std::string Message(const LanguageTable& texts, int uiLanguage, std::string_view first = {},
                    std::string_view second = {}) {
  // The text is converted before the names go in: they are code page 1250 already, and a second
  // conversion would read their accented letters as UTF-8.
  const std::string text = Utf8ToCp1250(TextFor(texts, uiLanguage));
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' at the very end, or before anything but 1 or 2, is copied as an ordinary character.
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      // The increment here steps onto the digit and the loop's own steps past it: in "Die Datei %1
      // konnte" the '%' is at index 10, the digit at 11, and reading resumes at 12. A name that
      // was not passed is empty, so its placeholder simply disappears.
      out += text[++i] == '1' ? first : second;
      continue;
    }
    out += text[i];
  }
  return out;
}

// The entries of each table stand in the order Romanian, Hungarian, German, Slovak, for languages
// 0 to 3.
constexpr LanguageTable SaveFailed = {
    "Fisierul %1 nu a putut fi salvat!",
    "A(z) %1 fájlt nem sikerült menteni!",
    "Die Datei %1 konnte nicht gespeichert werden!",
    "Súbor %1 sa nepodarilo uložiť!",
};

// Here %1 is the configuration file that failed and %2 the settings file left unsaved because of
// it; ConfigSaveFailedMessage passes them in that order.
constexpr LanguageTable ConfigSaveFailed = {
    "Fisierul %1 nu a putut fi salvat, deci nici setările (%2) nu au fost salvate!",
    "A(z) %1 fájlt nem sikerült menteni, ezért a beállítások (%2) sem lettek mentve!",
    "Die Datei %1 konnte nicht gespeichert werden, daher wurden auch die Einstellungen (%2) nicht gespeichert!",
    "Súbor %1 sa nepodarilo uložiť, preto sa neuložili ani nastavenia (%2)!",
};

constexpr LanguageTable SettingsFileKept = {
    "Fisierul de setări %1 nu poate fi citit, de aceea a rămas neschimbat: setările nu au fost salvate!",
    "A(z) %1 beállításfájl nem olvasható, ezért változatlan maradt: a beállítások nem lettek mentve!",
    "Die Einstellungsdatei %1 ist nicht lesbar und bleibt daher unverändert: die Einstellungen wurden nicht "
    "gespeichert!",
    "Súbor nastavení %1 nie je možné prečítať, preto zostal nezmenený: nastavenia sa neuložili!",
};

constexpr LanguageTable SettingsFileOutside = {
    "Fisierul de setari trebuie sa fie in directorul programului!",
    "A beállításfájlnak a program könyvtárában kell lennie!",
    "Die Einstellungsdatei muß im Programmverzeichnis liegen!",
    "Súbor nastavení musí byť v adresári programu!",
};

// The limit of 12 is written out in all four texts rather than filled in, so a different limit
// means editing each of them.
constexpr LanguageTable SettingsFileNameTooLong = {
    "Numele fisierului de setari poate avea cel mult 12 caractere!",
    "A beállításfájl neve legfeljebb 12 karakter lehet!",
    "Der Name der Einstellungsdatei darf höchstens 12 Zeichen lang sein!",
    "Názov súboru nastavení môže mať najviac 12 znakov!",
};

// Letters used in these tables must exist in code page 1250: it has the "ţ" with a cedilla used
// here, but not the one with a comma below.
constexpr LanguageTable SettingsFileNameLetters = {
    "Numele fisierului de setări conţine caractere nepermise!",
    "A beállításfájl neve nem megengedett karaktert tartalmaz!",
    "Der Name der Einstellungsdatei enthält unzulässige Zeichen!",
    "Názov súboru nastavení obsahuje nepovolené znaky!",
};

constexpr LanguageTable ProgramFileRefused = {
    "%1 este un fisier al programului; setările nu pot fi salvate în el!",
    "A(z) %1 a program saját fájlja, a beállítások nem menthetők bele!",
    "%1 ist eine Datei des Programms; die Einstellungen können nicht darin gespeichert werden!",
    "%1 je súbor programu; nastavenia doň nie je možné uložiť!",
};

constexpr LanguageTable LoadFailed = {
    "Fisierul de setari %1 nu poate fi citit; setarile nu s-au schimbat.",
    "A(z) %1 beállításfájl nem olvasható be; a beállítások nem változtak.",
    "Die Einstellungsdatei %1 kann nicht gelesen werden; die Einstellungen bleiben unverändert.",
    "Súbor nastavení %1 nie je možné prečítať; nastavenia sa nezmenili.",
};

}  // namespace

std::string SaveFailedMessage(int uiLanguage, const std::string& fileName) {
  return Message(SaveFailed, uiLanguage, fileName);
}

std::string ConfigSaveFailedMessage(int uiLanguage, const std::string& configFile, const std::string& settingsFile) {
  return Message(ConfigSaveFailed, uiLanguage, configFile, settingsFile);
}

std::string SettingsFileKeptMessage(int uiLanguage, const std::string& fileName) {
  return Message(SettingsFileKept, uiLanguage, fileName);
}

std::string SettingsFileOutsideMessage(int uiLanguage) { return Message(SettingsFileOutside, uiLanguage); }

std::string SettingsFileNameTooLongMessage(int uiLanguage) { return Message(SettingsFileNameTooLong, uiLanguage); }

std::string SettingsFileNameLettersMessage(int uiLanguage) { return Message(SettingsFileNameLetters, uiLanguage); }

std::string ProgramFileRefusedMessage(int uiLanguage, const std::string& fileName) {
  return Message(ProgramFileRefused, uiLanguage, fileName);
}

std::string LoadFailedMessage(int uiLanguage, const std::string& fileName) {
  return Message(LoadFailed, uiLanguage, fileName);
}
