// zomados itself on the bundled sample data, headless: the introduction, the whole map with its
// roads in the road colours, and Esc leaving with the settings saved. The set is copied into a
// private directory, so the run's "zoma3.ini" never touches the build's.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/dos/palette.h"
#include "platform/dos/png_file.h"
#include "tests/dos/sample_run.h"
#include "tests/fixtures/temp_dir.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Colour numbers of the pixels of an indexed dump; 0 and 8 show the same, read as 8.
std::map<int, int> ColourCounts(const PngRgb& png, int x1, int y1, int x2, int y2) {
  std::map<int, int> counts;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const uint8_t* p = &png.Rgb[(static_cast<size_t>(y) * png.Width + static_cast<size_t>(x)) * 3];
      for (int c = ColourCount - 1; c >= 0; --c)
        if (StandardPalette[c] == Rgb{p[0], p[1], p[2]}) {
          ++counts[c];
          break;
        }
    }
  return counts;
}

TEST(ZomadosOnTheSampleData, ShowsTheMapWithItsRoadsInTheRoadColoursAndSavesOnEsc) {
  TempDir dir;
  CopySampleData(dir.Path());
  WriteFile(dir / "zoma3.ini", "2111111");
  fs::create_directory(dir / "dumps");
  WriteFile(dir / "script.txt", "dump intro.png\nkey F3\nkey Space\nwait\ndump map.png\nkey Esc\n");
  const std::string command = "cd '" + dir.Path().string() + "' && ZOMADOS_SCRIPT=script.txt ZOMADOS_DUMPS=dumps '" +
                              ZOMADOS_EXECUTABLE + "' >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir / "err.txt");
  EXPECT_NE(ReadFile(dir / "out.txt").find(" bytes available"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "zoma3.ini"), "3111111");  // German after one F3

  const auto png = ReadPngRgb(dir / "dumps" / "map.png");
  ASSERT_TRUE(png.has_value());
  EXPECT_TRUE(png->Indexed);
  ASSERT_EQ(png->Width, 640u);
  ASSERT_EQ(png->Height, 480u);
  EXPECT_EQ(png->Rgb[0], 0xFF) << "the screen's frame";
  // Inside the map's frame: the sample has roads of classes 0..4 (colours 7, 6, 9, 15, 14) and
  // none of length 0 (colour 4); at the whole frame only cities are drawn, in colour 15.
  const auto counts = ColourCounts(*png, 1, 11, 638, 468);
  for (const int roadColour : {LightGray, Brown, LightBlue, White, Yellow}) {
    SCOPED_TRACE("colour " + std::to_string(roadColour));
    EXPECT_GT(counts.count(roadColour) ? counts.at(roadColour) : 0, 200);
  }
  EXPECT_EQ(counts.count(Red), 0u);
  EXPECT_GT(counts.at(DarkGray), 640 * 300) << "mostly background";
}

}  // namespace
