/*
 * Matches a file name, ignoring letter case, against a list built from fixed names and the region
 * table.
 */
#include "engine/program_files.h"

#include <string>
#include <vector>

#include "engine/datafiles/find_file.h"
#include "engine/region_table.h"

namespace {

std::vector<std::string> ProgramFileNames() {
  std::vector<std::string> names = {"ZOMA.CFG",
                                    "zoma3.ini",
                                    "koztes.dat",
                                    std::string(MasterIndexFileName),
                                    std::string(MasterLetterStartFileName),
                                    std::string(CrossingsFile)};
  for (int r = 1; r <= RegionCount; ++r) {
    for (const std::string& name : RegionFileNames(r)) names.push_back(name);
    // Regions count from 1 but RegionSetups from 0; region 1, with letters "RHG", adds six names
    // here, an index and a letter table for each.
    for (const char letter : RegionSetups[static_cast<size_t>(r - 1)].Languages) {
      names.push_back(NameIndexFileName(r, letter));
      names.push_back(LetterStartFileName(r, letter));
    }
  }
  return names;
}

}  // namespace

bool IsProgramFileName(std::string_view fileName) {
  // Built on the first call and kept, so later calls only compare.
  static const std::vector<std::string> names = ProgramFileNames();
  for (const std::string& name : names)
    if (FileNamesEqualNoCase(name, fileName)) return true;
  return false;
}
