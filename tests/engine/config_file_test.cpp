// The configuration file "ZOMA.CFG": reading with its fallback values, saving, the first-run file.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/map_engine.h"
#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/file_size_limit.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// What ReadConfig sets, in one comparable value.
struct ConfigState {
  // The name as ZOMA.CFG gives it, not as the file is spelled on disk.
  std::string SettingsFile;
  int UiLanguage, ScaleIndex, CentreRegion;
  // The number within CentreRegion, as the file holds it, not the global number the engine gives
  // out on loading.
  uint32_t CentrePoint;
  // Index 0 is region 1, here and in CurrentLanguage.
  std::array<bool, RegionCount> Shown;
  std::array<int, RegionCount> CurrentLanguage;
  bool operator==(const ConfigState&) const = default;
};

// Lets a failed comparison print the whole state; each region shows + or - for shown and then the
// number of its language.
std::ostream& operator<<(std::ostream& out, const ConfigState& s) {
  out << "{" << s.SettingsFile << " ui " << s.UiLanguage << " zoom " << s.ScaleIndex << " centre " << s.CentreRegion
      << ":" << s.CentrePoint << " regions";
  for (size_t r = 0; r < RegionCount; ++r) out << " " << (s.Shown[r] ? "+" : "-") << s.CurrentLanguage[r];
  return out << "}";
}

// Region 1 alone is shown, in its second language. That is the same choice WriteDefaultConfig
// makes for interface language 1.
const ConfigState Fallback = {"zoma.ini", 1, 2, 1, 1112, {true, false, false, false, false, false}, {2, 1, 1, 1, 1, 1}};

// A valid file: German interface, zoom 5, centre point 3 of region 2, regions 2 and 5 shown,
// region 5 in its Hungarian names.
const Lines ValidLines = {"zoma.ini", "2", "5",     "2", "3",    "False", "1",     "True", "1",
                          "False",    "1", "False", "1", "True", "2",     "False", "1"};
const ConfigState ValidState = {"zoma.ini", 2, 5, 2, 3, {false, true, false, false, true, false}, {1, 1, 1, 1, 2, 1}};

// Line numbers count from 1 as in the file, and at() throws on a line that does not exist. The
// list is taken by value, so ValidLines stays intact and calls can be nested.
Lines With(Lines lines, size_t lineNumber, const std::string& text) {
  lines.at(lineNumber - 1) = text;
  return lines;
}

// The last line gets its line end too, as in the file the engine saves.
std::string Join(const Lines& lines, const std::string& eol = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + eol;
  return text;
}

// Each test has a directory and an engine of its own. Regions 2 and 5 have three points and two,
// so with both loaded their global numbers are 1 to 3 and 4 to 5; the tests of the centre point
// count on this.
class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataSetBuilder data;
    for (MapUnit i = 1; i <= 3; ++i) data.Region(2).Point(i, 1);
    for (MapUnit i = 1; i <= 2; ++i) data.Region(5).Point(i, 1);
    data.Write(dir.Path());
    e.InitRegions();
  }

  // Takes the text byte for byte, so that a test decides the line ends and the damage itself.
  void WriteConfigText(const std::string& text) {
    WriteBytes(dir / "ZOMA.CFG", std::vector<uint8_t>(text.begin(), text.end()));
  }
  void WriteConfig(const Lines& lines) { WriteConfigText(Join(lines)); }
  std::string ConfigText() {
    const auto bytes = ReadBytes(dir / "ZOMA.CFG");
    return {bytes.begin(), bytes.end()};
  }

  // Gathers what the last ReadConfig left in the engine. Regions are numbered from 1 and the
  // arrays from 0; a centre that was not read shows as point 0.
  ConfigState State() const {
    ConfigState s{e.Settings.FileName,
                  e.UiLanguage,
                  e.ScaleIndex,
                  e.CentreRegion,
                  e.ConfigCentre.value_or(LocalPoint{0}).Value(),
                  {},
                  {}};
    for (int r = 1; r <= RegionCount; ++r) {
      s.Shown[static_cast<size_t>(r - 1)] = e.Region(r).Shown;
      s.CurrentLanguage[static_cast<size_t>(r - 1)] = e.Region(r).CurrentLanguage;
    }
    return s;
  }

  // A settings file that differs from the defaults; what it holds.
  TBeallitas WriteSettingsFile(const std::string& name) {
    TBeallitas settings;
    settings.SetDefaults();
    settings.FileName = name;
    // Turned round from its default, so that a record read from the file can be told from one that
    // fell back to the defaults.
    settings.TransparentLabels = !settings.TransparentLabels;
    settings.BackgroundColor = 0x00E0F0FF;  // the user's own background
    // Writes under the name in FileName, with '.' as the decimal separator.
    EXPECT_TRUE(settings.SaveToFile('.'));
    return settings;
  }
  std::string Text(const std::string& name) const {
    const auto bytes = ReadBytes(dir / name);
    return {bytes.begin(), bytes.end()};
  }
  static TBeallitas Defaults() {
    TBeallitas settings;
    settings.SetDefaults();
    return settings;
  }

  // The order of these members matters: scope needs the path of dir, and on the way out the engine
  // goes first, then the scope, then the directory.
  TempDir dir;
  ProgramDirScope scope{dir.Path()};
  MapEngine e;
};

TEST_F(ConfigFileTest, MissingFileGivesTheFallbackValues) {
  e.ReadConfig();
  EXPECT_EQ(State(), Fallback);
  EXPECT_EQ(e.HelpFile, "Zoma_Ma.HLP");
  // There is no zoma.ini in the directory either, so the settings are the built-in ones.
  EXPECT_EQ(e.Settings, Defaults());
}

TEST_F(ConfigFileTest, ValidFileIsReadWhateverItsLineEnds) {
  // The first 17 lines are what counts: the last may lack its line end, and whatever follows is
  // ignored.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"CR LF", Join(ValidLines)},
      {"LF", Join(ValidLines, "\n")},
      {"last line without its end", Join(ValidLines).substr(0, Join(ValidLines).size() - 2)},
      {"lines after the 17th", Join(ValidLines) + "junk\r\nmore\r\n"},
  };
  for (const auto& [edge, text] : cases) {
    WriteConfigText(text);
    e.ReadConfig();
    // The engine is the same in every case, yet an earlier success cannot hide a failure: a
    // refused file would put the fallback values in place of these.
    EXPECT_EQ(State(), ValidState) << edge;
  }
}

TEST_F(ConfigFileTest, NamedSettingsFileIsLoadedOrFallsBackToZomaIni) {
  WriteSettingsFile("mine.ini");
  // Twelve characters, which is what remains of "abcdefghijklmn.ini" after the cut.
  WriteSettingsFile("abcdefghijkl");
  WriteSettingsFile("zoma.ini");
  WriteSettingsFile("ny\xE1ri.ini");  // code page 1250, as ZOMA.CFG holds the name
  // The name has two forms: one byte, 0xE1, for á in ZOMA.CFG and in the settings record, and the
  // UTF-8 pair C3 A1 in the directory.
  ASSERT_TRUE(fs::is_regular_file(dir / "ny\xC3\xA1ri.ini")) << "the file carries the name as the user typed it";
  struct Case {
    const char* Edge;
    std::string Line1;
    std::string ExpectedName;
    bool FromFile;
  };
  const std::vector<Case> cases = {
      {"another settings file", "mine.ini", "mine.ini", true},
      {"an accented name", "ny\xE1ri.ini", "ny\xE1ri.ini", true},
      {"found without regard to case", "MINE.INI", "MINE.INI", true},
      {"name cut to 12 characters", "abcdefghijklmn.ini", "abcdefghijkl", true},
      // The name a failed load gives is read in its place: the user's zoma.ini, not defaults.
      {"settings file missing", "missing.ini", "zoma.ini", true},
      {"empty name", "", "zoma.ini", true},
  };
  for (const Case& c : cases) {
    WriteConfig(With(ValidLines, 1, c.Line1));
    e.ReadConfig();
    // A file found in another case leaves the name as ZOMA.CFG spells it; a failed load changes it
    // to zoma.ini.
    EXPECT_EQ(e.Settings.FileName, c.ExpectedName) << c.Edge;
    if (c.FromFile)
      EXPECT_NE(e.Settings.TransparentLabels, Defaults().TransparentLabels) << c.Edge;
    else
      EXPECT_EQ(e.Settings, Defaults()) << c.Edge;
    EXPECT_EQ(e.UiLanguage, 2) << c.Edge;  // the configuration itself was read
  }
}

// A file that shows no region is put right, not refused: region 1 is switched on in the language
// its own line gives, and the zoom, the centre and the interface language stay as read.
TEST_F(ConfigFileTest, NoRegionShownShowsRegionOne) {
  Lines lines = With(With(ValidLines, 8, "False"), 14, "False");
  lines[6] = "3";  // region 1 in its German names
  WriteConfig(lines);
  e.ReadConfig();
  ConfigState expected = ValidState;
  expected.Shown = {true, false, false, false, false, false};
  expected.CurrentLanguage[0] = 3;
  EXPECT_EQ(State(), expected);
}

// A search for the text "True" anywhere in the line, upper and lower case told apart. Anything
// else means not shown and is no error, so even an empty line leaves the rest of the file valid.
TEST_F(ConfigFileTest, ShownWhenTheLineContainsTrueWithItsCase) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"True", true},  {"xTruex", true}, {"  True", true}, {"False True", true}, {"true", false},
      {"TRUE", false}, {"False", false}, {"", false},      {"Tru e", false},
  };
  for (const auto& [line, shown] : cases) {
    WriteConfig(With(ValidLines, 10, line));  // region 3
    e.ReadConfig();
    EXPECT_EQ(e.Region(3).Shown, shown) << '"' << line << '"';
    // Region 2 stays shown in each case, which keeps the rule for a file without shown regions
    // from switching region 1 on.
    EXPECT_TRUE(e.Region(2).Shown) << '"' << line << '"';
    EXPECT_FALSE(e.Region(1).Shown) << '"' << line << '"';
  }
}

TEST_F(ConfigFileTest, HelpFileIsSetOnlyForHungarian) {
  // Interface language, help file before reading, help file afterwards. Reading sets the name for
  // language 1 and leaves it alone for the others, so the earlier value has to be put there first.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {{"1", "earlier", "Zoma_Ma.HLP"},
                                                                                {"0", "earlier", "earlier"},
                                                                                {"2", "", ""},
                                                                                {"3", "earlier", "earlier"},
                                                                                {"4", "earlier", "earlier"}};
  for (const auto& [language, before, expected] : cases) {
    e.HelpFile = before;
    WriteConfig(With(ValidLines, 2, language));
    e.ReadConfig();
    EXPECT_EQ(e.UiLanguage, std::stoi(language));
    EXPECT_EQ(e.HelpFile, expected) << "language " << language;
  }
}

TEST_F(ConfigFileTest, AnyBadLineGivesTheFallbackForEveryField) {
  // The settings file is loaded all the same: a damaged configuration says nothing about it.
  TBeallitas settings = WriteSettingsFile("zoma.ini");
  struct Case {
    const char* Edge;
    std::string Text;
  };
  // Sixteen lines are one too few: the language of region 6 is missing.
  Lines sixteen = ValidLines;
  sixteen.pop_back();
  // The cases stand just outside the ranges: interface language 0 to 4, zoom 1 to 9, centre region
  // 1 to 6, centre point 0 to 65535, and a region's language from 1 to the number it has. 65536
  // and 256 would turn into 0 if cut to 16 and 8 bits, so the check has to come before any
  // narrowing. A settings name must be a bare file name, without a path.
  const std::vector<Case> cases = {
      {"last line missing", Join(sixteen)},
      {"empty file", ""},
      {"language not a number", Join(With(ValidLines, 2, "x"))},
      {"language 5", Join(With(ValidLines, 2, "5"))},
      {"language -1", Join(With(ValidLines, 2, "-1"))},
      {"language with trailing text", Join(With(ValidLines, 2, "1x"))},
      {"zoom 0", Join(With(ValidLines, 3, "0"))},
      {"zoom 10", Join(With(ValidLines, 3, "10"))},
      {"zoom beyond any integer", Join(With(ValidLines, 3, "99999999999999999999"))},
      {"centre region 0", Join(With(ValidLines, 4, "0"))},
      {"centre region 7", Join(With(ValidLines, 4, "7"))},
      {"centre point -1", Join(With(ValidLines, 5, "-1"))},
      {"centre point 65536", Join(With(ValidLines, 5, "65536"))},
      {"centre point empty", Join(With(ValidLines, 5, ""))},
      {"region 1 language 0", Join(With(ValidLines, 7, "0"))},
      {"region 1 language 4 of 3", Join(With(ValidLines, 7, "4"))},
      {"region 2 language 2 of 1", Join(With(ValidLines, 9, "2"))},
      {"region 6 language 3 of 2", Join(With(ValidLines, 17, "3"))},
      {"region 6 language 256", Join(With(ValidLines, 17, "256"))},
      {"settings file in the parent directory", Join(With(ValidLines, 1, "../zoma.ini"))},
      {"settings file in a subdirectory", Join(With(ValidLines, 1, "sub/zoma.ini"))},
      {"settings file with a backslash", Join(With(ValidLines, 1, "sub\\zoma.ini"))},
      {"settings file ..", Join(With(ValidLines, 1, ".."))},
  };
  for (const Case& c : cases) {
    // Emptied so that the name checked below must come from this reading: the fallback is language
    // 1, which sets the help file.
    e.HelpFile.clear();
    WriteConfigText(c.Text);
    e.ReadConfig();
    EXPECT_EQ(State(), Fallback) << c.Edge;
    EXPECT_EQ(e.HelpFile, "Zoma_Ma.HLP") << c.Edge;
    // The fallback names zoma.ini, and that file exists here, so its values are expected and not
    // the defaults.
    EXPECT_EQ(e.Settings, settings) << c.Edge;
  }
}

TEST_F(ConfigFileTest, ADamagedFileStillLoadsTheSettingsFileItNames) {
  // Both files hold the same values under different names, so it is the name left in the record
  // that tells which one was loaded.
  const TBeallitas mine = WriteSettingsFile("mine.ini");
  const TBeallitas zoma = WriteSettingsFile("zoma.ini");
  struct Case {
    const char* Edge;
    std::string Text;
    const TBeallitas& Loaded;
    std::string Name;  // the settings record's FileName afterwards
  };
  const std::vector<Case> cases = {
      {"zoom 10", Join(With(With(ValidLines, 1, "mine.ini"), 3, "10")), mine, "mine.ini"},
      {"cut after line 1", "mine.ini\r\n", mine, "mine.ini"},
      {"garbage after line 1", "MINE.INI\r\n\x01\xFF\x02junk", mine, "MINE.INI"},
      {"control characters in line 1", "mi\x01ne.ini\r\n2\r\n", zoma, "zoma.ini"},
      {"empty line 1", "\r\n2\r\n", zoma, "zoma.ini"},
  };
  for (const Case& c : cases) {
    WriteConfigText(c.Text);
    e.ReadConfig();
    ConfigState expected = Fallback;
    expected.SettingsFile = c.Name;
    EXPECT_EQ(State(), expected) << c.Edge;
    TBeallitas loaded = c.Loaded;
    // The record carries the name as ZOMA.CFG spells it, such as MINE.INI, so the name is evened
    // out before the values are compared.
    loaded.FileName = e.Settings.FileName;
    EXPECT_EQ(e.Settings, loaded) << c.Edge;
    // The next exit writes back what was loaded: the user's settings survive the damage.
    const std::string before = Text(c.Loaded.FileName);
    EXPECT_EQ(e.SaveConfig(), ConfigSaveResult::Saved) << c.Edge;
    // Saving must give back the same bytes, so nothing in the settings was lost on the way through
    // the engine.
    EXPECT_EQ(Text(c.Loaded.FileName), before) << c.Edge;
  }
}

// A settings file that exists but did not load is the user's, however damaged: nothing is
// written over it at exit. A named file that is damaged or gone falls back to reading
// "zoma.ini", whose values then come back at exit; one that does not exist is written.
TEST_F(ConfigFileTest, ASettingsFileThatDidNotLoadIsNotWrittenOver) {
  const TBeallitas user = WriteSettingsFile("zoma.ini");
  const std::string intact = Text("zoma.ini");
  std::string damaged = intact;
  const std::string width = "EU ut vastagsag: 2\r\n";
  // Without this line in the file, the replace below would get npos as its position and throw.
  ASSERT_NE(damaged.find(width), std::string::npos);
  damaged.replace(damaged.find(width), width.size(), "EU ut vastagsag: 1000\r\n");
  struct Case {
    const char* Edge;
    std::string Line1;
    std::vector<std::pair<std::string, std::string>> Files;  // name, text
    bool UserSettings;                                       // zoma.ini's values are in use
    ConfigSaveResult Saved;
  };
  const std::vector<Case> cases = {
      {"zoma.ini with a road 1000 pixels wide",
       "zoma.ini",
       {{"zoma.ini", damaged}},
       false,
       ConfigSaveResult::SettingsFileKept},
      {"mine.ini damaged, zoma.ini read instead",
       "mine.ini",
       {{"mine.ini", damaged}, {"zoma.ini", intact}},
       true,
       ConfigSaveResult::Saved},
      {"mine.ini missing, zoma.ini read instead", "mine.ini", {{"zoma.ini", intact}}, true, ConfigSaveResult::Saved},
      {"mine.ini damaged, zoma.ini damaged",
       "mine.ini",
       {{"mine.ini", damaged}, {"zoma.ini", damaged}},
       false,
       ConfigSaveResult::SettingsFileKept},
      {"mine.ini damaged, no zoma.ini", "mine.ini", {{"mine.ini", damaged}}, false, ConfigSaveResult::Saved},
      {"no settings file at all", "zoma.ini", {}, false, ConfigSaveResult::Saved},
  };
  for (const Case& c : cases) {
    // A round can leave a zoma.ini written by SaveConfig, and the next one must start with just
    // the files it lists.
    for (const char* name : {"zoma.ini", "mine.ini"}) fs::remove(dir / name);
    for (const auto& [name, text] : c.Files) WriteBytes(dir / name, std::vector<uint8_t>(text.begin(), text.end()));
    WriteConfig(With(ValidLines, 1, c.Line1));
    e.ReadConfig();
    EXPECT_EQ(e.Settings, c.UserSettings ? user : Defaults()) << c.Edge;
    // A value the file does not hold yet, so that the check of the first lines shows ZOMA.CFG was
    // really rewritten.
    e.ScaleIndex = 8;
    EXPECT_EQ(e.SaveConfig(), c.Saved) << c.Edge;
    // Fifteen characters reach to the zoom: ten for the name with its line end, three for the
    // language, then "8\r". ZOMA.CFG is written even when the settings file is kept, and it names
    // zoma.ini in every case, mine.ini having been given up.
    EXPECT_EQ(ConfigText().substr(0, 15), "zoma.ini\r\n2\r\n8\r") << c.Edge;
    // mine.ini is never written; zoma.ini is written only when it read or did not exist.
    for (const auto& [name, text] : c.Files) {
      if (name == "mine.ini" || c.Saved == ConfigSaveResult::SettingsFileKept) {
        EXPECT_EQ(Text(name), text) << c.Edge << ": " << name;
      }
    }
    if (c.Saved == ConfigSaveResult::Saved) {
      // Read back through a fresh record, so the values come from the disk and not from the
      // engine.
      TBeallitas reread;
      reread.FileName = "zoma.ini";
      EXPECT_TRUE(reread.LoadFromFile('.')) << c.Edge;
      EXPECT_EQ(reread, c.UserSettings ? user : Defaults()) << c.Edge;
    }
  }
}

// The program's own files: ZOMA.CFG read with any line ends; zoma.ini written under one
// decimal separator and read under the other.
TEST_F(ConfigFileTest, LineEndsAndSeparatorsOfAnotherDesktopAreRead) {
  TBeallitas user = WriteSettingsFile("zoma.ini");
  // 9.5 and 412.25 are exact in binary, so the comparison with == below is not upset by rounding,
  // while both need a decimal separator in the file.
  user.Consumption[2] = Real48::FromDouble(9.5);
  user.FuelPrice = Real48::FromDouble(412.25);
  ASSERT_TRUE(user.SaveToFile(','));  // as under ro_RO
  for (const char* end : {"\r\n", "\n", "\r"}) {
    std::string text;
    // Zoom 7 differs from the fallback's 2, so a line end that was not understood would show.
    for (const std::string& line : With(ValidLines, 3, "7")) text += line + end;
    WriteConfigText(text);
    for (const char separator : {'.', ','}) {
      e.DecimalSeparator = separator;
      e.ReadConfig();
      EXPECT_EQ(e.ScaleIndex, 7) << "line end " << (end[0] == '\r' ? end[1] ? "CR LF" : "CR" : "LF");
      EXPECT_EQ(e.Settings, user) << "read with " << separator;
    }
  }
}

TEST_F(ConfigFileTest, FileNamedInAnyCaseIsRead) {
  // The directory holds the name in lower case alone, so a file system that tells case apart finds
  // it only through a search. The lambda keeps the text in one string, since both iterators must
  // belong to the same object.
  WriteBytes(dir / "zoma.cfg", [] {
    const std::string text = Join(ValidLines);
    return std::vector<uint8_t>(text.begin(), text.end());
  }());
  e.ReadConfig();
  EXPECT_EQ(State(), ValidState);
}

TEST_F(ConfigFileTest, DefaultFileNamesRegionOnesLanguageByInterfaceLanguage) {
  // Interface language and the language region 1 gets with it: 0 and 3 give 1, 1 gives 2, 2 gives
  // 3.
  const std::vector<std::pair<int, std::string>> cases = {{0, "1"}, {1, "2"}, {2, "3"}, {3, "1"}};
  for (const auto& [language, regionOne] : cases) {
    e.UiLanguage = language;
    e.WriteDefaultConfig();
    EXPECT_EQ(ConfigText(), Join({"zoma.ini", std::to_string(language), "2", "1", "1112", "True", regionOne, "False",
                                  "1", "False", "1", "False", "1", "False", "1", "False", "1"}))
        << "language " << language;
    // Out of range on purpose: the right language afterwards can only have come from the file.
    e.UiLanguage = 9;
    e.ReadConfig();
    // Apart from the two languages, the first-run file holds the same values that a missing file
    // gives.
    ConfigState expected = Fallback;
    expected.UiLanguage = language;
    expected.CurrentLanguage[0] = std::stoi(regionOne);
    EXPECT_EQ(State(), expected) << "language " << language;
  }
}

TEST_F(ConfigFileTest, WritingReplacesTheFileWhateverItsCase) {
  WriteConfigText("old");
  // From here on the existing file has the lower-case name, which the write has to find and keep.
  fs::rename(dir / "ZOMA.CFG", dir / "zoma.cfg");
  e.UiLanguage = 2;
  e.WriteDefaultConfig();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    if (entry.path().filename().string().find(".cfg") != std::string::npos ||
        entry.path().filename().string().find(".CFG") != std::string::npos)
      names.push_back(entry.path().filename().string());
  // A second file differing only in case would leave it open which of the two the next run reads.
  EXPECT_EQ(names, (std::vector<std::string>{"zoma.cfg"}));
  e.ReadConfig();
  EXPECT_EQ(e.UiLanguage, 2);
}

// A global point number holds only for the regions loaded at the time, so the file gets the region
// and the number within it.
TEST_F(ConfigFileTest, SaveConfigWritesTheCentreRegionLocal) {
  for (TOrszag& region : e.Regions) region.Shown = false;
  e.Region(2).Shown = e.Region(5).Shown = true;
  e.Region(5).CurrentLanguage = 2;
  e.Settings.SetDefaults();
  ASSERT_TRUE(e.LoadShownRegions());
  e.UiLanguage = 3;
  e.ScaleIndex = 7;
  e.CentreRegion = 5;
  // Region 2 takes the numbers 1 to 3, so point 2 of region 5 is 3 + 2 = 5.
  e.CentrePoint = e.Region(5).GlobalOf(2_l);
  ASSERT_EQ(e.CentrePoint, 5u);
  e.SaveConfig();
  EXPECT_EQ(ConfigText(), Join({"zoma.ini", "3", "7", "5", "2", "False", "1", "True", "1", "False", "1", "False", "1",
                                "True", "2", "False", "1"}));
  EXPECT_TRUE(fs::exists(dir / "zoma.ini"));

  // The next run reads it back and centres on the same point.
  MapEngine next;
  next.InitRegions();
  // Reading gives the centre as a local number; it becomes a global one only when LoadShownRegions
  // has numbered the points. The order of the two calls is therefore fixed.
  next.ReadConfig();
  EXPECT_EQ(next.CentreRegion, 5);
  EXPECT_EQ(next.ConfigCentre, 2_l);
  ASSERT_TRUE(next.LoadShownRegions());
  EXPECT_EQ(next.CentrePoint, 5u);
}

// Saved before the regions have loaded (no point numbers given out yet), the centre is the one
// read, not that number taken for a global one.
TEST_F(ConfigFileTest, BeforeTheRegionsLoadTheCentreIsSavedAsItWasRead) {
  WriteConfig(ValidLines);
  e.ReadConfig();
  ASSERT_EQ(e.SaveConfig(), ConfigSaveResult::Saved);
  EXPECT_EQ(ConfigText(), Join(ValidLines));
}

TEST_F(ConfigFileTest, CentreOnAnUnloadedRegionIsSavedAsTheFallbackPoint) {
  WriteConfig(With(ValidLines, 4, "3"));  // region 3 is not shown
  e.ReadConfig();
  ASSERT_TRUE(e.LoadShownRegions());
  // Region 3 has no points loaded, so the centre falls back to global point 1. That is point 1 of
  // region 2, the first region shown, and the file gets it in this form.
  EXPECT_EQ(e.CentrePoint, 1u);
  e.SaveConfig();
  const std::string text = ConfigText();
  EXPECT_EQ(text.substr(0, text.find("False")), Join({"zoma.ini", "2", "5", "2", "1"}));
}

TEST_F(ConfigFileTest, FailedSaveDoesNotWriteTheSettingsFile) {
  // A directory with the file's name makes the write fail.
  fs::create_directory(dir / "ZOMA.CFG");
  e.Settings.SetDefaults();
  EXPECT_EQ(e.SaveConfig(), ConfigSaveResult::ConfigFileFailed);
  // ZOMA.CFG is written first, and the settings file is not touched once that has failed. No
  // temporary file may remain either.
  EXPECT_FALSE(fs::exists(dir / "zoma.ini"));
  EXPECT_TRUE(fs::is_directory(dir / "ZOMA.CFG"));
  EXPECT_FALSE(fs::exists(dir / "ZOMA.CFG.tmp"));
  e.ReadConfig();
  EXPECT_EQ(State(), Fallback);
}

TEST_F(ConfigFileTest, AWriteThatFailsPartWayKeepsTheOldFilesAndSaysSo) {
  WriteConfig(ValidLines);
  const std::string config = ConfigText();
  e.ReadConfig();
  e.ScaleIndex = 3;
  // The disk fills up after 20 bytes: the configuration file is cut in its sixth line.
  EXPECT_EQ(RunWithFileSizeLimit(20, [&] { return e.SaveConfig() == ConfigSaveResult::Saved; }), false);
  EXPECT_EQ(RunWithFileSizeLimit(20, [&] { return e.WriteDefaultConfig(); }), false);
  EXPECT_EQ(ConfigText(), config);
  EXPECT_FALSE(fs::exists(dir / "ZOMA.CFG.tmp"));
  EXPECT_FALSE(fs::exists(dir / "zoma.ini"));

  // The settings file cannot be written (a directory has its name): the configuration was.
  fs::create_directory(dir / "zoma.ini");
  // The result differs from ConfigFileFailed because by now ZOMA.CFG has been saved, with the new
  // zoom 3.
  EXPECT_EQ(e.SaveConfig(), ConfigSaveResult::SettingsFileFailed);
  EXPECT_EQ(ConfigText().substr(0, 15), "zoma.ini\r\n2\r\n3\r");
  EXPECT_TRUE(fs::is_empty(dir / "zoma.ini"));
}

TEST_F(ConfigFileTest, ALinkedFileIsWrittenThroughTheLink) {
  fs::create_directory(dir / "store");
  fs::create_symlink("store/zoma.cfg", dir / "ZOMA.CFG");  // dangling until the first write
  e.Settings.SetDefaults();
  e.UiLanguage = 2;
  // The first write creates the file the link points to, and SaveConfig then replaces it while it
  // exists.
  EXPECT_TRUE(e.WriteDefaultConfig());
  e.UiLanguage = 0;
  EXPECT_EQ(e.SaveConfig(), ConfigSaveResult::Saved);
  // Renaming a new file over ZOMA.CFG itself would put a plain file in place of the link and leave
  // the one in the store out of date.
  EXPECT_TRUE(fs::is_symlink(dir / "ZOMA.CFG"));
  EXPECT_EQ(ConfigText().substr(0, 13), "zoma.ini\r\n0\r\n");
  // One entry: the target itself, with no temporary file left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "store"), fs::directory_iterator()), 1);
}

// Seeded garbage, and valid files with one line replaced by garbage: reading never fails and
// always leaves values the rest of the program holds. ZOMA_TEST_SEED overrides the seed.
TEST_F(ConfigFileTest, GarbageNeverLeavesValuesOutOfRange) {
  const char* fromEnvironment = std::getenv("ZOMA_TEST_SEED");
  const unsigned seed = fromEnvironment ? static_cast<unsigned>(std::strtoul(fromEnvironment, nullptr, 10)) : 1996u;
  // A failure prints the seed, which can then be given in ZOMA_TEST_SEED to repeat the run.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Mostly pieces of valid files and values at the edges of the ranges, so that some texts get
  // past the first checks. The NUL is built with a count because the literal "\0" would give an
  // empty string.
  const std::vector<std::string> pieces = {"0",
                                           "1",
                                           "2",
                                           "3",
                                           "9",
                                           "True",
                                           "False",
                                           "\r\n",
                                           "\n",
                                           "\r",
                                           "-",
                                           " ",
                                           "/",
                                           "..",
                                           "65535",
                                           "zoma.ini",
                                           std::string(1, '\0'),
                                           "\xFF"};
  auto garbage = [&](size_t pieceCount) {
    std::string text;
    for (size_t i = 0; i < pieceCount; ++i) {
      // About one piece in four is a single random byte, the others come from the list.
      if (random() % 4 == 0)
        text += static_cast<char>(random() % 256);
      else
        text += pieces[random() % pieces.size()];
    }
    return text;
  };
  // Odd rounds write pure garbage of up to 119 pieces. Even rounds replace one of the 17 lines
  // with up to three pieces, which may contain line ends and so shift the lines after it.
  for (int round = 0; round < 400; ++round) {
    const std::string text =
        round % 2 ? garbage(random() % 120) : Join(With(ValidLines, 1 + random() % 17, garbage(random() % 4)));
    WriteConfigText(text);
    e.ReadConfig();
    const ConfigState s = State();
    SCOPED_TRACE(::testing::PrintToString(s));
    EXPECT_GE(s.UiLanguage, 0);
    EXPECT_LE(s.UiLanguage, 4);
    EXPECT_GE(s.ScaleIndex, 1);
    EXPECT_LE(s.ScaleIndex, 9);
    EXPECT_GE(s.CentreRegion, 1);
    EXPECT_LE(s.CentreRegion, RegionCount);
    EXPECT_LE(s.CentrePoint, 65535u);
    bool anyShown = false;
    for (int r = 1; r <= RegionCount; ++r) {
      EXPECT_GE(s.CurrentLanguage[static_cast<size_t>(r - 1)], 1);
      // The limit is the region's own number of languages, since a larger value would select a
      // language the region does not have.
      EXPECT_LE(s.CurrentLanguage[static_cast<size_t>(r - 1)], e.Region(r).LanguageCount);
      anyShown = anyShown || s.Shown[static_cast<size_t>(r - 1)];
    }
    // Holds for garbage too: either a line contained "True" or region 1 was switched on.
    EXPECT_TRUE(anyShown);
    EXPECT_LE(s.SettingsFile.size(), 12u);
    EXPECT_EQ(s.SettingsFile.find('/'), std::string::npos);
    // One bad round is enough; going on would repeat the failure for the remaining rounds and bury
    // the text that caused it.
    if (HasFailure()) break;
  }
}

}  // namespace
