// ZOMA started on the bundled sample data, as a user's first run would start it (the dialogs
// answered by the script, the introduction pages skipped): the map picture is drawn, and its
// roads carry the road-class colours of the settings. The screenshots of the window and of the
// introduction pages are written beside the test log (zoma_start_screenshot.png,
// zoma_intro_screenshot.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <map>

#include "platform/win/canvas_font.h"
#include "tests/app/app_world.h"
#include "tests/fixtures/data_set_copy.h"

namespace fs = std::filesystem;

namespace {

TEST(Screenshot, TheFirstRunOnTheSampleDataDrawsRoadsInTheirClassColours) {
  AppWorld w;
  CopyDataSet(ZOMA_SAMPLE_DATA_DIR, w.Dir.Path());
  w.Dialogs.Add(AcceptDialog());  // the language
  w.Dialogs.Add(AcceptDialog());  // the font
  w.Dialogs.Add([](QDialog& pages) {
    pages.grab().save("zoma_intro_screenshot.png");
    pages.accept();
  });
  TMainForm& form = w.Start();
  ASSERT_TRUE(form.Ready) << "messages: " << w.Messages.Messages.size();
  form.grab().save("zoma_start_screenshot.png");

  const QImage& picture = form.MapControl->Picture.Image();
  const TBeallitas& settings = form.MapControl->Settings;
  const uint32_t background = settings.BackgroundColor;
  std::map<uint32_t, int> pixels;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++pixels[FromQRgb(picture.pixel(x, y))];
  EXPECT_LT(pixels[background], picture.width() * picture.height() * 99 / 100) << "the picture is blank";

  // At the configured scale the automatic visibility shows the national, European and motorway
  // roads (and the roads inside settlements).
  EXPECT_EQ(form.MapControl->ScaleIndex, 2);
  for (const int roadClass : {2, 3, 4}) {
    const uint32_t colour = settings.RoadPen[static_cast<size_t>(roadClass)].Color;
    EXPECT_GT(pixels[colour], 20) << "road class " << roadClass << " colour " << std::hex << colour;
  }
}

}  // namespace
