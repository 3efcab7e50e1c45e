#pragma once
// Room for a caption in the title bar that the window manager draws: the caption in the bold
// application font, with room for the window icon and three title-bar buttons. The window
// manager's own font is not known, so this is an estimate with a margin.
class QString;

int TitleBarWidth(const QString& caption);
