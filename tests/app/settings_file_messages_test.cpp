// The settings file messages and the averages refusal, as the message boxes get them: whole in
// code page 1250 in every language, the file names written as they stand.
#include "app/settings_file_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/beallitas_form.h"

namespace {

TEST(SettingsFileMessages, EveryLanguageIsWholeInCodePage1250AndNamesTheFilesAsTheyStand) {
  // A name with a national letter and the table's own place holders in it.
  const std::string name = "b\xE1l%2%1.ini";
  const std::string config = "ZOMA%1.CFG";
  struct Case {
    const char* Message;
    std::function<std::string(int)> Text;
    std::vector<std::string> Names;
  };
  const std::vector<Case> cases = {
      {"save failed", [&](int l) { return SaveFailedMessage(l, name); }, {name}},
      {"config save failed", [&](int l) { return ConfigSaveFailedMessage(l, config, name); }, {config, name}},
      {"settings file kept", [&](int l) { return SettingsFileKeptMessage(l, name); }, {name}},
      {"outside the folder", [](int l) { return SettingsFileOutsideMessage(l); }, {}},
      {"name too long", [](int l) { return SettingsFileNameTooLongMessage(l); }, {}},
      {"letters of the name", [](int l) { return SettingsFileNameLettersMessage(l); }, {}},
      {"a program file", [&](int l) { return ProgramFileRefusedMessage(l, name); }, {name}},
      {"load failed", [&](int l) { return LoadFailedMessage(l, name); }, {name}},
      {"bad averages", [](int l) { return BadAveragesMessage(l); }, {}},
  };
  for (const Case& c : cases) {
    for (int language = 0; language <= 4; ++language) {
      SCOPED_TRACE(std::string(c.Message) + ", language " + std::to_string(language));
      std::string text = c.Text(language);
      // Names first, in the order given, so that what is left is the language's own words.
      for (const std::string& n : c.Names) {
        const size_t at = text.find(n);
        ASSERT_NE(at, std::string::npos) << text;
        text.erase(at, n.size());
      }
      // A letter code page 1250 has no place for would have become '?'.
      EXPECT_EQ(text.find('?'), std::string::npos) << text;
      EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
    // 4 and unknown languages read as Hungarian.
    EXPECT_EQ(c.Text(4), c.Text(1)) << c.Message;
    EXPECT_EQ(c.Text(7), c.Text(1)) << c.Message;
  }
}

}  // namespace
