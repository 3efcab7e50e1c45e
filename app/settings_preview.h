#pragma once
// The settings dialog's live preview: a fixed hand-made miniature map (roads of every class but
// Motorway, a route along some of them, twelve settlements and the three route flags) drawn with
// a working copy of the settings, so every edit shows at once.
#include <QLabel>
#include <array>
#include <string>

#include "app/color_grid.h"
#include "engine/t_beallitas.h"
#include "platform/win/image_canvas.h"

// The preview picture's size in pixels.
inline constexpr int SamplePreviewWidth = 243;
inline constexpr int SamplePreviewHeight = 247;

// Road class code of the route's pen in DrawSampleRoad.
inline constexpr int SampleRoutePen = 100;

// The whole sample map onto canvas: background fill, 28 polylines, the settlements (class names
// in code page 1250, by SettlementClass 0..4) and the flags.
void DrawSampleMap(Canvas& canvas, const TBeallitas& settings, const std::array<std::string, 5>& classNames);

// A settlement class's sample box onto canvas (its whole clip rectangle): the background
// colour, the class name (code page 1250) in the label font and the class's symbol before it.
void DrawSampleBox(Canvas& canvas, int settlementClass, uint32_t background, const FontValue& font,
                   const std::string& name);

// The sample box of one settlement class, as it stands on the map: a click (or Space, Enter)
// chooses the class's label font.
class TSampleBox : public TClickBox {
  Q_OBJECT

 public:
  static constexpr int BoxWidth = 166;  // pixels
  static constexpr int BoxHeight = 22;
  TSampleBox(int settlementClass, QWidget* parent);
  void SetBackground(uint32_t colour);
  void SetLabelFont(const FontValue& font);
  // Code page 1250.
  void SetName(const std::string& name);
  uint32_t Background() const { return background_; }
  const FontValue& LabelFont() const { return font_; }
  const std::string& Name() const { return name_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int settlementClass_;
  uint32_t background_ = 0x00FFFFFF;
  FontValue font_;
  std::string name_;
};

// The preview widget: holds the picture and shows it; Redraw draws it anew.
class TSettingsPreview : public QLabel {
 public:
  explicit TSettingsPreview(QWidget* parent = nullptr);
  void Redraw(const TBeallitas& settings, const std::array<std::string, 5>& classNames);
  const ImageCanvas& Picture() const { return canvas_; }
  // The class names of the last drawing, in code page 1250.
  const std::array<std::string, 5>& ClassNames() const { return classNames_; }

 private:
  ImageCanvas canvas_;
  std::array<std::string, 5> classNames_;
};
