#pragma once
// The message shown when a settings or configuration file could not be written; the old file
// is then kept whole.
#include <string>

// fileName as the user knows it ("zoma.ini", "ZOMA.CFG"), in code page 1250.
std::string SaveFailedMessage(int uiLanguage, const std::string& fileName);
