/*
 * Sets up one name language: stores its cut-down settings, then fills the letter-start table from
 * its file.
 */
#include "engine/t_nyelv.h"

#include "engine/common.h"
#include "engine/datafiles/record_file.h"

void TNyelv::Init(std::string_view alphabet, std::string_view betFileName, std::string_view idxFileName,
                  char languageLetter) {
  Alphabet = std::string(alphabet.substr(0, 100));
  BetFileName = std::string(betFileName.substr(0, 12));
  IdxFileName = std::string(idxFileName.substr(0, 12));
  LanguageLetter = languageLetter;
  // Must follow the assignments above, because it opens the file named by BetFileName.
  LoadLetterIndex();
}

void TNyelv::LoadLetterIndex() {
  RecordFile<LetterStartWord> file(ProgramDir, BetFileName);
  // A longer file is read only as far as the table goes.
  const auto words = file.ReadExactly(0, std::min(file.Count(), LetterStart.size()));
  // Entries past the words read keep their earlier values.
  for (size_t k = 0; k < words.size(); ++k) LetterStart[k] = words[k].FirstRecord;
}
