#pragma once
// The waypoints dialog: the start, the destination, up to ten intermediate points in route order
// and the route type of the next route. Every place is picked through the place search dialog.
// The opener fills the public fields and controls from a route request (FillWaypointsForm), runs
// the dialog modally and reads them back after OK. OK is refused (a message, the dialog stays
// open with its contents) while two consecutive points of the route are equal or the start or
// destination is missing. The averages button edits the map's live settings.
#include <QDialog>
#include <array>
#include <string>

#include "app/app_services.h"
#include "engine/datafiles/point_types.h"

class MapEngine;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class TUtiPontokForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int MaxWaypoints = 10;

  // FormCreate: the Central European face on the three name controls.
  TUtiPontokForm(MapEngine& map, const AppServices& services, QWidget* parent = nullptr);
  ~TUtiPontokForm() override;

  GlobalPoint StartPoint;  // global point numbers; 0 for none
  GlobalPoint EndPoint;
  int WaypointCount = 0;  // 0..10, always the number of rows of lstPontok
  // Waypoints[k - 1] is intermediate point k, the place of row k - 1 of lstPontok.
  std::array<GlobalPoint, MaxWaypoints> Waypoints{};
  bool OkPressed = false;  // set by OK, cleared by Cancel
  bool Invalid = false;    // the check of the last OK

  QGroupBox* radTipus;
  std::array<QRadioButton*, 3> radTipusItems;  // 0 shortest, 1 fastest, 2 cheapest
  QLabel* Label2;
  QListWidget* lstPontok;
  QPushButton* btnUjPont;
  QPushButton* btnTorolPont;
  QPushButton* btnTorolMind;
  QPushButton* btnFel;
  QPushButton* btnLe;
  QLineEdit* edtKezdoPont;
  QLineEdit* edtVegPont;
  QPushButton* btnUtKezdet;
  QPushButton* btnUtiCel;
  QPushButton* btnAllitas;
  QPushButton* btnOK;
  QPushButton* btnCancel;

  // The handlers the controls run, public so that the opener's tests drive them as the user
  // would.
  void btnUtKezdetClick();
  void btnUtiCelClick();
  void btnUjPontClick();
  void btnTorolPontClick();
  void btnTorolMindClick();
  void btnFelClick();
  void btnLeClick();
  void btnAllitasClick();
  void btnOKClick();
  void btnCancelClick();
  void ApplyLanguage();

  // The selected route type, 0..2 (0 when none is selected).
  int RouteType() const;
  // Appends an intermediate point (name cp1250) as the last row; false, changing nothing, when
  // the list is full or the place has no point. The opener uses it to fill the dialog.
  bool AppendWaypoint(GlobalPoint place, const std::string& name);

  const std::string& MsgMaxPoints() const { return msgMaxPoints_; }
  const std::string& MsgSamePoints() const { return msgSamePoints_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // FormClose: an OK result on an invalid route is refused.
  void done(int result) override;

 private:
  // The controls by group, with the handlers they run, and their layout.
  void CreateRouteTypeGroup();
  void CreateStartControls();
  void CreateWaypointControls();
  void CreateDestinationControls();
  void CreateButtons();
  void BuildLayout();
  void FormActivate();
  // A place search preset to the current point and name; true with both updated on OK.
  bool ChoosePlace(GlobalPoint& point, QLineEdit* edit);
  int SelectedRow() const;
  void SwapWaypoints(int row);  // exchanges rows row and row + 1 with their points
  bool CheckInvalid() const;

  MapEngine& map_;
  const AppServices& services_;
  QButtonGroup* tipusGroup_;
  QVBoxLayout* layout_;
  std::string msgMaxPoints_, msgSamePoints_;
  bool activated_ = false;  // the set-up of this showing has run
};
