/*
 * Takes the maintenance word from the environment in upper case and compares the first parameter
 * with it; an unusable word becomes empty, which matches nothing.
 */
#include "app/maintenance_word.h"

#include <cstdlib>

#include "engine/ce_text.h"

std::string InstalledMaintenanceWord() {
  const char* value = std::getenv(MaintenanceWordVariable);
  if (!value) return {};
  std::string word = value;
  if (word.size() != 5) return {};
  for (char& c : word) {
    // Raised before the range test: "abCde" gives "ABCDE", "ab1de" gives "".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return {};
  }
  return word;
}

bool MaintenanceModeRequested(const std::vector<std::string>& parameters, const std::string& word) {
  if (word.empty() || parameters.empty()) return false;
  return UpperCaseCE(parameters.front()) == word;
}
