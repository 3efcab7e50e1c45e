#pragma once
// The settings dialog's live preview: a fixed hand-made miniature map (roads of every class but
// Motorway, a route along some of them, twelve settlements and the three route flags) drawn with
// a working copy of the settings, so every edit shows at once.
#include <QLabel>
#include <array>
#include <string>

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
