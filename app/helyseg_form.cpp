#include "app/helyseg_form.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialog_sizing.h"
#include "engine/ce_text.h"
#include "engine/common.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/map_engine.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// The dialog's texts per user-interface language 0 Romanian, 1 Hungarian, 2 German, 3 Slovak
// (UTF-8 here; the widgets take them as Unicode, the message boxes as code page 1250).
struct HelysegTexts {
  const char* Caption;
  const char* Ok;
  const char* Cancel;
  const char* Prompt;
  const char* ModCaption;
  const char* OrszagCaption;
  const char* NyelvCaption;
  // In the order of the mode buttons, whose ids 0 to 2 are cast to PlaceSearchMode.
  const char* ModItems[3];
  const char* SzotagButton;
  const char* SzotagHint;
  const char* NoPlace;
  const char* TooManyBefore;  // first line: before N, after N
  const char* TooManyAfter;
  const char* ListBefore;  // second line: before N, after N
  const char* ListAfter;
};

// Filled by position: a new field needs its text at the same place in all four rows, and the rows
// stay in language order because ApplyLanguage indexes them.
const HelysegTexts Texts[4] = {
    {"Localitate",
     "Accept",
     "Renunt",
     "Selectie nume",
     " Tip selectie",
     " Regiunea ",
     " Limba ",
     {"Pe regiuni", " Toate ", " Silabă"},
     " Caută ",
     " Apăsati după ce ati introdus silaba căutată",
     "Nu există nici o localitate!",
     "Segmentul cerut apare în mai mult de ",
     " denumiri.",
     "Lista contine numai primele ",
     "."},
    {"Helység",
     "Elfogadom",
     "Mégsem",
     "Kiválasztás név szerint",
     " Kiválasztás tipusa ",
     " Régió ",
     " Nyelv ",
     {"Régiónként", " Összes ", " Szótag "},
     " Keres ",
     " A szótag beírása után kattinston erre",
     "Nincs ilyen helység!",
     "A kért szótag több mint ",
     " településnévben elôfordul.",
     "A lista csak az elsô ",
     "-t tartalmazza."},
    {"Ort",
     "OK",
     "Abbrechen",
     "Auswahl-Ort",
     " Auswahl-Typ",
     " Region ",
     " Sprache ",
     {"Regional", " Gesamt ", " Wort "},
     " Suche ",
     " Nach angabe des Wortes klicken Sie da",
     "Keine Ortschaft gefunden!",
     "Gesuchtes Wort kommt in mehr als ",
     " Ortschaftsnamen vor.",
     "Die Liste beinhaltet die ersten ",
     "."},
    {"Miesto",
     "Prijem",
     "Nie",
     "Vyber podla mien",
     " Typ vyberu",
     " Regióny",
     " Jazyk",
     {"Podla regiónov", " Celkom", " Slovo"},
     " Hlada",
     " Po napísaní slova klepnite na",
     "Neexistuje takéto miesto!",
     "Vybrané slovo sa vyskytuje vo viac ako ",
     " menách usadlostí.",
     "Zoznam obsahuje len prvych ",
     "."},
};

// The list takes typed letters, so it asks for the input method: letters composed from a dead
// key (Slovak ó ď ĺ ŕ) arrive through it. A plain list box asks only while it has an editor open.
class TypedList : public QListWidget {
 public:
  using QListWidget::QListWidget;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    return query == Qt::ImEnabled ? QVariant(isEnabled()) : QListWidget::inputMethodQuery(query);
  }
};

}  // namespace

THelysegForm::THelysegForm(const MapEngine& map, const AppServices& services, QWidget* parent)
    : QDialog(parent), map_(map), services_(services), search_(map, services.ProgramDir) {
  setObjectName("HelysegForm");
  // Created in the order of the focus chain.
  CreateNameList();
  CreateLetterLists();
  CreateDetailLabels();
  CreateModeGroup();
  CreateRegionGroups();
  CreateSyllableSearch();
  CreateButtons();

  // Every control but the scroll bar shows the Central European face.
  const QString face = Cp1250ToQString(CeFontName);
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child == scr) continue;
    QFont font = child->font();
    font.setFamily(face);
    child->setFont(font);
  }
  BuildLayout();
  ApplyLanguage();
}

// done closes the indexes when the dialog ends; this covers a dialog destroyed without passing
// through it.
THelysegForm::~THelysegForm() { search_.CloseAll(); }

// The prompt (or the typed prefix) over the list of names, which takes the typed letters, and the
// scroll bar that moves the window of names through the whole index.
void THelysegForm::CreateNameList() {
  lblBeirt = new QLabel(this);
  lblBeirt->setObjectName("lblBeirt");
  lst = new TypedList(this);
  lst->setObjectName("lst");
  lst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lst->installEventFilter(this);
  lst->setAttribute(Qt::WA_InputMethodEnabled);
  scr = new QScrollBar(Qt::Vertical, this);
  scr->setObjectName("scr");
  scr->setSingleStep(1);
  scr->setPageStep(PlaceSearch::HalfWindow);

  connect(lst, &QListWidget::currentRowChanged, this, [this](int) { ShowDetails(); });
  // A click selects a name without a key: the scroll position follows it, so the bar and the
  // page keys go on from the name the user sees.
  connect(lst, &QListWidget::itemPressed, this, [this](QListWidgetItem*) {
    const int row = SelectedRow();
    if (row >= 0 && CurrentMode() != PlaceSearchMode::Syllable)
      scr->setValue(static_cast<int>(search_.PositionOf(rows_[static_cast<size_t>(row)])));
  });
  connect(lst, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { btnOkClick(); });
  connect(scr, &QScrollBar::actionTriggered, this, &THelysegForm::ScrollAction);
  connect(scr, &QScrollBar::sliderReleased, this, [this] {
    FillList();
    ShowDetails();
  });
}

// The accented letters to click instead of typing, and the selected place's names in its
// region's other languages.
void THelysegForm::CreateLetterLists() {
  lstSpeciBetuk = new QListWidget(this);
  lstSpeciBetuk->setObjectName("lstSpeciBetuk");
  lstSpeciBetuk->setFlow(QListView::LeftToRight);
  lstSpeciBetuk->setWrapping(true);
  lstMasNyelven = new QListWidget(this);
  lstMasNyelven->setObjectName("lstMasNyelven");

  connect(lstSpeciBetuk, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lstSpeciBetukClick(lstSpeciBetuk->row(item)); });
}

// The selected place's region, postal code and county.
void THelysegForm::CreateDetailLabels() {
  lblRegio = new QLabel(this);
  lblRegio->setObjectName("lblRegio");
  lblKod = new QLabel(this);
  lblKod->setObjectName("lblKod");
  lblMegye = new QLabel(this);
  lblMegye->setObjectName("lblMegye");
}

// The three search modes: by region, all regions, syllable.
void THelysegForm::CreateModeGroup() {
  radMod = new QGroupBox(this);
  radMod->setObjectName("radMod");
  auto* modLayout = new QVBoxLayout(radMod);
  modGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* item = new QRadioButton(radMod);
    item->setObjectName(QStringLiteral("radMod%1").arg(i));
    modLayout->addWidget(item);
    modGroup_->addButton(item, i);
    radModItems[static_cast<size_t>(i)] = item;
  }
  radModItems[0]->setChecked(true);
  connect(modGroup_, &QButtonGroup::idClicked, this, &THelysegForm::radModClick);
}

// The region and language of the region mode; their items are made at each opening.
void THelysegForm::CreateRegionGroups() {
  radOrszag = new QGroupBox(this);
  radOrszag->setObjectName("radOrszag");
  orszagLayout_ = new QVBoxLayout(radOrszag);
  orszagGroup_ = new QButtonGroup(this);
  connect(orszagGroup_, &QButtonGroup::idClicked, this, &THelysegForm::radOrszagClick);
  radNyelv = new QGroupBox(this);
  radNyelv->setObjectName("radNyelv");
  nyelvLayout_ = new QVBoxLayout(radNyelv);
  nyelvGroup_ = new QButtonGroup(this);
  connect(nyelvGroup_, &QButtonGroup::idClicked, this, &THelysegForm::radNyelvClick);
}

// The syllable mode's edit, its search button and the number of hits.
void THelysegForm::CreateSyllableSearch() {
  edtSzotag = new QLineEdit(this);
  edtSzotag->setObjectName("edtSzotag");
  connect(edtSzotag, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The edit shows what is searched for: the text as the search reads it (the program's own
    // upper case, where Qt's would turn ß into SS).
    const QString searched = Cp1250ToQString(PlaceSearch::SearchText(QStringToCp1250(text)));
    if (searched != text) {
      const int caret = edtSzotag->cursorPosition();
      edtSzotag->setText(searched);
      edtSzotag->setCursorPosition(caret);
      return;
    }
    search_.SetPrefix(QStringToCp1250(text));
  });
  btnSzotag = new QPushButton(this);
  btnSzotag->setObjectName("btnSzotag");
  connect(btnSzotag, &QPushButton::clicked, this, &THelysegForm::btnSzotagClick);
  lblHanySzotag = new QLabel(this);
  lblHanySzotag->setObjectName("lblHanySzotag");
}

void THelysegForm::CreateButtons() {
  btnOk = new QPushButton(this);
  btnOk->setObjectName("btnOk");
  btnOk->setAutoDefault(false);
  connect(btnOk, &QPushButton::clicked, this, &THelysegForm::btnOkClick);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setAutoDefault(false);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void THelysegForm::ApplyLanguage() {
  int language = map_.UiLanguage == 4 ? 1 : map_.UiLanguage;
  if (language < 0 || language > 3) return;
  const HelysegTexts& t = Texts[language];
  setWindowTitle(QString::fromUtf8(t.Caption));
  layout_->addStrut(TitleBarWidth(windowTitle()));
  btnOk->setText(QString::fromUtf8(t.Ok));
  btnCancel->setText(QString::fromUtf8(t.Cancel));
  promptText_ = Utf8ToCp1250(t.Prompt);
  radMod->setTitle(QString::fromUtf8(t.ModCaption));
  radOrszag->setTitle(QString::fromUtf8(t.OrszagCaption));
  radNyelv->setTitle(QString::fromUtf8(t.NyelvCaption));
  for (size_t i = 0; i < 3; ++i) radModItems[i]->setText(QString::fromUtf8(t.ModItems[i]));
  btnSzotag->setText(QString::fromUtf8(t.SzotagButton));
  btnSzotag->setToolTip(QString::fromUtf8(t.SzotagHint));
  msgNoPlace_ = Utf8ToCp1250(t.NoPlace);
  const std::string n = std::to_string(PlaceSearch::HitLimit);
  msgTooManyHits_ = Utf8ToCp1250(t.TooManyBefore) + n + Utf8ToCp1250(t.TooManyAfter) + "\r\n" +
                    Utf8ToCp1250(t.ListBefore) + n + Utf8ToCp1250(t.ListAfter);
}

void THelysegForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Open();
}

void THelysegForm::Open() {
  for (QRadioButton* item : radOrszagItems) {
    orszagGroup_->removeButton(item);
    delete item;
  }
  radOrszagItems.clear();
  regionOfItem_.clear();

  int remembered = map_.RegionOfPoint(SelectedPlace);
  const int r0 = remembered;
  for (int r = 1; r <= RegionCount; ++r) {
    if (!map_.Region(r).Shown) continue;
    auto* item = new QRadioButton(Cp1250ToQString(map_.Region(r).Name), radOrszag);
    item->setObjectName(QStringLiteral("radOrszag%1").arg(radOrszagItems.size()));
    orszagLayout_->addWidget(item);
    orszagGroup_->addButton(item, static_cast<int>(radOrszagItems.size()));
    radOrszagItems.push_back(item);
    regionOfItem_.push_back(r);
    if (r == r0) remembered = static_cast<int>(radOrszagItems.size());
  }
  if (!radOrszagItems.empty()) {
    const int item = std::clamp(remembered - 1, 0, static_cast<int>(radOrszagItems.size()) - 1);
    radOrszagItems[static_cast<size_t>(item)]->setChecked(true);
    radOrszagClick(item);
  }

  ApplyLanguage();
  lblBeirt->setText(Cp1250ToQString(promptText_));
  search_.SetPrefix(SelectedName);
  if (search_.Prefix().empty()) search_.SetPrefix(map_.CentreName);
  search_.OpenAllIndexes();
  radModItems[1]->setChecked(true);
  radModClick(1);
  search_.ClearPrefix();
}

// accept and reject both end here, so OK, Cancel and Esc all close the indexes.
void THelysegForm::done(int result) {
  search_.CloseAll();
  QDialog::done(result);
}

// Selects the region in the search and rebuilds the language buttons for it. It runs inside a
// click of a region button and deletes only language buttons, so the sender survives.
void THelysegForm::radOrszagClick(int item) {
  if (item < 0 || item >= static_cast<int>(regionOfItem_.size())) return;
  const int region = regionOfItem_[static_cast<size_t>(item)];
  search_.SelectRegion(region);
  for (QRadioButton* button : radNyelvItems) {
    nyelvGroup_->removeButton(button);
    delete button;
  }
  radNyelvItems.clear();
  const TOrszag& r = map_.Region(region);
  // Bounded by the array as well, so a larger LanguageCount cannot read past Languages.
  const int languages = std::min<int>(r.LanguageCount, static_cast<int>(r.Languages.size()));
  for (int k = 1; k <= languages; ++k) {
    auto* button = new QRadioButton(Cp1250ToQString(r.Language(k).Name), radNyelv);
    button->setObjectName(QStringLiteral("radNyelv%1").arg(k - 1));
    nyelvLayout_->addWidget(button);
    nyelvGroup_->addButton(button, k - 1);
    radNyelvItems.push_back(button);
  }
  if (!radNyelvItems.empty()) {
    // CurrentLanguage counts from 1 and the buttons from 0: 2 of 3 languages gives button 1, and 0
    // is raised to the first button. The test above keeps the clamp's upper bound from being -1.
    const int selected = std::clamp(static_cast<int>(r.CurrentLanguage) - 1, 0, languages - 1);
    radNyelvItems[static_cast<size_t>(selected)]->setChecked(true);
    radNyelvClick(selected);
  }
  lst->setFocus();
}

void THelysegForm::radNyelvClick(int item) {
  // The search counts languages from 1. If the language cannot be selected, the list and the
  // scroll bar stay as they were.
  if (!search_.SelectLanguage(item + 1)) return;
  // Range and position are set before FillList, which loads the window from the bar's position.
  scr->setMaximum(static_cast<int>(search_.Count()));
  scr->setPageStep(PlaceSearch::HalfWindow);
  scr->setValue(0);
  FillList();
  ShowDetails();
  ListSpecialLetters();
  lst->setFocus();
}

// Switches between region (0), all-regions (1) and syllable (2) mode: shows the controls of that
// mode, resets the scroll bar and refills the list. A prefix typed before is kept and searched for
// again in the new mode.
void THelysegForm::radModClick(int item) {
  // The clamp makes sure the cast gives one of the three modes.
  const auto mode = static_cast<PlaceSearchMode>(std::clamp(item, 0, 2));
  const bool regionMode = mode == PlaceSearchMode::Region;
  const bool syllableMode = mode == PlaceSearchMode::Syllable;
  radOrszag->setVisible(regionMode);
  radNyelv->setVisible(regionMode);
  lblBeirt->setVisible(!syllableMode);
  scr->setVisible(!syllableMode);
  edtSzotag->setVisible(syllableMode);
  btnSzotag->setVisible(syllableMode);
  lblHanySzotag->setVisible(syllableMode);

  // Comes before Count() and SpecialLetters() are asked, so that both answer for the new mode.
  search_.SetMode(mode);
  if (regionMode) {
    // checkedId() is -1 when the region has no language buttons; 0 is passed then.
    radNyelvClick(std::max(0, nyelvGroup_->checkedId()));
  } else {
    scr->setMaximum(static_cast<int>(search_.Count()));
    scr->setPageStep(PlaceSearch::HalfWindow);
    scr->setValue(0);
    ListSpecialLetters();
    if (syllableMode) {
      // Syllable mode starts with an empty list, filled only by btnSzotagClick.
      lst->clear();
      rows_.clear();
      lstMasNyelven->clear();
    }
  }
  // This and the prefix search return at once in syllable mode, so the list just cleared stays
  // empty.
  FillList();
  RunPrefixSearch();
  if (syllableMode)
    edtSzotag->setFocus();
  else
    lst->setFocus();
}

void THelysegForm::FillList() {
  if (CurrentMode() == PlaceSearchMode::Syllable) return;
  const PlaceWindow window = search_.Window(static_cast<size_t>(scr->sliderPosition()));
  rows_ = window.Rows;
  const QSignalBlocker block(lst);
  lst->clear();
  for (const PlaceRow& row : rows_) lst->addItem(Cp1250ToQString(row.Name));
  if (!rows_.empty()) lst->setCurrentRow(window.Selected);
}

void THelysegForm::RunPrefixSearch() {
  if (CurrentMode() == PlaceSearchMode::Syllable || search_.Prefix().empty()) return;
  const auto position = search_.SearchPrefix();
  if (!position) return;  // a failed read leaves the list as it was
  scr->setValue(static_cast<int>(*position));
  FillList();
  ShowDetails();
}

int THelysegForm::SelectedRow() const {
  const int row = lst->currentRow();
  // Checked against rows_ and not the list's count, so a result of 0 or more can index rows_ even
  // while the two are being refilled.
  return row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
}

void THelysegForm::SelectRow(int row) {
  if (row >= 0 && row < lst->count()) lst->setCurrentRow(row);
}

void THelysegForm::ShowDetails() {
  const int row = SelectedRow();
  // Without a selected row the details shown last stay.
  if (row < 0) return;
  const PlaceDetails details = search_.Details(rows_[static_cast<size_t>(row)]);
  lblRegio->setText(Cp1250ToQString(details.RegionName));
  // The postal code is in the DOS code page, unlike the other texts, and is converted first.
  lblKod->setText(Cp1250ToQString(DosToWinText(details.PostalCode)));
  lblMegye->setText(Cp1250ToQString(details.CountyCode));
  lstMasNyelven->clear();
  for (const std::string& line : details.OtherNames) lstMasNyelven->addItem(Cp1250ToQString(line));
}

void THelysegForm::ListSpecialLetters() {
  lstSpeciBetuk->clear();
  for (const char letter : search_.SpecialLetters()) lstSpeciBetuk->addItem(Cp1250ToQString(std::string(1, letter)));
}

void THelysegForm::ShowPrompt() { lblBeirt->setText(Cp1250ToQString(promptText_)); }

void THelysegForm::TypeChar(char ch) {
  if (lst->count() == 0) return;
  if (ch == '\r') {
    btnOkClick();
    return;
  }
  if (ch != '\b' && !search_.AcceptsTypedChar(ch)) return;
  if (ch == '\b') {
    if (search_.Prefix().size() <= 1) {
      search_.ClearPrefix();
      edtSzotag->clear();
      ShowPrompt();
      return;
    }
    search_.RemoveLastLetter();
  } else {
    search_.AddToPrefix(ch);
  }
  if (CurrentMode() == PlaceSearchMode::Syllable) {
    edtSzotag->setText(Cp1250ToQString(search_.Prefix()));
  } else {
    RunPrefixSearch();
    lblBeirt->setText(Cp1250ToQString(search_.Prefix()));
  }
  ShowDetails();
}

void THelysegForm::lstSpeciBetukClick(int row) {
  if (row < 0 || row >= lstSpeciBetuk->count()) return;
  const std::string letter = QStringToCp1250(lstSpeciBetuk->item(row)->text());
  if (letter.empty()) return;
  search_.AddToPrefix(letter[0]);
  if (CurrentMode() == PlaceSearchMode::Syllable) {
    edtSzotag->setText(Cp1250ToQString(search_.Prefix()));
    edtSzotag->setFocus();
    edtSzotag->setCursorPosition(static_cast<int>(edtSzotag->text().size()));
  } else {
    RunPrefixSearch();
    lblBeirt->setText(Cp1250ToQString(search_.Prefix()));
    lst->setFocus();
  }
}

void THelysegForm::btnSzotagClick() {
  const std::string syllable = QStringToCp1250(edtSzotag->text());
  if (syllable.empty()) return;
  if (services_.Cursor) services_.Cursor->Set(CursorId::HourGlass);
  {
    const QSignalBlocker block(lst);
    lst->clear();
  }
  rows_.clear();
  const SyllableHits hits = search_.SearchSyllable(syllable);
  rows_ = hits.Rows;
  {
    const QSignalBlocker block(lst);
    for (const PlaceRow& row : rows_) lst->addItem(Cp1250ToQString(row.Name));
  }
  if (hits.TooMany && services_.Messages) services_.Messages->ShowMessage(MessageKind::Information, msgTooManyHits_);
  if (services_.Cursor) services_.Cursor->Set(CursorId::Default);
  lblHanySzotag->setText(QString::number(rows_.size()));
  if (!rows_.empty()) {
    {
      const QSignalBlocker block(lst);
      lst->setCurrentRow(0);
    }
    ShowDetails();
  } else if (services_.Messages) {
    services_.Messages->ShowMessage(MessageKind::Information, msgNoPlace_);
  }
}

// Takes over the selected name and closes the dialog. SelectedPlace and SelectedName change only
// when a map point was found, so Cancel leaves the earlier choice.
void THelysegForm::btnOkClick() {
  const int row = SelectedRow();
  if (row < 0) return;  // nothing to choose: the dialog stays open
  const PlaceRow& chosen = rows_[static_cast<size_t>(row)];
  // Asked before accept(), which closes the indexes through done.
  const auto point = search_.PointOf(chosen);
  if (!point) return;  // a settlement without a map point cannot be chosen
  SelectedPlace = *point;
  SelectedName = chosen.Name;
  accept();
}

// Answers the bar's arrows and page areas. An arrow moves the selection inside the window, or
// refills the window when the selection is already on its edge row; a page action always refills.
void THelysegForm::ScrollAction(int action) {
  if (CurrentMode() == PlaceSearchMode::Syllable) return;
  const int p = scr->sliderPosition();
  const int last = lst->count() - 1;
  const int row = lst->currentRow();
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      if (row == 0 && p != 0)
        FillList();
      else if (row > 0)
        SelectRow(row - 1);
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      if (row == last && p != scr->maximum())
        FillList();
      else if (row != last && p != scr->maximum() - PlaceSearch::HalfWindow)
        SelectRow(row + 1);
      break;
    case QAbstractSlider::SliderPageStepSub:
    case QAbstractSlider::SliderPageStepAdd: FillList(); break;
    // Drags end here, and sliderReleased loads the list for them.
    default: return;
  }
  ShowDetails();
}

// Up and Down select the listed name before or after the selected one, whatever the scroll
// position says (a click or the list's own keys may have moved the selection alone), and put the
// scroll position on it; in all-regions mode that passes over the master records of hidden
// regions. At the window's edge the window is refilled around that name; at the first or last
// listed name the selection stays.
void THelysegForm::MoveByOne(int step) {
  const int row = SelectedRow();
  if (row < 0) return;
  // step is -1 or 1. In a window of 50 rows, row 49 and step 1 give target 50, which is outside,
  // so the index is asked for the neighbour's position.
  const int target = row + step;
  if (target >= 0 && target < static_cast<int>(rows_.size())) {
    scr->setValue(static_cast<int>(search_.PositionOf(rows_[static_cast<size_t>(target)])));
    SelectRow(target);
  } else if (const auto position = search_.NeighbourPosition(rows_[static_cast<size_t>(row)], step)) {
    scr->setValue(static_cast<int>(*position));
    FillList();
  }
}

// Page Up, Page Down, Up and Down of the region and all-regions modes, which move the window;
// true when the key was one of them. In syllable mode the list moves by its own keys.
bool THelysegForm::NavigationKey(int key) {
  if (lst->count() == 0 || CurrentMode() == PlaceSearchMode::Syllable) return false;
  const int p = scr->value();
  const int max = scr->maximum();
  // The page keys move by HitLimit, whereas a page on the scroll bar is HalfWindow.
  const int step = PlaceSearch::HitLimit;
  switch (key) {
    case Qt::Key_PageUp:
      // A position equal to step belongs to the other branch: it lands on 0 too, but there the
      // first row must also be selected.
      if (p - step > 0) {
        scr->setValue(p - step);
        FillList();
      } else {
        // Refilled as well, so row 0 is the index's first name and not only the window's.
        scr->setValue(0);
        FillList();
        // After FillList, which makes a selection of its own.
        SelectRow(0);
      }
      return true;
    case Qt::Key_PageDown:
      if (p + step < max) {
        scr->setValue(p + step);
        FillList();
      } else {
        // Refilled as well, so the last row is the index's last name and not only the window's.
        scr->setValue(max);
        FillList();
        SelectRow(lst->count() - 1);
      }
      return true;
    case Qt::Key_Up: MoveByOne(-1); return true;
    case Qt::Key_Down: MoveByOne(1); return true;
    default: return false;
  }
}

bool THelysegForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lst && event->type() == QEvent::InputMethod) {
    // Each committed character as if typed; the list's own search by letters never runs.
    for (const char ch : QStringToCp1250(static_cast<QInputMethodEvent*>(event)->commitString()))
      if (static_cast<unsigned char>(ch) >= 0x20) TypeChar(ch);
    return true;
  }
  if (watched != lst || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (NavigationKey(key->key())) {
    // The navigation keys place the selection themselves: the list's own step, which for the
    // page keys depends on how many rows the box shows, is not added on top.
    ShowDetails();
    return true;
  }
  const auto ch = TypedChar(*key);
  if (!ch) return false;  // Tab, Shift+Tab, Esc, ...: the focus chain's and the dialog's own
  TypeChar(*ch);
  return true;  // every character is swallowed
}

// The character a key gives the prefix: Enter as '\r', Backspace as '\b', or one printable
// character (code page 1250). None for the keys that move the focus or end the dialog, for
// other control characters and for Ctrl or Alt shortcuts (Ctrl+Alt is AltGr on some keyboards
// and types letters).
std::optional<char> THelysegForm::TypedChar(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return '\r';
  if (key.key() == Qt::Key_Backspace) return '\b';
  const auto shortcut = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (shortcut == Qt::ControlModifier || shortcut == Qt::AltModifier) return std::nullopt;
  const QString text = key.text();
  if (text.isEmpty() || !text.front().isPrint()) return std::nullopt;
  // The whole text, so that a letter an input method sends with a combining accent is one.
  const std::string bytes = QStringToCp1250(text);
  if (bytes.empty()) return std::nullopt;
  return bytes[0];
}

// A click on a part of the dialog that takes no clicks itself gives the focus back to the list, so
// typing goes on extending the prefix.
void THelysegForm::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  lst->setFocus();
}
