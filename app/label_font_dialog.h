#pragma once
// The label font choice of the settings dialog: face, size and style from the Qt font dialog
// (underline and strike-out among its effects), the colour from the 16 standard colours.
#include <QFont>
#include <functional>
#include <optional>

#include "engine/font_value.h"

class QWidget;

// The chosen font on OK, none when cancelled. Tests plug in a scripted chooser.
using LabelFontChooser = std::function<std::optional<FontValue>(QWidget* parent, const FontValue& current)>;

// font as the Qt font: its face (code page 1250) resolved through the program's font
// substitutions, its size kept within 1..TBeallitas::MaxLabelFontSize points.
QFont LabelQFont(const FontValue& font);
// The dialog preset to current (FontDialogPreset) and to its colour's nearest standard colour.
// OK on the preset face gives current's own face name back; sizes come back within
// 1..TBeallitas::MaxLabelFontSize.
std::optional<FontValue> ChooseLabelFontWithDialog(QWidget* parent, const FontValue& current);
