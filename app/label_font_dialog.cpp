#include "app/label_font_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "app/app_services.h"
#include "engine/t_beallitas.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// The 16 standard colours (0x00BBGGRR) in the order of the platform's colour list.
constexpr std::array<uint32_t, 16> StandardColors = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                                     0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                     0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// The lowest byte is red: 0x000080 gives QColor(128, 0, 0), a dark red.
QColor ToColor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int ClampSize(int points) { return std::clamp(points, 1, TBeallitas::MaxLabelFontSize); }

// The standard colour nearest to colour (sum of the channel distances); the first on a tie.
size_t NearestStandard(uint32_t colour) {
  size_t best = 0;
  // Above any possible distance, which is at most 3 * 255 = 765, so the first colour is always
  // taken. For 0x0000F0, 0x000080 is 112 away and 0x0000FF only 15, so index 9 wins.
  int bestDistance = 1 << 30;
  for (size_t i = 0; i < StandardColors.size(); ++i) {
    int distance = 0;
    for (int shift : {0, 8, 16})
      distance +=
          std::abs(static_cast<int>((colour >> shift) & 0xFF) - static_cast<int>((StandardColors[i] >> shift) & 0xFF));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace

QFont LabelQFont(const FontValue& font) {
  QFont result(Cp1250ToQString(font.Name));
  result.setPointSize(ClampSize(font.Size));
  result.setBold(font.Style.Bold);
  result.setItalic(font.Style.Italic);
  result.setUnderline(font.Style.Underline);
  result.setStrikeOut(font.Style.StrikeOut);
  return result;
}

std::optional<FontValue> ChooseLabelFontWithDialog(QWidget* parent, const FontValue& current) {
  const QFont preset = FontDialogPreset(LabelQFont(current));
  QDialog dialog(parent);
  auto* layout = new QVBoxLayout(&dialog);
  // The font dialog embedded as a page of ours, so the colour choice sits beside it.
  auto* fonts = new QFontDialog(preset, &dialog);
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts->setWindowFlags(Qt::Widget);
  // Esc in the font page would close only the page and leave an empty dialog: it ends ours.
  QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);
  QObject::connect(fonts, &QDialog::accepted, &dialog, &QDialog::accept);
  layout->addWidget(fonts);
  auto* colourRow = new QHBoxLayout;
  layout->addLayout(colourRow);
  auto* colours = new QComboBox(&dialog);
  for (uint32_t c : StandardColors) {
    QPixmap swatch(32, 14);
    swatch.fill(ToColor(c));
    colours->addItem(QIcon(swatch), QString());
  }
  colours->setIconSize(QSize(32, 14));
  colours->setCurrentIndex(static_cast<int>(NearestStandard(current.Color & 0x00FFFFFFu)));
  colourRow->addWidget(colours);
  colourRow->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.setWindowTitle(fonts->windowTitle());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  const QFont chosen = fonts->currentFont();
  FontValue result;
  result.Name = QStringToCp1250(chosen.family() == preset.family() ? Cp1250ToQString(current.Name) : chosen.family());
  // A size given in pixels only has no point size: the old one is kept.
  result.Size = ClampSize(chosen.pointSize() > 0 ? chosen.pointSize() : current.Size);
  result.Style = FontStyleSet{.Bold = chosen.bold(),
                              .Italic = chosen.italic(),
                              .Underline = chosen.underline(),
                              .StrikeOut = chosen.strikeOut()};
  const int colour = colours->currentIndex();
  result.Color = colour >= 0 ? StandardColors[static_cast<size_t>(colour)] : current.Color;
  return result;
}
