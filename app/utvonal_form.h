#pragma once
// The route list window: one line per named place of the route and a total line per leg, in
// five aligned columns (owner-drawn), with the two hidden lists that lead from a line to its
// point. Selecting a line labels that settlement on the map picture in a framed box; the pixels
// under the box are kept in imaMent and put back when the label goes, without redrawing the map.
// Its buttons print the list, open the settlement's information and delete the route.
//
// The lists are a copy of the engine's RouteLists, taken by LoadLists (the route computation's
// result, also after a failed leg, when the offset of 2 between lstEredmeny and lstHKod does
// not hold): every lookup checks its indexes against the list sizes.
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/floating_window.h"
#include "engine/route_lists.h"
#include "platform/win/image_canvas.h"

class TMainForm;
class TTerkep;
class PrintService;
class Canvas;

// The five columns of a route list line (1-based characters 1..26 name, 27..30 kilometres,
// 32..36 time, 38..42 fuel, 44.. road numbers), each placed at a multiple of the width w of "o":
// the kilometres (kilometresWidth wide in the same font) end at 30 w, the others start at 0,
// 31 w, 37 w and 43 w. Pieces past the line's end are empty.
struct RouteLinePiece {
  std::string Text;  // code page 1250
  int X = 0;         // from the line's left edge
};
std::array<RouteLinePiece, 5> RouteLinePieces(const std::string& line, int w, int kilometresWidth);

class TUtvonalForm : public TFloatingWindow {
  Q_OBJECT

 public:
  // owner: the main window, whose map control, redrawing and status-bar buttons it uses.
  explicit TUtvonalForm(QWidget* owner);
  ~TUtvonalForm() override;

  // Takes the route's lists into the three list boxes. A label on the map is forgotten (the
  // map under it has been redrawn).
  void LoadLists(const RouteLists& route);
  // The texts of the three buttons in the map's UiLanguage, unless the first showing gave them
  // already (only on the first activation).
  void FormActivate();
  // Removes the label from the map (also called by the main window before it zooms): any
  // label, point 0's included, so none is left behind on the picture.
  void FormDeactivate();
  void lstEredmenyClick();
  void lstEredmenyDblClick() { btnInfoClick(); }
  void btnInfoClick();
  void btnListaClick();
  void btnUtTorolClick();

  // The point of route list line `line`, through lstHKod and lstKod; none when a list is too
  // short or an entry holds no number.
  std::optional<int16_t> PointOfLine(int line) const;
  // One line of lstEredmeny in its five pieces at (x, y) on canvas, measured in its font.
  void PrintRouteLine(int line, Canvas& canvas, int x, int y) const;

  // The printer (the main window's print dialog); without one the window uses its own.
  PrintService* Printer = nullptr;
  // Opens the information window of a settlement (the map's ShowPlaceInfo); none: nothing.
  std::function<void(int16_t point)> ShowPlaceInfo;

  bool FirstActivation = true;
  int16_t HighlightedPlace = -1;  // global point labelled on the map, -1 for none
  struct LabelBox {
    int16_t X = 0, Y = 0, W = 0, H = 0;  // map picture pixels of the label's text
  } SavedLabel;

  QListWidget* lstEredmeny = nullptr;
  QListWidget* lstKod = nullptr;   // hidden
  QListWidget* lstHKod = nullptr;  // hidden
  QWidget* Panel1 = nullptr;
  QPushButton* btnLista = nullptr;
  QPushButton* btnInfo = nullptr;
  QPushButton* btnUtTorol = nullptr;
  // The map pixels under the label: at least 300 x 60, grown when a label is larger.
  std::unique_ptr<ImageCanvas> imaMent;

 protected:
  // Showing takes the map's current route lists when they differ from the shown ones.
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Enter in lstEredmeny opens the information (lstEredmenyKeyPress); the route button's show.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMainForm* MainForm() const;
  TTerkep* Map() const;
  void HighlightPlace(int16_t point, int16_t previous);
  void DrawLabelBox(Canvas& canvas, const CanvasRect& rect) const;
  // The buttons' captions and hints, once for the window's life (a later language change
  // leaves them).
  void ApplyButtonTexts(int language);
  // The selected line, moved to line 2 when it is a header line; -1 when the list is too short.
  int SelectedPlaceLine();

  // LoadLists with the map's route when it differs from the shown lists.
  void TakeMapRoute();

  // The main window's pnlUtvonal: every route computation shows it, also when this window is
  // open, and its show event brings the new lists in.
  QWidget* routeButton_ = nullptr;
  RouteLists lists_;  // the lines of the three list boxes as code page 1250 bytes
  std::unique_ptr<PrintService> ownPrinter_;
  bool handling_ = false;
  bool captioned_ = false;  // the buttons have their texts
};
