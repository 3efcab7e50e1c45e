/*
 * Saves, loads and compares settings objects in a fresh temporary directory. Two sources feed the
 * file tests: DefaultLines, the text of a default file that cases edit by index, and Changed(), an
 * object whose file-backed fields differ from the defaults. Loading into a Changed() object makes
 * a field that the load forgot stand out in the comparison. ProgramDir, CeFontName and
 * LabelFontScale are globals shared with the code under test, so the fixture saves and restores
 * them, and tests outside the fixture put back what they alter.
 */
#include "engine/t_beallitas.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/common.h"
#include "tests/fixtures/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The settings file SetDefaults writes, line by line, with "Arial Narrow CE" as CeFontName.
const Lines DefaultLines = {
    "Alapszin : 16777215",
    "VA ut szin: 8421504",
    "AP ut szin: 65280",
    "EU ut szin: 65535",
    "Or ut szin: 255",
    "Me ut szin: 255",
    "Fo ut szin: 12632256",
    "Utvonal szin: 0",
    "VA ut vastagsag: 2",
    "AP ut vastagsag: 2",
    "EU ut vastagsag: 2",
    "Or ut vastagsag: 2",
    "Me ut vastagsag: 1",
    "Fo ut vastagsag: 1",
    "Utvonal vastagsag: 3",
    "VA ut lathato: True",
    "AP ut lathato: True",
    "EU ut lathato: True",
    "RO ut lathato: True",
    "Me ut lathato: True",
    "Fo ut lathato: False",
    "NV betu szin: 128",
    "V  betu szin: 8421376",
    "KV betu szin: 8388608",
    "K  betu szin: 32768",
    "F  betu szin: 8421504",
    "NV betu nev : Arial Narrow CE",
    "V  betu nev : Arial Narrow CE",
    "KV betu nev : Arial Narrow CE",
    "K  betu nev : Arial Narrow CE",
    "F  betu nev : Arial Narrow CE",
    "NV betu meret: 9",
    "V  betu meret: 8",
    "KV betu meret: 8",
    "K  betu meret: 7",
    "F  betu meret: 7",
    "NV betu stilus: Felkover ",
    "V  betu stilus: ",
    "KV betu stilus: ",
    "K  betu stilus: Felkover ",
    "F  betu stilus: ",
    "NV lathato: True",
    "V  lathato: True",
    "KV lathato: False",
    "K  lathato: False",
    "F  lathato: False",
    "FoldUtSebesseg   : 20",
    "MegyeiUtSebesseg : 50",
    "OrszagUtSebesseg : 60",
    "EuropaiUtSebesseg: 70",
    "ApUtSebesseg: 100",
    "VAUtSebesseg: 30",
    "FoldUtFogyaszt   : 10",
    "MegyeiUtFogyaszt : 9",
    "OrszagUtFogyaszt : 8.5",
    "EuropaiUtFogyaszt: 7.5",
    "APUtFogyaszt: 7",
    "VAUtFogyaszt: 9",
    "FoldUtPlussz     : 1000",
    "MegyeiUtPlussz   : 800",
    "OrszagUtPlussz   : 600",
    "EuropaiUtPlussz  : 500",
    "APUtPlussz  : 500",
    "VAUtPlussz  : 800",
    "Uzemanyag ar/liter: 3000",
    "Kezdo zaszlo szin : 255",
    "Vegcel zaszlo szin: 32768",
    "Attetszo feliratok: True",
    "Hivatalos nyelve: False",
    "LathatoUtvonalNevek: False",
    "LathatoElemekAutomatikusa: True",
};

// Expected values such as 1.0 / 3 go through the same six-byte rounding as the fields they are
// compared with, so exact equality works.
Real48 R(double v) { return Real48::FromDouble(v); }

// Sorted because directory_iterator gives entries in no fixed order. Subdirectories and links are
// listed by name too but not entered, so a leftover temporary file would show up as an extra
// entry.
std::vector<std::string> FileNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives every test a directory of its own, so files left by one test cannot be found by the next.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string;
    // afterwards it holds the real directory name.
    std::string pattern = (fs::temp_directory_path() / "zoma_settings_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Saved before the assignments below overwrite them. LabelFontScale is included although SetUp
    // does not change it, because SetDefaults writes 1.0 to it.
    savedProgramDir_ = ProgramDir;
    savedCeFontName_ = CeFontName;
    savedScale_ = LabelFontScale;
    // Every directory the tests put in ProgramDir ends in a slash.
    ProgramDir = dir_.string() + "/";
    // SetDefaults takes the label faces from this global, so it must match the font name spelled
    // out in DefaultLines.
    CeFontName = "Arial Narrow CE";
  }
  void TearDown() override {
    ProgramDir = savedProgramDir_;
    CeFontName = savedCeFontName_;
    LabelFontScale = savedScale_;
    fs::remove_all(dir_);
  }

  // Binary mode keeps lineEnd exactly as given. The last line is terminated like the others, an
  // empty list gives an empty file, and an existing file is replaced. A name such as
  // "store/mine.ini" needs its directory to exist already.
  void WriteFile(const std::string& name, const Lines& lines, const char* lineEnd = "\r\n") {
    std::ofstream out(dir_ / name, std::ios::binary);
    for (const std::string& line : lines) out << line << lineEnd;
  }
  // Binary mode leaves the CR LF pairs in the text, so the comparisons are byte for byte. A file
  // that cannot be opened reads as an empty string.
  std::string ReadFile(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The faces come from CeFontName at the moment of the call. A test that lets a load change the
  // global must set it back before it compares with Defaults().
  static TBeallitas Defaults() {
    TBeallitas s;
    s.SetDefaults();
    return s;
  }

  // Every field the file holds moved off its default; reals with fractions, tiny and huge ones.
  static TBeallitas Changed() {
    // Starting from the defaults leaves RoadVisible 5 to 9 as constructed. The file has no lines
    // for these classes, so changing them here would make the round trip unequal.
    TBeallitas s = Defaults();
    s.FileName = "mine.ini";
    s.BackgroundColor = 0x00123456;
    s.StartFlagColor = 0x00FF0000;
    s.EndFlagColor = 1;
    for (int i = 0; i < 6; ++i)
      s.RoadPen[i] = PenValue{static_cast<uint32_t>(0x010203 * (i + 1)), 4 + i, PenStyle::Solid};
    s.RoutePen = PenValue{0x00FFFFFF, 9, PenStyle::Solid};  // the largest colour and width
    // 1/3 and 0.1 have no exact binary form, and 2^-30 is small enough to be written with an
    // exponent. Zero is missing here because a load refuses it as a speed, while consumption and
    // extra cost below include it.
    s.Speed = {R(15.5), R(1.0 / 3), R(62.25), R(0.1), R(130), R(std::ldexp(1.0, -30))};
    s.Consumption = {R(0), R(12345678.875), R(8.25), R(1e20), R(6.5), R(11)};
    s.ExtraCost = {R(0), R(1), R(2.5), R(3), R(4000000), R(0.001)};
    s.FuelPrice = R(365.9);
    // The bytes \xE1 and \xFB check that characters outside ASCII survive the file unchanged. The
    // first face is also the one a successful load copies into CeFontName.
    const char* faces[] = {"Times New Roman CE", "Courier New", "Arial", "Dr\xE1ga bet\xFB", "System"};
    for (int i = 0; i < 5; ++i) {
      s.LabelFont[i].Name = faces[i];
      s.LabelFont[i].Size = 20 + i;
      s.LabelFont[i].Color = static_cast<uint32_t>(0x00102030 + i);
    }
    s.LabelFont[0].Style = {.Bold = true, .Italic = true, .Underline = true, .StrikeOut = true};
    s.LabelFont[1].Style = {.StrikeOut = true};
    s.LabelFont[2].Style = {.Italic = true, .Underline = true};
    s.LabelFont[3].Style = {};
    s.LabelFont[4].Style = {.Bold = true};
    s.TransparentLabels = false;
    s.OfficialLanguageNames = true;
    s.RouteSettlementNames = true;
    // These six classes are the ones with a visibility line in the file.
    for (int c : {0, 1, 2, 3, 4, 10}) s.RoadVisible[c] = !s.RoadVisible[c];
    for (bool& v : s.SettlementVisible) v = !v;
    s.AutoVisibility = false;
    return s;
  }

  fs::path dir_;

 private:
  std::string savedProgramDir_, savedCeFontName_;
  double savedScale_ = 1.0;
};

// Checks the writer against the literal text first, then the reader against the same text.
TEST_F(SettingsFileTest, DefaultsWriteTheSeventyOneLines) {
  Defaults().SaveToFile('.');
  std::string expected;
  for (const std::string& line : DefaultLines) expected += line + "\r\n";
  EXPECT_EQ(ReadFile("zoma.ini"), expected);

  // The file is written again from the table, so the reader is tested on the literal lines and not
  // on whatever SaveToFile produced. An error made alike in both directions would otherwise cancel
  // out.
  WriteFile("zoma.ini", DefaultLines);
  TBeallitas loaded;
  // A new object has an empty FileName, which the load refuses, so the name must be set first.
  loaded.FileName = "zoma.ini";
  loaded.LoadFromFile('.');
  EXPECT_EQ(loaded, Defaults());
}

// Written under one locale's decimal separator, read back under either: a user who starts the
// program under another locale keeps the settings.
TEST_F(SettingsFileTest, SaveAndLoadRoundTripEveryField) {
  for (char separator : {'.', ','}) {
    for (char readWith : {'.', ','}) {
      SCOPED_TRACE(std::string("written with ") + separator + ", read with " + readWith);
      const TBeallitas changed = Changed();
      EXPECT_TRUE(changed.SaveToFile(separator));
      TBeallitas loaded;
      loaded.FileName = "mine.ini";
      EXPECT_TRUE(loaded.LoadFromFile(readWith));
      EXPECT_EQ(loaded, changed);
      // A successful load copies the face of the first label font into the global.
      EXPECT_EQ(CeFontName, "Times New Roman CE");
      // Without this reset the next pass would find the expected name already in place, and the
      // check above would prove nothing.
      CeFontName = "Arial Narrow CE";
    }
  }
  // The last pass of the loops wrote with a comma, so the reals below are expected with one. 2^-30
  // is 9.31322574615478515625E-10 and appears rounded to 15 significant digits.
  const std::string text = ReadFile("mine.ini");
  EXPECT_NE(text.find("\r\nUtvonal szin: 16777215\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nVAUtSebesseg: 9,31322574615479E-10\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nMegyeiUtFogyaszt : 12345678,875\r\n"), std::string::npos);
  // A font without any style still gets its line, with nothing after the colon and the blank.
  EXPECT_NE(text.find("\r\nK  betu stilus: \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nNV betu stilus: Felkover Dolt Alahuzott Athuzott\r\n"), std::string::npos);
}

// One bad value must not leave a half-loaded object: whatever was read before it is dropped and
// the defaults take over. Starting from Changed() makes both an untouched and a partly loaded
// object differ from the expected result.
TEST_F(SettingsFileTest, AnyFailureLoadsTheCompleteDefaults) {
  struct Case {
    const char* Name;
    // Receives a copy of DefaultLines to spoil. Indexes count from 0, so l[46] is the 47th line,
    // the dirt-road speed.
    std::function<void(Lines&)> Edit;
  };
  const std::vector<Case> cases = {
      {"letters for the dirt-road speed", [](Lines& l) { l[46] = "FoldUtSebesseg   : abc"; }},
      {"empty colour", [](Lines& l) { l[0] = "Alapszin : "; }},
      {"colour with a letter behind", [](Lines& l) { l[0] = "Alapszin : 12x"; }},
      {"colour with a blank behind", [](Lines& l) { l[0] = "Alapszin : 12 "; }},
      {"width beyond 32 bits", [](Lines& l) { l[8] = "VA ut vastagsag: 2147483648"; }},
      {"hexadecimal beyond 32 bits", [](Lines& l) { l[1] = "VA ut szin: $100000000"; }},
      {"two separators", [](Lines& l) { l[54] = "OrszagUtFogyaszt : 8,5.5"; }},
      {"speed 0", [](Lines& l) { l[50] = "ApUtSebesseg: 0"; }},
      {"negative speed", [](Lines& l) { l[51] = "VAUtSebesseg: -30"; }},
      {"speed below the smallest six-byte real", [](Lines& l) { l[47] = "MegyeiUtSebesseg : 1e-50"; }},
      {"negative consumption", [](Lines& l) { l[52] = "FoldUtFogyaszt   : -1"; }},
      {"negative extra cost", [](Lines& l) { l[58] = "FoldUtPlussz     : -0.5"; }},
      {"negative fuel price", [](Lines& l) { l[64] = "Uzemanyag ar/liter: -3000"; }},
      {"fuel price beyond six bytes", [](Lines& l) { l[64] = "Uzemanyag ar/liter: 1e39"; }},
      {"cut after line 10", [](Lines& l) { l.resize(10); }},
      {"empty file", [](Lines& l) { l.clear(); }},
      {"garbage lines", [](Lines& l) { l.assign(80, "\x01\x02 garbage \xFF"); }},
      // Values the settings dialog cannot give, which the drawing must never meet.
      {"road width 0", [](Lines& l) { l[8] = "VA ut vastagsag: 0"; }},
      {"road width 10", [](Lines& l) { l[9] = "AP ut vastagsag: 10"; }},
      {"road width 1000", [](Lines& l) { l[10] = "EU ut vastagsag: 1000"; }},
      {"road width 2147483647", [](Lines& l) { l[11] = "Or ut vastagsag: 2147483647"; }},
      {"negative road width", [](Lines& l) { l[13] = "Fo ut vastagsag: -1"; }},
      {"route width 10", [](Lines& l) { l[14] = "Utvonal vastagsag: 10"; }},
      {"label size 0", [](Lines& l) { l[31] = "NV betu meret: 0"; }},
      {"label size 513", [](Lines& l) { l[35] = "F  betu meret: 513"; }},
      {"negative label size", [](Lines& l) { l[33] = "KV betu meret: -8"; }},
      {"colour -1", [](Lines& l) { l[7] = "Utvonal szin: -1"; }},
      {"colour 16777216", [](Lines& l) { l[0] = "Alapszin : 16777216"; }},
      {"hexadecimal colour with a top byte", [](Lines& l) { l[65] = "Kezdo zaszlo szin : $1000000"; }},
      {"label colour -2147483648", [](Lines& l) { l[25] = "F  betu szin: -2147483648"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Lines lines = DefaultLines;
    lines[26] = "NV betu nev : Other Face";  // a successful load would set CeFontName
    c.Edit(lines);
    WriteFile("mine.ini", lines);
    TBeallitas s = Changed();
    EXPECT_FALSE(s.LoadFromFile('.'));
    EXPECT_EQ(s, Defaults());
    // The fallback resets the name as well, so a later save goes to zoma.ini and not over the file
    // that could not be read.
    EXPECT_EQ(s.FileName, "zoma.ini");
    EXPECT_EQ(CeFontName, "Arial Narrow CE");
  }
  // A file that does not exist ends the same way as a bad one: false, and the defaults.
  fs::remove(dir_ / "mine.ini");
  TBeallitas missing = Changed();
  EXPECT_FALSE(missing.LoadFromFile('.'));
  EXPECT_EQ(missing, Defaults());
}

// Fields are found by line number and the value by position, so the key text carries no meaning.
// In "Alapszin :255" the colon is character 10 and the value starts at character 12, which gives
// 55. A missing colon counts as position 0, so "X4660" is read from its second character and gives
// 4660.
TEST_F(SettingsFileTest, ReaderTakesTheValueTwoCharactersAfterTheColon) {
  struct Case {
    const char* Name;
    std::function<void(Lines&)> Edit;
    std::function<void(TBeallitas&)> Expect;  // applied to the defaults: what the load must give
  };
  const std::vector<Case> cases = {
      {"no blank after the colon loses a character", [](Lines& l) { l[0] = "Alapszin :255"; },
       [](TBeallitas& s) { s.BackgroundColor = 55; }},
      {"no colon: from the second character", [](Lines& l) { l[0] = "X4660"; },
       [](TBeallitas& s) { s.BackgroundColor = 4660; }},
      {"keys are not compared",
       [](Lines& l) {
         // Keeps what follows the colon and the blank. For an empty style the start equals the
         // length of the line, which substr accepts and answers with an empty string.
         for (std::string& line : l) line = "any key: " + line.substr(line.find(':') + 2);
       },
       [](TBeallitas&) {}},
      {"Boolean without True is False", [](Lines& l) { l[15] = "VA ut lathato: yes"; },
       [](TBeallitas& s) { s.RoadVisible[10] = false; }},
      {"True inside a longer word", [](Lines& l) { l[20] = "Fo ut lathato: UnTrueish"; },
       [](TBeallitas& s) { s.RoadVisible[0] = true; }},
      {"lower-case true is False", [](Lines& l) { l[67] = "Attetszo feliratok: true"; },
       [](TBeallitas& s) { s.TransparentLabels = false; }},
      {"italic before bold", [](Lines& l) { l[37] = "V  betu stilus: Dolt Felkover "; },
       [](TBeallitas& s) { s.LabelFont[1].Style = {.Bold = true, .Italic = true}; }},
      {"bold with a small initial", [](Lines& l) { l[36] = "NV betu stilus: felkover "; },
       [](TBeallitas& s) { s.LabelFont[0].Style = {}; }},
      {"hexadecimal colours",
       [](Lines& l) {
         // A leading $ marks a hexadecimal number, and its digits may be in either letter case.
         l[1] = "VA ut szin: $FF";
         l[7] = "Utvonal szin: $ffffff";
       },
       [](TBeallitas& s) {
         // The file lists the pens in the reverse of their array order: the VA line comes first
         // but belongs to RoadPen[5]. The visibility lines use the road class instead, where VA is
         // RoadVisible[10].
         s.RoadPen[5].Color = 255;
         s.RoutePen.Color = 0x00FFFFFF;
       }},
      {"the ends of the dialog's ranges",
       [](Lines& l) {
         // The outermost values that must still load; the failure test above holds their refused
         // neighbours.
         l[8] = "VA ut vastagsag: 9";
         l[11] = "Or ut vastagsag: 1";
         l[31] = "NV betu meret: 512";
         l[35] = "F  betu meret: 1";
         l[0] = "Alapszin : 0";
         l[66] = "Vegcel zaszlo szin: 16777215";
       },
       [](TBeallitas& s) {
         s.RoadPen[5].Width = 9;
         s.RoadPen[2].Width = 1;
         s.LabelFont[0].Size = 512;
         s.LabelFont[4].Size = 1;
         s.BackgroundColor = 0;
         s.EndFlagColor = 0x00FFFFFF;
       }},
      {"blanks around a real", [](Lines& l) { l[46] = "FoldUtSebesseg   :  25 "; },
       [](TBeallitas& s) { s.Speed[0] = R(25); }},
      {"zero consumption, cost and price",
       [](Lines& l) {
         l[56] = "APUtFogyaszt: 0";
         l[62] = "APUtPlussz  : 0";
         l[64] = "Uzemanyag ar/liter: 0";
       },
       [](TBeallitas& s) { s.Consumption[4] = s.ExtraCost[4] = s.FuelPrice = R(0); }},
      {"a long line is cut at 255 characters", [](Lines& l) { l[30] = "F  betu nev : " + std::string(300, 'x'); },
       [](TBeallitas& s) { s.LabelFont[4].Name = std::string(255 - 14, 'x'); }},
      {"lines after the 71st are never read", [](Lines& l) { l.insert(l.end(), 5, "Alapszin : junk"); },
       [](TBeallitas&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Lines lines = DefaultLines;
    c.Edit(lines);
    WriteFile("zoma.ini", lines);
    TBeallitas expected = Defaults();
    c.Expect(expected);
    TBeallitas s = Changed();
    // Changed() names mine.ini, so the name has to be pointed at the file just written.
    s.FileName = "zoma.ini";
    EXPECT_TRUE(s.LoadFromFile('.'));
    EXPECT_EQ(s, expected);
  }
}

// Values are matched to fields by line number, so a line end that is missed or counted twice would
// shift everything after it.
TEST_F(SettingsFileTest, BareLineFeedsAndCarriageReturnsEndLines) {
  for (const char* lineEnd : {"\n", "\r"}) {
    WriteFile("zoma.ini", DefaultLines, lineEnd);
    TBeallitas s = Changed();
    s.FileName = "zoma.ini";
    s.LoadFromFile('.');
    EXPECT_EQ(s, Defaults());
    EXPECT_EQ(s.Speed[0], R(20));  // loaded, not fallen back: Changed() had 15.5
  }
}

TEST_F(SettingsFileTest, FileIsFoundInAnyLetterCaseAndRewrittenInPlace) {
  TBeallitas changed = Changed();
  changed.FileName = "ZOMA.INI";
  changed.SaveToFile('.');
  TBeallitas loaded;
  loaded.FileName = "zoma.ini";
  loaded.LoadFromFile('.');
  // The loaded object keeps the name it was asked for, not the spelling found on disk, so the
  // expected object is renamed before the comparison.
  changed.FileName = "zoma.ini";
  EXPECT_EQ(loaded, changed);

  // Defaults() carries the lower-case name, yet the save must find and rewrite the upper-case
  // file. A second file beside it would make the next search by name ambiguous.
  Defaults().SaveToFile('.');
  EXPECT_TRUE(fs::exists(dir_ / "ZOMA.INI"));
  EXPECT_FALSE(fs::exists(dir_ / "zoma.ini"));
}

TEST_F(SettingsFileTest, AFailedSaveKeepsTheOldFileWholeAndSaysSo) {
  WriteFile("zoma.ini", DefaultLines);
  const std::string old = ReadFile("zoma.ini");
  // The limit below has an effect only if the settings text is longer than 1024 bytes. The default
  // file serves as the measure, since the new text has the same lines with other values.
  ASSERT_GT(old.size(), 1024u);
  TBeallitas changed = Changed();
  changed.FileName = "zoma.ini";
  // The disk fills up after 1 KB, half-way through the file.
  EXPECT_EQ(RunWithFileSizeLimit(1024, [&] { return changed.SaveToFile('.'); }), false);
  EXPECT_EQ(ReadFile("zoma.ini"), old);
  // A partly written helper file must not stay behind after the failure.
  EXPECT_EQ(FileNames(dir_), (std::vector<std::string>{"zoma.ini"}));
  // A name beside it taken by something else (another program's temporary file) stops nothing.
  fs::create_directory(dir_ / "zoma.ini.tmp");
  EXPECT_TRUE(changed.SaveToFile('.'));
  EXPECT_NE(ReadFile("zoma.ini"), old);
  EXPECT_TRUE(fs::is_directory(dir_ / "zoma.ini.tmp"));
}

TEST_F(SettingsFileTest, ALinkedFileIsWrittenThroughTheLink) {
  fs::create_directory(dir_ / "store");
  WriteFile("store/mine.ini", DefaultLines);
  // A relative link target is resolved from the directory of the link, so this points at
  // dir_/store/mine.ini.
  fs::create_symlink("store/mine.ini", dir_ / "zoma.ini");
  TBeallitas changed = Changed();
  changed.FileName = "zoma.ini";
  EXPECT_TRUE(changed.SaveToFile('.'));
  // Putting a new file in place of the name zoma.ini would have destroyed the link and left the
  // target with its old content.
  EXPECT_TRUE(fs::is_symlink(dir_ / "zoma.ini"));
  EXPECT_EQ(FileNames(dir_ / "store"), (std::vector<std::string>{"mine.ini"}));
  TBeallitas loaded;
  loaded.FileName = "zoma.ini";
  EXPECT_TRUE(loaded.LoadFromFile('.'));
  EXPECT_EQ(loaded, changed);
}

TEST_F(SettingsFileTest, NamesOutsideTheProgramDirectoryAreRefused) {
  fs::create_directory(dir_ / "sub");
  // ProgramDir moves one level down so that "../escape.ini" names a file that exists and holds
  // valid settings. A load that followed the name would succeed, so false can only mean that the
  // name was refused.
  ProgramDir = (dir_ / "sub").string() + "/";
  WriteFile("escape.ini", DefaultLines);  // beside ProgramDir, reachable only through ".."
  for (const char* name : {"../escape.ini", "", "..", "."}) {
    SCOPED_TRACE(name);
    TBeallitas s = Changed();
    s.FileName = name;
    // The save has to come first: the failed load resets FileName to zoma.ini, and a save after it
    // would use a permitted name and succeed.
    EXPECT_FALSE(s.SaveToFile('.'));
    EXPECT_FALSE(s.LoadFromFile('.'));
    EXPECT_EQ(s, Defaults());
  }
  std::string untouched;
  for (const std::string& line : DefaultLines) untouched += line + "\r\n";
  EXPECT_EQ(ReadFile("escape.ini"), untouched);
  // No refused name may leave a file in the program directory either.
  EXPECT_TRUE(fs::is_empty(dir_ / "sub"));

  ProgramDir = (dir_ / "missing").string() + "/";  // an unwritable place: nothing, and false
  EXPECT_FALSE(Changed().SaveToFile('.'));
  // The save does not create a missing program directory.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// Construction alone gives no usable settings: the name is empty and the speeds are 0, and a load
// refuses both. SetDefaults, Assign or a successful load has to fill the object first.
TEST(TBeallitas, CreateLeavesPlatformPensAndFontsAndZeros) {
  const TBeallitas s;
  EXPECT_EQ(s.FileName, "");
  EXPECT_EQ(s.BackgroundColor, 0u);
  EXPECT_EQ(s.RoutePen, (PenValue{0, 1, PenStyle::Solid}));
  for (const PenValue& p : s.RoadPen) EXPECT_EQ(p, PenValue{});
  for (const FontValue& f : s.LabelFont) EXPECT_EQ(f, (FontValue{"System", 10, {}, 0}));
  for (const Real48& r : s.Speed) EXPECT_EQ(r, R(0));
  EXPECT_EQ(s.FuelPrice, R(0));
  EXPECT_FALSE(s.TransparentLabels || s.AutoVisibility || s.RoadVisible[1] || s.SettlementVisible[4]);
}

TEST(TBeallitas, SetDefaultsUsesTheGlobalsAndLeavesUnusedRoadClasses) {
  const std::string savedFace = CeFontName;
  CeFontName = "Liberation Sans Narrow";
  LabelFontScale = 3.0;
  TBeallitas s;
  // Class 7 has no line in the file. Setting it beforehand shows that SetDefaults leaves it alone
  // instead of clearing the array.
  s.RoadVisible[7] = true;
  s.SetDefaults();
  // SetDefaults has a side effect outside the object: it puts the label scale back to 1.0.
  EXPECT_EQ(LabelFontScale, 1.0);
  for (const FontValue& f : s.LabelFont) EXPECT_EQ(f.Name, "Liberation Sans Narrow");
  EXPECT_TRUE(s.RoadVisible[7]);
  EXPECT_EQ(s.FileName, "zoma.ini");
  EXPECT_EQ(s.Consumption[2], R(8.5));
  EXPECT_EQ(s.LabelFont[0].Style, (FontStyleSet{.Bold = true}));
  CeFontName = savedFace;
}

TEST(TBeallitas, AssignCopiesEverythingButNoGlobal) {
  const std::string savedFace = CeFontName;
  TBeallitas source;
  source.SetDefaults();
  source.FileName = "other.ini";
  source.RoadVisible[5] = source.RoadVisible[9] = true;  // never in the file; Assign copies them
  source.RoadPen[3].Style = PenStyle::Dash;
  source.Speed[2] = R(1.0 / 3);
  // The globals are changed after the source is built, because SetDefaults would have set
  // LabelFontScale back to 1.0.
  CeFontName = "Unchanged";
  LabelFontScale = 2.0;
  TBeallitas copy;
  copy.Assign(source);
  EXPECT_EQ(copy, source);
  EXPECT_EQ(CeFontName, "Unchanged");
  EXPECT_EQ(LabelFontScale, 2.0);
  CeFontName = savedFace;
  LabelFontScale = 1.0;
}

TEST(TBeallitas, TextConversions) {
  EXPECT_EQ(TBeallitas::BoolToText(true), "True");
  EXPECT_EQ(TBeallitas::BoolToText(false), "False");
  EXPECT_FALSE(TBeallitas::TextToBool(""));
  EXPECT_FALSE(TBeallitas::TextToBool("False"));
  // The word is searched for anywhere in the text, so the blank in front does no harm.
  EXPECT_TRUE(TBeallitas::TextToBool(" True"));
  const FontStyleSet all{.Bold = true, .Italic = true, .Underline = true, .StrikeOut = true};
  EXPECT_EQ(TBeallitas::FontStyleToText(all), "Felkover Dolt Alahuzott Athuzott");
  // A style word is followed by a blank, except Athuzott, so the text with all four styles ends
  // without one and this one does not.
  EXPECT_EQ(TBeallitas::FontStyleToText({.Underline = true}), "Alahuzott ");
  EXPECT_EQ(TBeallitas::FontStyleToText({}), "");
  // Reading looks for each word on its own; neither their order nor the blanks between them
  // matter.
  EXPECT_EQ(TBeallitas::TextToFontStyle("AthuzottAlahuzottDoltFelkover"), all);
  EXPECT_EQ(TBeallitas::TextToFontStyle("Bold"), FontStyleSet{});
}

}  // namespace

// Reading past the end of a shorter file gives empty lines: the four Booleans at the end read
// False, everything before them loads.
TEST_F(SettingsFileTest, FileCutAfterLine67LoadsWithTheLastBooleansFalse) {
  Lines lines = DefaultLines;
  // A colour other than the default proves that the lines were loaded: a fallback to the defaults
  // would give 16777215.
  lines[0] = "Alapszin : 123";
  // Leaves indexes 0 to 66, so the last line kept is the end-flag colour. Empty text is a valid
  // False for a Boolean, whereas an empty number makes the load fail.
  lines.resize(67);
  WriteFile("zoma.ini", lines);
  TBeallitas s = Defaults();
  s.LoadFromFile('.');
  TBeallitas expected = Defaults();
  expected.BackgroundColor = 123;
  // TransparentLabels and AutoVisibility are True by default, so these two show that the missing
  // lines were read as False and not skipped.
  expected.TransparentLabels = expected.OfficialLanguageNames = false;
  expected.RouteSettlementNames = expected.AutoVisibility = false;
  EXPECT_EQ(s, expected);
}
