#pragma once
// The place picker: the opener sets SelectedPlace (its current global point, to preselect the
// region) and SelectedName (its current name, whose first 25 characters are the starting
// prefix), runs the dialog modally and reads both back after OK. The dialog opens in the
// all-regions mode positioned at that prefix. OK is refused (the dialog stays open, both fields
// unchanged) while no listed settlement with a point on the map is selected.
// The reading and searching live in PlaceSearch; this class is the widgets around it.
#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/place_search.h"
#include "engine/datafiles/point_types.h"

class MapEngine;
class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;

class THelysegForm : public QDialog {
  Q_OBJECT

 public:
  THelysegForm(const MapEngine& map, const AppServices& services, QWidget* parent = nullptr);
  ~THelysegForm() override;

  GlobalPoint SelectedPlace;  // global point number; 0 for none
  std::string SelectedName;   // code page 1250, the chosen row as listed

  QLabel* lblBeirt;
  QListWidget* lst;
  QScrollBar* scr;
  QListWidget* lstSpeciBetuk;
  QListWidget* lstMasNyelven;
  QLabel* lblRegio;
  QLabel* lblKod;
  QLabel* lblMegye;
  QGroupBox* radMod;
  std::array<QRadioButton*, 3> radModItems;
  QGroupBox* radOrszag;
  std::vector<QRadioButton*> radOrszagItems;  // rebuilt at opening, one per shown region
  QGroupBox* radNyelv;
  std::vector<QRadioButton*> radNyelvItems;
  QLineEdit* edtSzotag;
  QPushButton* btnSzotag;
  QLabel* lblHanySzotag;
  QPushButton* btnOk;
  QPushButton* btnCancel;

  // The handlers the controls run, public so that the opener's tests can drive them as the
  // user would.
  void radOrszagClick(int item);
  void radNyelvClick(int item);
  void radModClick(int item);
  void TypeChar(char ch);  // a character typed in lst (cp1250), Backspace as '\b', Enter as '\r'
  void lstSpeciBetukClick(int row);
  void btnSzotagClick();
  void btnOkClick();
  void ApplyLanguage();

  const PlaceSearch& Search() const { return search_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The controls by group, with the handlers they run.
  void CreateNameList();
  void CreateLetterLists();
  void CreateDetailLabels();
  void CreateModeGroup();
  void CreateRegionGroups();
  void CreateSyllableSearch();
  void CreateButtons();
  // The controls in their places, sized from their fonts (helyseg_layout.cpp).
  void BuildLayout();
  void Open();
  void FillList();
  void RunPrefixSearch();
  void ShowDetails();
  void ListSpecialLetters();
  void ShowPrompt();
  void ScrollAction(int action);
  bool NavigationKey(int key);
  void MoveByOne(int step);  // -1 up, +1 down
  static std::optional<char> TypedChar(const QKeyEvent& key);
  int SelectedRow() const;
  void SelectRow(int row);
  PlaceSearchMode CurrentMode() const { return search_.Mode(); }

  const MapEngine& map_;
  const AppServices& services_;
  PlaceSearch search_;
  std::vector<PlaceRow> rows_;     // per row of lst: settlement, region, language slot
  std::vector<int> regionOfItem_;  // region number of each radOrszag item
  std::string promptText_, msgTooManyHits_, msgNoPlace_;
  QVBoxLayout* layout_ = nullptr;
  QVBoxLayout* orszagLayout_;
  QVBoxLayout* nyelvLayout_;
  QButtonGroup* modGroup_;
  QButtonGroup* orszagGroup_;
  QButtonGroup* nyelvGroup_;
};
