#pragma once
// Sizes that the dialogs take from their fonts, so that their texts stay whole in every
// interface language and with any font the desktop gives.
class QString;
class QWidget;

#include "platform/win/title_bar_width.h"  // IWYU pragma: export

// Width of an edit or list box (its frame and a scroll bar included) that shows names of
// `characters` letters in the widget's font.
int NameFieldWidth(const QWidget& widget, int characters);

class QPushButton;

// Width that a push button needs for its caption (and icon) with the style's margins, without
// the least width that the style gives every captioned button.
int CaptionButtonWidth(const QPushButton& button);
