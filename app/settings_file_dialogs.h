#pragma once
// The platform's file dialogs for the settings dialog's Save and Load: settings files (*.ini),
// starting in the program's directory, ".ini" added to a name without an extension, titled in
// UI language 0..3 (Hungarian for any other). Paths go in and come out as the file system holds
// them. Overwriting is asked about by the settings dialog itself, about the file it will really
// write, so the save dialog does not ask.
#include "app/beallitas_form.h"

SettingsFileChooser SettingsFileDialogs(int uiLanguage);
