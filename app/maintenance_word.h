#pragma once
// The access word of the hidden maintenance mode. It is a setting of the installation, never a
// value of the program: the environment variable ZOMA_MAINTENANCE_WORD holds five letters A..Z
// in any case. Unset, empty or anything else means there is none, and then no command line
// switches the mode on.
#include <string>
#include <vector>

inline constexpr const char* MaintenanceWordVariable = "ZOMA_MAINTENANCE_WORD";

// The installed word in upper case, or "" when there is none.
std::string InstalledMaintenanceWord();

// The first command-line parameter (code page 1250), upper-cased with UpperCaseCE, equals the
// word. Never true for an empty word or without parameters.
bool MaintenanceModeRequested(const std::vector<std::string>& parameters, const std::string& word);
