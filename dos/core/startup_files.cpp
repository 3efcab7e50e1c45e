/*
 * Fills the start-up tables of DosState from three files and writes the language and region
 * settings back. Reading a settings file is kept apart from interpreting its characters, so
 * ApplyLanguageRegionSettings and FormatLanguageRegionSettings work on plain bytes. The loaded
 * tables count from 1, so record k goes to entry k + 1. An error leaves LoadStartupFiles at once,
 * with whatever was loaded before it still in the state.
 */
#include "dos/core/startup_files.h"

#include <algorithm>
#include <fstream>

#include "engine/datafiles/find_file.h"
#include "engine/datafiles/letter_start_word.h"

namespace {

constexpr size_t SettingsCharacters = 1 + DosRegionCount;

// The first characters of "zoma3.ini", at most the seven the tables take.
std::vector<uint8_t> ReadSettingsCharacters(const std::filesystem::path& dir) {
  const auto path = FindFileNoCase(dir, LanguageRegionSettingsFile);
  if (!path) throw DosRunError(DosRunErrorCode::FileNotFound, LanguageRegionSettingsFile);
  std::ifstream file(*path, std::ios::binary);
  if (!file) throw DosRunError(DosRunErrorCode::FileNotFound, LanguageRegionSettingsFile);
  std::vector<uint8_t> characters(SettingsCharacters);
  // A file shorter than seven characters sets the stream's eof and fail bits but not bad, so it is
  // accepted and cut to the count really read.
  file.read(reinterpret_cast<char*>(characters.data()), static_cast<std::streamsize>(characters.size()));
  if (file.bad()) throw DosRunError(DosRunErrorCode::ReadFailed, LanguageRegionSettingsFile);
  characters.resize(static_cast<size_t>(file.gcount()));
  return characters;
}

}  // namespace

void ApplyLanguageRegionSettings(DosState& state, std::span<const uint8_t> characters) {
  const uint8_t language = characters.empty() ? 0 : characters[0];
  state.CurrentUiLanguage = language >= '1' && language <= '0' + DosUiLanguageCount
                                ? static_cast<uint8_t>(language - '0')
                                : DefaultUiLanguage;
  // The position of a character is also its region number. The text "2103" selects language 2,
  // turns region 1 on, 2 off and 3 on, and leaves 4 to 6 untouched.
  for (size_t k = 1; k < characters.size() && k < SettingsCharacters; ++k) {
    const uint8_t c = characters[k];
    state.RegionEnabled[k] = c >= '1' && c <= '9' ? 1 : 0;
  }
}

std::array<uint8_t, 1 + DosRegionCount> FormatLanguageRegionSettings(const DosState& state) {
  std::array<uint8_t, SettingsCharacters> characters{};
  const uint8_t language = state.CurrentUiLanguage >= 1 && state.CurrentUiLanguage <= DosUiLanguageCount
                               ? state.CurrentUiLanguage
                               : DefaultUiLanguage;
  characters[0] = static_cast<uint8_t>('0' + language);
  // Any non-zero state is written as '1', so a '7' in the file comes back as '1' after a load and
  // save.
  for (size_t k = 1; k < SettingsCharacters; ++k) characters[k] = state.RegionEnabled[k] != 0 ? '1' : '0';
  return characters;
}

namespace {

// A damaged crossing (a side outside regions 1..6 or without a point) keeps its number, which
// "koztes.dat" refers to, but leads nowhere: both sides in region 0, which no route reaches.
CrossingRecord UsableCrossing(const CrossingRecord& record) {
  const auto inRange = [](uint8_t region) { return region >= 1 && region <= DosRegionCount; };
  if (inRange(record.RegionA) && inRange(record.RegionB) && record.PointA != LocalPoint{0} &&
      record.PointB != LocalPoint{0})
    return record;
  // Only the two regions are zeroed; the rest of the record stays as read.
  CrossingRecord inert = record;
  inert.RegionA = inert.RegionB = 0;
  return inert;
}

}  // namespace

void LoadStartupFiles(DosState& state) {
  ApplyLanguageRegionSettings(state, ReadSettingsCharacters(state.Dir));

  DosRecordFile<LetterStartWord> letters(state.Dir, MasterLetterStartFile);
  // Filled beforehand, so letters the file does not reach hold NoneWord and not an old value.
  state.MasterLetterStarts.fill(NoneWord);
  const size_t wordCount = std::min(letters.Count(), MaxMasterLetters);
  if (wordCount > 0) {
    const auto words = letters.ReadRun(0, wordCount);
    for (size_t k = 0; k < words.size(); ++k) state.MasterLetterStarts[k + 1] = words[k].FirstRecord;
  }

  DosRecordFile<CrossingRecord> crossings(state.Dir, CrossingFile);
  const size_t crossingCount = std::min(crossings.Count(), MaxCrossings);
  // The count stays 0 until the entries are in place, so a failed read leaves no crossings
  // counted.
  state.CrossingCount = 0;
  if (crossingCount > 0) {
    const auto records = crossings.ReadRun(0, crossingCount);
    for (size_t k = 0; k < records.size(); ++k) state.CrossingTable[k + 1] = UsableCrossing(records[k]);
  }
  state.CrossingCount = static_cast<uint16_t>(crossingCount);
}

void SaveLanguageRegionSettings(const DosState& state) {
  const auto characters = FormatLanguageRegionSettings(state);
  DosFileOperation(LanguageRegionSettingsFile,
                   [&] { WriteRawFile(state.Dir, LanguageRegionSettingsFile, characters); });
}
