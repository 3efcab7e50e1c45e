/*
 * Lists the places of the map's current route in fixed-column lines and marks the chosen one on
 * the map picture with a framed label. The map's route lists are taken over when the window or the
 * main window's route button is shown. Choosing a line leads through PointOfLine to a point
 * number, for which HighlightPlace replaces the previous label. imaMent, SavedLabel and
 * HighlightedPlace belong together (the pixels under the label, its rectangle, its point), so the
 * old label must come off before they change. Deactivating the window takes the label off.
 */
#include "app/utvonal_form.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

#include "app/main_form.h"
#include "engine/common.h"
#include "mapview/pen_conversion.h"
#include "mapview/t_terkep.h"
#include "platform/win/canvas_font.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// The starting size in pixels; HighlightPlace replaces the picture by a larger one when a label
// needs more.
constexpr int SavedPictureWidth = 300, SavedPictureHeight = 60;

// substr throws when the start lies past the end, so a short line gives empty pieces instead: a
// line of 20 characters has a first piece and four empty ones.
std::string Piece(const std::string& line, size_t from, size_t count = std::string::npos) {
  return from < line.size() ? line.substr(from, count) : std::string();
}

// The three buttons' captions and hints, per language 0 Romanian, 1 Hungarian, 2 German, 3 Slovak.
struct ButtonTexts {
  const char *Torol, *Lista, *Info, *TorolHint, *ListaHint, *InfoHint;
};
constexpr ButtonTexts Texts[4] = {
    {"Sterge", "Listare", "Informatii", "Reafisarea hărtii fără drumul găsit", "Listarea itinerariului pe imprimantă",
     "Informatii despre localitatea selectată"},
    {"Törlés", "Nyomtatás", "Adatok", "A  térkép útvonal nélkűli újrarajzolása",
     "Az útvonal telepűléseinek kinyomtatása", "A listában szereplô település adatai"},
    {"Löschen", "Drucken", "Datei", "Kartezeichnen ohne Route", "Drucken Routenliste", "Ortinformation"},
    {"Vymaz", "Tlac", "Udaje", "Znovunakreselnie mapy bez trasy", "Tlac usadlosti mapy",
     "Udaje usadlosti vyskytujucich sa v zozname"},
};

// The decimal number in text, a leading blank allowed; none for anything else or a value that
// is no signed 16-bit point number.
std::optional<int> DecimalNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // Empty text or nothing but blanks is no number, not 0.
  if (i == text.size()) return std::nullopt;
  int value = 0;
  // Blanks are skipped only in front: "  12" gives 12, "12 " and "-12" give none.
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Tested after every digit, so value never passes 327679 and a long run of digits cannot
    // overflow the int.
    if (value > 32767) return std::nullopt;
  }
  return value;
}

// The owner drawing of lstEredmeny: the line's rectangle in the list's brush, the five pieces
// at the line's top.
class RouteLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& colours = option.palette;
    painter->fillRect(option.rect, selected ? colours.highlight() : colours.base());
    painter->setPen(selected ? colours.highlightedText().color() : colours.text().color());
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    // Back to code page 1250, where each character is one byte, so that the column numbers of
    // RouteLinePieces count characters also in accented names.
    const std::string line = QStringToCp1250(index.data().toString());
    const int w = metrics.horizontalAdvance(QLatin1Char('o'));
    // Measured here because this piece is aligned by its right end, which depends on the font.
    const int kmWidth = metrics.horizontalAdvance(Cp1250ToQString(Piece(line, 26, 4)));
    for (const RouteLinePiece& piece : RouteLinePieces(line, w, kmWidth))
      painter->drawText(option.rect.left() + piece.X, option.rect.top() + metrics.ascent(),
                        Cp1250ToQString(piece.Text));
  }
  // Depends on the font only, not on the item, as setUniformItemSizes requires. A font 15 pixels
  // high gives lines of 18.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    const QFontMetrics metrics(option.font);
    return {metrics.horizontalAdvance(QLatin1Char('o')) * 60, static_cast<int>(std::nearbyint(1.2 * metrics.height()))};
  }
};

}  // namespace

// Columns are counted in characters of the line but placed in multiples of w, so they stay aligned
// in a proportional font. The second piece ends at 30 * w: with w = 6 and a text 18 wide it starts
// at 162 and ends at 180. Characters 30, 36 and 42 are separators and are not drawn.
std::array<RouteLinePiece, 5> RouteLinePieces(const std::string& line, int w, int kilometresWidth) {
  return {{{Piece(line, 0, 26), 0},
           {Piece(line, 26, 4), 30 * w - kilometresWidth},
           {Piece(line, 31, 5), 31 * w},
           {Piece(line, 37, 5), 37 * w},
           {Piece(line, 43), 43 * w}}};
}

TUtvonalForm::TUtvonalForm(QWidget* owner)
    : TFloatingWindow(owner, "UtvonalForm", {420, 300}),
      imaMent(std::make_unique<ImageCanvas>(SavedPictureWidth, SavedPictureHeight)) {
  // A tool window of the main window stays above it; staying above every window would cover
  // the dialogs opened over the map (the settings dialog's Load button).
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  lstEredmeny = new QListWidget(this);
  lstEredmeny->setObjectName("lstEredmeny");
  QFont font(Cp1250ToQString(CeFontName));
  font.setPointSize(8);
  lstEredmeny->setFont(font);
  lstEredmeny->setUniformItemSizes(true);
  // The list does not take ownership of a delegate; as its child the delegate is freed with it.
  lstEredmeny->setItemDelegate(new RouteLineDelegate(lstEredmeny));
  lstEredmeny->installEventFilter(this);
  layout->addWidget(lstEredmeny);
  // The two code lists are kept out of the layout and hidden; PointOfLine reads lists_, not these
  // widgets.
  lstKod = new QListWidget(this);
  lstKod->setObjectName("lstKod");
  lstKod->hide();
  lstHKod = new QListWidget(this);
  lstHKod->setObjectName("lstHKod");
  lstHKod->hide();

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* buttons = new QHBoxLayout(Panel1);
  btnLista = new QPushButton(Panel1);
  btnLista->setObjectName("btnLista");
  btnInfo = new QPushButton(Panel1);
  btnInfo->setObjectName("btnInfo");
  btnUtTorol = new QPushButton(Panel1);
  btnUtTorol->setObjectName("btnUtTorol");
  for (QPushButton* button : {btnLista, btnInfo, btnUtTorol}) buttons->addWidget(button);
  layout->addWidget(Panel1);

  // The route button's showing is watched so that a new route is taken over also while this window
  // is hidden.
  if (TMainForm* main = MainForm(); main && main->pnlUtvonal) {
    routeButton_ = main->pnlUtvonal;
    routeButton_->installEventFilter(this);
  }

  // A click on another row raises both this signal and itemClicked; the second run redraws the
  // same label. itemClicked is needed for a click on the row that is already current.
  connect(lstEredmeny, &QListWidget::currentRowChanged, this, [this] { lstEredmenyClick(); });
  connect(lstEredmeny, &QListWidget::itemClicked, this, [this] { lstEredmenyClick(); });
  connect(lstEredmeny, &QListWidget::itemDoubleClicked, this, [this] { lstEredmenyDblClick(); });
  connect(btnLista, &QPushButton::clicked, this, &TUtvonalForm::btnListaClick);
  connect(btnInfo, &QPushButton::clicked, this, &TUtvonalForm::btnInfoClick);
  connect(btnUtTorol, &QPushButton::clicked, this, &TUtvonalForm::btnUtTorolClick);
}

TUtvonalForm::~TUtvonalForm() = default;

TMainForm* TUtvonalForm::MainForm() const { return qobject_cast<TMainForm*>(parentWidget()); }

TTerkep* TUtvonalForm::Map() const {
  TMainForm* main = MainForm();
  return main ? main->MapControl : nullptr;
}

// Forgets the highlighted place without restoring its pixels. The signals are blocked so that no
// selection handler runs while the lists are only partly filled.
void TUtvonalForm::LoadLists(const RouteLists& route) {
  lists_ = route;
  HighlightedPlace = -1;
  const QSignalBlocker block(lstEredmeny);
  auto fill = [](QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines) list->addItem(Cp1250ToQString(line));
  };
  fill(lstEredmeny, lists_.Eredmeny);
  fill(lstKod, lists_.Kod);
  fill(lstHKod, lists_.HKod);
}

void TUtvonalForm::TakeMapRoute() {
  const TTerkep* map = Map();
  if (!map) return;
  // An unchanged route is not loaded again, which keeps the selected row and the highlighted
  // place.
  const RouteLists& route = map->Route;
  if (route.Eredmeny != lists_.Eredmeny || route.Kod != lists_.Kod || route.HKod != lists_.HKod ||
      route.Statiszt != lists_.Statiszt)
    LoadLists(route);
}

void TUtvonalForm::showEvent(QShowEvent* event) {
  TFloatingWindow::showEvent(event);
  TakeMapRoute();
  // The captions come with the first activation, but a window manager may show the window
  // without activating it: the buttons must not stand there blank until then. Either way they
  // are set once.
  if (TTerkep* map = Map()) ApplyButtonTexts(map->UiLanguage);
}

void TUtvonalForm::ApplyButtonTexts(int language) {
  if (captioned_) return;
  // Language 4 shares the Hungarian texts. Any other unknown number leaves captioned_ false, so a
  // later call can still set the captions.
  if (language == 4) language = 1;
  if (language < 0 || language > 3) return;
  const ButtonTexts& t = Texts[language];
  btnUtTorol->setText(QString::fromUtf8(t.Torol));
  btnLista->setText(QString::fromUtf8(t.Lista));
  btnInfo->setText(QString::fromUtf8(t.Info));
  btnUtTorol->setToolTip(QString::fromUtf8(t.TorolHint));
  btnLista->setToolTip(QString::fromUtf8(t.ListaHint));
  btnInfo->setToolTip(QString::fromUtf8(t.InfoHint));
  captioned_ = true;
}

void TUtvonalForm::FormActivate() {
  if (!FirstActivation) return;
  if (TTerkep* map = Map()) ApplyButtonTexts(map->UiLanguage);
  FirstActivation = false;
  // Rows 0 and 1 stand for no place, and -1 means no selection; in each case the first place line,
  // row 2, is chosen. The signal is blocked and the handler called directly, so it runs just once.
  if (lstEredmeny->currentRow() < 2 && lstEredmeny->count() > 2) {
    {
      const QSignalBlocker block(lstEredmeny);
      lstEredmeny->setCurrentRow(2);
    }
    lstEredmenyClick();
  }
}

void TUtvonalForm::changeEvent(QEvent* event) {
  TFloatingWindow::changeEvent(event);
  // The same event reports gaining and losing the activation; isActiveWindow tells which.
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow())
    FormActivate();
  else
    FormDeactivate();
}

bool TUtvonalForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched == routeButton_) TakeMapRoute();
  if (watched == lstEredmeny && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btnInfoClick();
      // The key ends here and does not reach the list as well.
      return true;
    }
  }
  return TFloatingWindow::eventFilter(watched, event);
}

// The selected line, moved to row 2 when it lies above the places or nothing is selected; -1 when
// the list has no place line. The move raises no signal, so a caller does not start the click
// handler by it.
int TUtvonalForm::SelectedPlaceLine() {
  if (lstEredmeny->count() < 3) return -1;
  int line = lstEredmeny->currentRow();
  if (line < 2) {
    line = 2;
    const QSignalBlocker block(lstEredmeny);
    lstEredmeny->setCurrentRow(line);
  }
  return line;
}

std::optional<int16_t> TUtvonalForm::PointOfLine(int line) const {
  if (line < 2) return std::nullopt;
  const size_t j = static_cast<size_t>(line - 2);
  if (j >= lists_.HKod.size()) return std::nullopt;
  const std::optional<int> k = DecimalNumber(lists_.HKod[j]);
  if (!k || static_cast<size_t>(*k) >= lists_.Kod.size()) return std::nullopt;
  const std::string& s = lists_.Kod[static_cast<size_t>(*k)];
  const std::optional<int> point = DecimalNumber(!s.empty() && s[0] == '-' ? s.substr(1, 25) : s.substr(0, 25));
  if (!point) return std::nullopt;
  // Fits, since DecimalNumber accepts nothing above 32767.
  return static_cast<int16_t>(*point);
}

void TUtvonalForm::lstEredmenyClick() {
  if (handling_ || lstEredmeny->currentRow() < 0) return;
  const int line = SelectedPlaceLine();
  if (line < 0) return;
  const std::optional<int16_t> point = PointOfLine(line);
  if (!point) return;
  // Keeps a selection signal raised meanwhile from starting a second highlight. HighlightPlace
  // catches its drawing errors, so the flag is cleared again after a failure too.
  handling_ = true;
  HighlightPlace(*point, HighlightedPlace);
  HighlightedPlace = *point;
  handling_ = false;
}

void TUtvonalForm::HighlightPlace(int16_t point, int16_t previous) {
  TTerkep* map = Map();
  if (!map || point < 0 || static_cast<size_t>(point) >= map->Points.size()) return;
  try {
    Canvas& canvas = map->Picture;
    const MapPoint& place = map->Points[static_cast<size_t>(point)];
    const std::string name = place.Name.substr(0, 25);
    const int x = map->ScreenX(place.X), y = map->ScreenY(place.Y);
    // The label fonts are stored in reverse order of class: class 4 takes font 0, class 0 font 4.
    // A higher class keeps the canvas's present font. The font must be set before the text is
    // measured.
    if (place.Class <= 4) canvas.Font = ToCanvasFont(map->Settings.LabelFont[static_cast<size_t>(4 - place.Class)]);
    const int h = canvas.TextHeight("I") + 1;
    const int w = canvas.TextWidth(name) + 1;
    // The text with 3 pixels around it: w = 50 and h = 14 give a rectangle of 56 x 20, the w + 6
    // by h + 6 that is saved and restored.
    const CanvasRect r{x - 3, y - 3, x + w + 3, y + h + 3};
    // The old label goes first: an overlapping new one would otherwise save parts of it as map,
    // and a larger imaMent would lose its pixels.
    if (previous >= 0) {
      const LabelBox& s = SavedLabel;
      canvas.CopyRect({s.X - 3, s.Y - 3, s.X + s.W + 3, s.Y + s.H + 3}, *imaMent, {0, 0, s.W + 6, s.H + 6});
    }
    // A label larger than the kept picture gets a larger one, so its pixels all come back.
    if (w + 6 > imaMent->Width() || h + 6 > imaMent->Height())
      imaMent = std::make_unique<ImageCanvas>(std::max(w + 6, imaMent->Width()), std::max(h + 6, imaMent->Height()));
    // Has to come before DrawLabelBox, while the map's own pixels are still there.
    imaMent->CopyRect({0, 0, w + 6, h + 6}, canvas, r);
    DrawLabelBox(canvas, r);
    SavedLabel = {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
    // DrawLabelBox leaves a clear brush behind; the text needs the solid background again.
    canvas.Brush = {map->Settings.BackgroundColor, CanvasBrushStyle::Solid};
    canvas.TextOut(x, y, name);
    map->update();
  } catch (...) {
    // The map keeps what was drawn so far.
  }
}

void TUtvonalForm::DrawLabelBox(Canvas& canvas, const CanvasRect& rect) const {
  const TTerkep* map = Map();
  const uint32_t background = map ? map->Settings.BackgroundColor & 0x00FFFFFF : 0x00FFFFFF;
  canvas.Brush = {background, CanvasBrushStyle::Solid};
  canvas.FillRect(rect);
  // The frame is the background with all colour bits inverted, so it differs from any background:
  // 0x00FFFF gives 0xFF0000.
  canvas.Pen = {background ^ 0x00FFFFFF, 1, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  // Without the clear brush the rectangles would be filled as well. The two nested outlines make a
  // frame two pixels thick.
  canvas.Brush.Style = CanvasBrushStyle::Clear;
  canvas.Rectangle(rect);
  canvas.Rectangle(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
}

void TUtvonalForm::FormDeactivate() {
  TTerkep* map = Map();
  if (HighlightedPlace >= 0 && map) {
    // Drawing the place over itself saves the pixels under the label afresh at its present
    // position; copying them back then leaves the map without it. A later activation does not
    // bring the label back, only choosing a line does.
    HighlightPlace(HighlightedPlace, HighlightedPlace);
    const LabelBox& s = SavedLabel;
    map->Picture.CopyRect({s.X - 3, s.Y - 3, s.X + s.W + 3, s.Y + s.H + 3}, *imaMent, {0, 0, s.W + 6, s.H + 6});
    map->update();
  }
  HighlightedPlace = -1;
}

void TUtvonalForm::btnInfoClick() {
  const int line = SelectedPlaceLine();
  if (line < 0) return;
  const std::optional<int16_t> point = PointOfLine(line);
  // Nothing happens for a line without a point or while no ShowPlaceInfo is set.
  if (point && ShowPlaceInfo) ShowPlaceInfo(*point);
}

void TUtvonalForm::btnUtTorolClick() {
  TMainForm* main = MainForm();
  TTerkep* map = Map();
  if (!main || !map) return;
  // Cleared before the map changes, so that a deactivation during the steps below copies no old
  // pixels onto the picture.
  HighlightedPlace = -1;
  // CancelRoute: forget the route, end any pick mode, the normal cursor, hide the route windows.
  map->PickMode = 0;
  map->ClearRoute();
  map->Window->SetCursor(CursorShape::Default);
  main->RedrawMapScreen();
}
