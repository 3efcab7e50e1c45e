// The settings dialog's sample map: which settings show in its pixels, which classes hide, and
// that the dialog redraws it from its controls on every change.
#include "app/settings_preview.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>

#include "app/beallitas_form.h"
#include "platform/win/dialog_runner.h"
#include "platform/win/message_service.h"

namespace {

const std::array<std::string, 5> Names = {"Village", "Commune", "SmallTown", "Town", "City"};

// Distinct colours for every drawn thing, so a pixel tells who painted it.
TBeallitas Sample() {
  TBeallitas s;
  s.SetDefaults();
  s.BackgroundColor = 0x00FFFFFF;
  for (size_t i = 0; i < s.RoadPen.size(); ++i) s.RoadPen[i] = PenValue{0x00000010u + static_cast<uint32_t>(i), 1};
  s.RoutePen = PenValue{0x000000FF, 1};
  s.RoadVisible.fill(true);
  s.SettlementVisible.fill(true);
  for (FontValue& f : s.LabelFont) f.Color = 0x0000FF00;
  s.StartFlagColor = 0x00FF0000;
  s.EndFlagColor = 0x00FF00FF;
  s.RouteSettlementNames = false;
  return s;
}

ImageCanvas Draw(const TBeallitas& s) {
  ImageCanvas canvas(SamplePreviewWidth, SamplePreviewHeight);
  DrawSampleMap(canvas, s, Names);
  return canvas;
}

int CountColour(const ImageCanvas& c, const CanvasRect& r, uint32_t colour) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += c.GetPixel(x, y) == colour;
  return n;
}

// A vertex of one road class's polyline that no other figure covers, by RoadPen index.
struct RoadPixel {
  size_t pen;
  int roadClass;  // RoadVisible index
  int x, y;
};
constexpr RoadPixel RoadPixels[] = {{0, 0, 24, 45}, {2, 2, 220, 45}, {3, 3, 230, 227}, {5, 10, 115, 174}};

TEST(SettingsPreview, RoadColourAndVisibilityShowPerClass) {
  for (const RoadPixel& p : RoadPixels) {
    SCOPED_TRACE(p.roadClass);
    TBeallitas s = Sample();
    EXPECT_EQ(Draw(s).GetPixel(p.x, p.y), s.RoadPen[p.pen].Color);
    s.RoadPen[p.pen].Color = 0x00345678;
    EXPECT_EQ(Draw(s).GetPixel(p.x, p.y), 0x00345678u);
    s.RoadVisible[static_cast<size_t>(p.roadClass)] = false;
    EXPECT_EQ(Draw(s).GetPixel(p.x, p.y), s.BackgroundColor);
  }
}

TEST(SettingsPreview, WidthAndBackgroundShow) {
  TBeallitas s = Sample();
  // Two pixels beside the European road's vertex: only a wide pen reaches them.
  EXPECT_EQ(Draw(s).GetPixel(230, 229), 0x00FFFFFFu);
  s.RoadPen[3].Width = 5;
  EXPECT_EQ(Draw(s).GetPixel(230, 229), s.RoadPen[3].Color);
  s.BackgroundColor = 0x00102030;
  const ImageCanvas c = Draw(s);
  EXPECT_EQ(c.GetPixel(5, 240), 0x00102030u);
  EXPECT_EQ(c.GetPixel(0, 0), 0x00102030u);
}

TEST(SettingsPreview, RouteDrawnOverItsRoadEvenWhenTheRoadIsHidden) {
  TBeallitas s = Sample();
  // (57, 170) lies on a dirt road and on the route drawn right after it.
  EXPECT_EQ(Draw(s).GetPixel(57, 170), s.RoutePen.Color);
  s.RoutePen.Color = 0x00ABCDEF;
  s.RoadVisible[0] = false;
  EXPECT_EQ(Draw(s).GetPixel(57, 170), 0x00ABCDEFu);
}

TEST(SettingsPreview, MotorwayNeverShows) {
  TBeallitas s = Sample();
  const QImage before = Draw(s).Image();
  s.RoadPen[4] = PenValue{0x00777777, 9};
  s.RoadVisible[4] = false;
  EXPECT_EQ(Draw(s).Image(), before);
}

TEST(SettingsPreview, HiddenSettlementClassesAreNotDrawnButRouteOnesAreWithNamesAlongTheRoute) {
  TBeallitas s = Sample();
  // Around the village at (10, 10) and the commune at (50, 210), in the label colour.
  const CanvasRect village{4, 4, 60, 30}, commune{44, 204, 120, 230};
  EXPECT_GT(CountColour(Draw(s), village, 0x0000FF00), 0);
  s.SettlementVisible[0] = false;
  s.SettlementVisible[1] = false;
  ImageCanvas c = Draw(s);
  EXPECT_EQ(CountColour(c, village, 0x0000FF00), 0);
  EXPECT_EQ(CountColour(c, commune, 0x0000FF00), 0);
  s.RouteSettlementNames = true;
  c = Draw(s);
  EXPECT_EQ(CountColour(c, village, 0x0000FF00), 0);
  EXPECT_GT(CountColour(c, commune, 0x0000FF00), 0);
}

TEST(SettingsPreview, TransparentLabelsLeaveLaterSymbolsHollow) {
  TBeallitas s = Sample();
  // The village at (70, 125) sits on a European road's vertex, after the first settlement.
  s.TransparentLabels = false;
  EXPECT_EQ(Draw(s).GetPixel(70, 125), s.BackgroundColor);
  s.TransparentLabels = true;
  EXPECT_EQ(Draw(s).GetPixel(70, 125), s.RoadPen[3].Color);
}

// A sample box stands on the map's background colour: the class name in its label font at x 40
// and the class's symbol centred on (20, half the height), its rings filled with the background.
TEST(SettingsPreview, SampleBoxShowsTheClassAsOnTheMap) {
  const FontValue font{"Arial", 10, {}, 0x0000FF00};
  ImageCanvas city(TSampleBox::BoxWidth, TSampleBox::BoxHeight);
  DrawSampleBox(city, 4, 0x00102030, font, "City");
  EXPECT_EQ(city.GetPixel(0, 0), 0x00102030u);
  EXPECT_EQ(city.GetPixel(14, 11), 0x0000FF00u);  // the outer ring, radius 6
  EXPECT_EQ(city.GetPixel(15, 11), 0x00102030u);  // between the rings of radii 6 and 4
  EXPECT_EQ(city.GetPixel(16, 11), 0x0000FF00u);  // radius 4
  EXPECT_EQ(CountColour(city, {0, 0, 40, 22}, 0x0000FF00), CountColour(city, {7, 4, 33, 18}, 0x0000FF00));
  EXPECT_GT(CountColour(city, {40, 0, 166, 22}, 0x0000FF00), 0);  // the name
  ImageCanvas village(TSampleBox::BoxWidth, TSampleBox::BoxHeight);
  DrawSampleBox(village, 0, 0x00102030, font, "");
  EXPECT_EQ(village.GetPixel(18, 11), 0x0000FF00u);  // radius 2 only
  EXPECT_EQ(village.GetPixel(16, 11), 0x00102030u);
}

// In the dialog the five sample boxes follow the background colour and their label fonts, and
// carry the "Click" hint.
TEST(SettingsPreview, DialogSampleBoxesOnTheBackgroundColour) {
  TBeallitas live = Sample();
  live.BackgroundColor = 0x00405060;
  ScriptedDialogRunner runner;
  ScriptedMessageService messages;
  bool ran = false;
  runner.Add([&](QDialog& d) {
    auto& form = dynamic_cast<TBeallitasForm&>(d);
    form.pgcLapok->setCurrentWidget(form.tabHelyseg);
    constexpr std::array<int, 5> outerRadius = {2, 3, 4, 6, 6};  // by SettlementClass
    for (size_t cls = 0; cls < form.SampleBoxes.size(); ++cls) {
      TSampleBox* box = form.SampleBoxes[cls];
      EXPECT_EQ(box->toolTip(), QStringLiteral("Click"));
      const QImage picture = box->grab().toImage();
      EXPECT_EQ(picture.pixelColor(3, 3), QColor(0x60, 0x50, 0x40));
      EXPECT_EQ(picture.pixelColor(20 - outerRadius[cls], box->height() / 2), QColor(0, 0xFF, 0)) << cls;
    }
    form.SetBackgroundColor(0x00FFFF00);
    EXPECT_EQ(form.SampleBoxes[2]->grab().toImage().pixelColor(3, 3), QColor(0, 0xFF, 0xFF));
    ran = true;
  });
  RunSettingsDialog(runner, messages, live, BeallitasMode::Full, 1, ',', {});
  EXPECT_TRUE(ran);
}

TEST(SettingsPreview, DialogRedrawsFromItsControls) {
  TBeallitas live = Sample();
  ScriptedDialogRunner runner;
  ScriptedMessageService messages;
  bool ran = false;
  runner.Add([&](QDialog& d) {
    auto& form = dynamic_cast<TBeallitasForm&>(d);
    ASSERT_NE(form.imaTeszt, nullptr);
    EXPECT_EQ(form.imaTeszt->Picture().GetPixel(230, 227), live.RoadPen[3].Color);
    form.RoadChecks[3]->setChecked(false);  // not yet in the working copy: the preview follows the box
    EXPECT_EQ(form.imaTeszt->Picture().GetPixel(230, 227), live.BackgroundColor);
    EXPECT_EQ(form.imaTeszt->ClassNames()[2], "Kisv\xE1ros");  // code page 1250, never UTF-8 bytes
    ran = true;
  });
  RunSettingsDialog(runner, messages, live, BeallitasMode::Full, 1, ',', {});
  EXPECT_TRUE(ran);
}

}  // namespace
