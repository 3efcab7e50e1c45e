#pragma once
// The settlement editor's dialog (unit E_telep), with its fixed Hungarian texts.
#include <functional>
#include <optional>
#include <string>

#include "engine/datafiles/point_types.h"
#include "mapview/maintenance_dialog_frame.h"
#include "mapview/radio_group.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// A settlement's class, postal and area codes, county and administrative centre.
class TfrmTelep : public MaintenanceDialog {
  Q_OBJECT
 public:
  // What the place search hands back for a new centre: its global point, its name as listed
  // and "postal code:county" as the search shows them (code page 1250).
  struct ChosenPlace {
    GlobalPoint Point;
    std::string Name, Info;
  };
  // Runs the place search preset with the current centre's point and name; none on Cancel.
  using ChooseCentre = std::function<std::optional<ChosenPlace>(GlobalPoint, const std::string&)>;

  TfrmTelep(ChooseCentre chooseCentre, QWidget* parent = nullptr);

  QLabel* lblNev;
  RadioGroup radTipus;
  QLineEdit* edtIrany;
  QLineEdit* edtSzam;
  QListWidget* lstMegye;
  QLabel* lblKozp;
  QLabel* lblKozpInfo;
  QPushButton* btnKozp;
  QPushButton* btnNincsKozp;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  int AdminCentrePoint = -1;  // global point of the chosen centre; -1 none; 0 while choosing anew
  GlobalPoint RegionBase;
  bool AdminCentreChanged = false;

  // The labels and button of a settlement without a centre (also ShowAdminCentre's fallback).
  void ShowNoCentre();
  void btnKozpClick();
  void btnNincsKozpClick();

 private:
  ChooseCentre chooseCentre_;
};
