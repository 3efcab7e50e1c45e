#include "app/settings_file_messages.h"

std::string SaveFailedMessage(int uiLanguage, const std::string& fileName) {
  switch (uiLanguage) {
    case 0: return std::string("Fisierul ") + fileName + " nu a putut fi salvat!";
    case 2: return std::string("Die Datei ") + fileName + " konnte nicht gespeichert werden!";
    case 3:
      return std::string(
                 "S\xFA"
                 "bor ") +
             fileName + " sa nepodarilo ulo\x9Ei\x9D!";
    default: return std::string("A(z) ") + fileName + " f\xE1jlt nem siker\xFClt menteni!";
  }
}

std::string ConfigSaveFailedMessage(int uiLanguage, const std::string& configFile, const std::string& settingsFile) {
  switch (uiLanguage) {
    case 0:
      return std::string("Fisierul ") + configFile + " nu a putut fi salvat, deci nici set\xE3rile (" + settingsFile +
             ") nu au fost salvate!";
    case 2:
      return std::string("Die Datei ") + configFile +
             " konnte nicht gespeichert werden, daher wurden auch die Einstellungen (" + settingsFile +
             ") nicht gespeichert!";
    case 3:
      return std::string(
                 "S\xFA"
                 "bor ") +
             configFile + " sa nepodarilo ulo\x9Ei\x9D, preto sa neulo\x9Eili ani nastavenia (" + settingsFile + ")!";
    default:
      return std::string("A(z) ") + configFile +
             " f\xE1jlt nem siker\xFClt menteni, ez\xE9rt a be\xE1ll\xEDt\xE1sok (" + settingsFile +
             ") sem lettek mentve!";
  }
}

std::string SettingsFileKeptMessage(int uiLanguage, const std::string& fileName) {
  switch (uiLanguage) {
    case 0:
      return std::string("Fisierul de set\xE3ri ") + fileName +
             " nu poate fi citit, de aceea a r\xE3mas neschimbat: set\xE3rile nu au fost salvate!";
    case 2:
      return std::string("Die Einstellungsdatei ") + fileName +
             " ist nicht lesbar und bleibt daher unver\xE4ndert: die Einstellungen wurden nicht gespeichert!";
    case 3:
      return std::string(
                 "S\xFA"
                 "bor nastaven\xED ") +
             fileName + " nie je mo\x9En\xE9 pre\xE8\xEDta\x9D, preto zostal nezmenen\xFD: nastavenia sa neulo\x9Eili!";
    default:
      return std::string("A(z) ") + fileName +
             " be\xE1ll\xEDt\xE1sf\xE1jl nem olvashat\xF3, ez\xE9rt v\xE1ltozatlan maradt: a be\xE1ll\xEDt\xE1sok nem "
             "lettek mentve!";
  }
}

std::string SettingsFileOutsideMessage(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return "Fisierul de setari trebuie sa fie in directorul programului!";
    case 2: return "Die Einstellungsdatei mu\xDF im Programmverzeichnis liegen!";
    case 3:
      return "S\xFA"
             "bor nastaven\xED mus\xED by\x9D v adres\xE1ri programu!";
    default:
      return "A be\xE1ll\xEDt\xE1sf\xE1jlnak a program k\xF6nyvt\xE1r\xE1"
             "ban kell lennie!";
  }
}

std::string SettingsFileNameTooLongMessage(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return "Numele fisierului de setari poate avea cel mult 12 caractere!";
    case 2:
      return "Der Name der Einstellungsdatei darf h\xF6"
             "chstens 12 Zeichen lang sein!";
    case 3:
      return "N\xE1zov s\xFA"
             "boru nastaven\xED m\xF4\x9E"
             "e ma\x9D najviac 12 znakov!";
    default: return "A be\xE1ll\xEDt\xE1sf\xE1jl neve legfeljebb 12 karakter lehet!";
  }
}

std::string SettingsFileNameLettersMessage(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return "Numele fisierului de set\xE3ri con\xFEine caractere nepermise!";
    case 2: return "Der Name der Einstellungsdatei enth\xE4lt unzul\xE4ssige Zeichen!";
    case 3:
      return "N\xE1zov s\xFA"
             "boru nastaven\xED obsahuje nepovolen\xE9 znaky!";
    default: return "A be\xE1ll\xEDt\xE1sf\xE1jl neve nem megengedett karaktert tartalmaz!";
  }
}

std::string ProgramFileRefusedMessage(int uiLanguage, const std::string& fileName) {
  switch (uiLanguage) {
    case 0: return fileName + " este un fisier al programului; set\xE3rile nu pot fi salvate \xEEn el!";
    case 2:
      return fileName + " ist eine Datei des Programms; die Einstellungen k\xF6nnen nicht darin gespeichert werden!";
    case 3:
      return fileName +
             " je s\xFA"
             "bor programu; nastavenia do\xF2 nie je mo\x9En\xE9 ulo\x9Ei\x9D!";
    default:
      return std::string("A(z) ") + fileName +
             " a program saj\xE1t f\xE1jlja, a be\xE1ll\xEDt\xE1sok nem menthet\xF5k bele!";
  }
}

std::string LoadFailedMessage(int uiLanguage, const std::string& fileName) {
  switch (uiLanguage) {
    case 0: return std::string("Fisierul de setari ") + fileName + " nu poate fi citit; setarile nu s-au schimbat.";
    case 2:
      return std::string("Die Einstellungsdatei ") + fileName +
             " kann nicht gelesen werden; die Einstellungen bleiben unver\xE4ndert.";
    case 3:
      return std::string(
                 "S\xFA"
                 "bor nastaven\xED ") +
             fileName + " nie je mo\x9En\xE9 pre\xE8\xEDta\x9D; nastavenia sa nezmenili.";
    default:
      return std::string("A(z) ") + fileName +
             " be\xE1ll\xEDt\xE1sf\xE1jl nem olvashat\xF3 be; a be\xE1ll\xEDt\xE1sok nem v\xE1ltoztak.";
  }
}
