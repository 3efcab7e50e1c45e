#pragma once
// The program's own files in its folder, which no settings file may be saved over.
#include <string_view>

// Whether fileName names, letter case aside, the configuration file "ZOMA.CFG", ZOMADOS's
// settings "zoma3.ini" and crossing times "koztes.dat", the master name index or its letter
// table, the crossing file, or a data file of one of the six regions.
bool IsProgramFileName(std::string_view fileName);
