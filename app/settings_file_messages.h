#pragma once
// The messages about the settings and configuration files, in UI language 0..3 (Hungarian for
// any other), in code page 1250. File names are given as the user knows them ("zoma.ini",
// "ZOMA.CFG"), in code page 1250.
#include <string>

// A file that could not be written; the old file is then kept whole.
std::string SaveFailedMessage(int uiLanguage, const std::string& fileName);
// The configuration file could not be written at the close, so the settings file was not
// written either.
std::string ConfigSaveFailedMessage(int uiLanguage, const std::string& configFile, const std::string& settingsFile);
// At the close: the settings file does not read, so it was kept and the settings chosen during
// the run were not saved.
std::string SettingsFileKeptMessage(int uiLanguage, const std::string& fileName);

// The settings dialog's Save and Load:
// a file outside the program's directory;
std::string SettingsFileOutsideMessage(int uiLanguage);
// a name of more than MaxSettingsFileName characters;
std::string SettingsFileNameTooLongMessage(int uiLanguage);
// a name with a character that code page 1250, and so the configuration file, cannot hold;
std::string SettingsFileNameLettersMessage(int uiLanguage);
// a name of one of the program's own files (configuration, ZOMADOS settings, data files);
std::string ProgramFileRefusedMessage(int uiLanguage, const std::string& fileName);
// a file that cannot be read (missing, cut short, a bad value): the working copy is left as it
// was.
std::string LoadFailedMessage(int uiLanguage, const std::string& fileName);
