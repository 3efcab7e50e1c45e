#pragma once
// Sizes that the dialogs take from their fonts, so that their texts stay whole in every
// interface language and with any font the desktop gives.
class QString;
class QWidget;

// Room for the caption in the title bar that the window manager draws: the caption in the bold
// application font, with room for the window icon and three title-bar buttons. The window
// manager's own font is not known, so this is an estimate with a margin.
int TitleBarWidth(const QString& caption);

// Width of an edit or list box (its frame and a scroll bar included) that shows names of
// `characters` letters in the widget's font.
int NameFieldWidth(const QWidget& widget, int characters);

class QPushButton;

// Width that a push button needs for its caption (and icon) with the style's margins, without
// the least width that the style gives every captioned button.
int CaptionButtonWidth(const QPushButton& button);
