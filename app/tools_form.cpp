#include "app/tools_form.h"

#include <QEvent>
#include <QFrame>
#include <QPointer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "app/tool_glyphs.h"
#include "engine/lang_window_texts.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/screen_cursor.h"

namespace {

constexpr QSize BuiltInClientSize{104, 138};  // before the layout
constexpr int PaletteTop = 190;               // screen pixels
constexpr int RightMargin = 5;                // between the palette's frame and the screen's right edge

QToolButton* SpeedButton(QWidget* panel, const char* name, ToolGlyph glyph) {
  auto* button = new QToolButton(panel);
  button->setObjectName(name);
  const QPixmap picture = DrawToolGlyph(glyph);
  button->setIcon(QIcon(picture));
  button->setIconSize(picture.size());
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Speed buttons never take the focus from the map.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  // The hint as the window carries it before any language is applied (none for some buttons).
  if (const WindowText* hint = BuiltInWindowTexts().Find(name, TextProperty::Hint))
    button->setToolTip(Cp1250ToQString(hint->Text));
  return button;
}

QRect ToolButtonRect(QSize glyph, int column, int row) {
  const int w = glyph.width() + 14, h = glyph.height() + 8;
  return {column == 1 ? 6 : w + 12, 4 + (row - 1) * (h + 4), w, h};
}

QSize ToolsClientSize(QSize glyph) {
  const int w = glyph.width() + 14, h = glyph.height() + 8;
  return {2 * w + 18, 3 * h + 16};
}

}  // namespace

TToolsForm::TToolsForm(QWidget* owner, ScreenCursor& cursor, const QRect& screenArea)
    : TFloatingWindow(owner, "ToolsForm", BuiltInClientSize), cursor_(cursor), screenArea_(screenArea) {
  // A single border with only the close button, above the other windows.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setCursor(Qt::ArrowCursor);
  // The hints show on pointing also while the main window, not the palette, is active.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  QFont windowFont(QStringLiteral("System"));
  windowFont.setPixelSize(10);
  setFont(windowFont);

  pnlGombok = new QFrame(this);
  pnlGombok->setObjectName("pnlGombok");
  pnlGombok->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlGombok->setLineWidth(1);
  speNagyit = SpeedButton(pnlGombok, "speNagyit", ToolGlyph::ZoomIn);
  speKicsi = SpeedButton(pnlGombok, "speKicsi", ToolGlyph::ZoomOut);
  speUtak = SpeedButton(pnlGombok, "speUtak", ToolGlyph::Route);
  speKozep = SpeedButton(pnlGombok, "speKozep", ToolGlyph::Centre);
  speBeallit = SpeedButton(pnlGombok, "speBeallit", ToolGlyph::Settings);
  speExit = SpeedButton(pnlGombok, "speExit", ToolGlyph::Exit);
  connect(speNagyit, &QToolButton::clicked, this, &TToolsForm::speNagyitClick);
  connect(speKicsi, &QToolButton::clicked, this, &TToolsForm::speKicsiClick);
  connect(speUtak, &QToolButton::clicked, this, &TToolsForm::speUtakClick);
  connect(speKozep, &QToolButton::clicked, this, &TToolsForm::speKozepClick);
  connect(speBeallit, &QToolButton::clicked, this, &TToolsForm::speBeallitClick);
  connect(speExit, &QToolButton::clicked, this, &TToolsForm::speExitClick);
  FormCreate();
}

void TToolsForm::FormCreate() {
  const QSize glyph = speKozep->iconSize();
  const std::pair<QToolButton*, QPoint> cells[] = {{speNagyit, {1, 1}}, {speKicsi, {2, 1}},   {speUtak, {1, 2}},
                                                   {speKozep, {2, 2}},  {speBeallit, {1, 3}}, {speExit, {2, 3}}};
  for (const auto& [button, cell] : cells) button->setGeometry(ToolButtonRect(glyph, cell.x(), cell.y()));
  const QSize client = ToolsClientSize(glyph);
  setFixedSize(client);
  pnlGombok->setGeometry(0, 0, client.width(), client.height());

  // At the right edge of the screen, measured with the size just laid out (the built-in size
  // would put the wider palette past the edge), frame included once the window manager has
  // framed the window; kept on the screen's usable part.
  const QWindow* handle = windowHandle();
  const QSize outer = client.grownBy(handle ? handle->frameMargins() : QMargins());
  const int left = std::max(screenArea_.left(), screenArea_.left() + screenArea_.width() - outer.width() - RightMargin);
  const int lowest = std::max(screenArea_.top(), screenArea_.top() + screenArea_.height() - outer.height());
  move(left, std::clamp(PaletteTop, screenArea_.top(), lowest));
  hiddenAt_.reset();
}

void TToolsForm::FormActivate() {
  cursor_.Set(CursorId::Default);
  if (HideScaleList) HideScaleList();
}

void TToolsForm::speNagyitClick() { RunHidden(Commands.Nagyit, true); }
void TToolsForm::speKicsiClick() { RunHidden(Commands.Kicsinyit, true); }
void TToolsForm::speUtakClick() { RunHidden(Commands.UtModosit, true); }
void TToolsForm::speKozepClick() { RunHidden(Commands.Kozeppont, true); }
void TToolsForm::speBeallitClick() { RunHidden(Commands.Beallitasok, true); }
void TToolsForm::speExitClick() { RunHidden(Commands.Kilepes, false); }

void TToolsForm::RunHidden(const std::function<void()>& command, bool showAgain) {
  hide();
  // Leaving the program frees the palette with the main window's close; nothing of it is
  // touched after its command unless it still exists.
  const QPointer<TToolsForm> self(this);
  struct ShowAgain {
    const QPointer<TToolsForm>& Palette;
    bool Enabled;
    ~ShowAgain() {
      if (Enabled && Palette) Palette->show();
    }
  } again{self, showAgain};
  // A copy: the command may replace the palette's commands.
  const std::function<void()> run = command;
  if (run) run();
}

void TToolsForm::setVisible(bool visible) {
  if (!visible && isVisible())
    hiddenAt_ = pos();
  else if (visible && !isVisible() && hiddenAt_)
    move(*hiddenAt_);
  TFloatingWindow::setVisible(visible);
}

bool TToolsForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return TFloatingWindow::event(event);
}
