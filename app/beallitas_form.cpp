#include "app/beallitas_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/beallitas_texts.h"
#include "app/color_grid.h"
#include "app/language_table.h"
#include "app/nyelvek_form.h"
#include "app/settings_file_messages.h"
#include "app/settings_preview.h"
#include "engine/common.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/datafiles/find_file.h"
#include "engine/datafiles/old_format.h"
#include "engine/map_engine.h"
#include "engine/program_files.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/dialog_runner.h"
#include "platform/win/message_service.h"

namespace {

// Control name prefixes by road class index 0..5 (dirt, county, national, European, motorway,
// in-settlement road).
constexpr std::array<const char*, 6> RoadPrefix = {"F", "DJ", "DN", "E", "A", "V"};
constexpr std::array<const char*, 6> RoadCheckName = {"chkF", "chkDJ", "chkDN", "chkE", "chkA", "chkVU"};
constexpr std::array<int, 6> RoadVisibleIndex = {0, 1, 2, 3, 4, 10};
constexpr std::array<const char*, 5> SettlementCheckName = {"chkFa", "chkK", "chkKV", "chkV", "chkNV"};
constexpr std::array<const char*, 6> RoadPenBoxName = {"pnlF", "pnlDJ", "pnlDN", "pnlE", "pnlA", "pnlVU"};
constexpr std::array<const char*, 6> RoadWidthName = {"speF", "speDJ", "speDN", "speE", "speA", "speVU"};
// The flag boxes' pens are 8 pixels wide, so that they show a colour bar.
constexpr int FlagPenWidth = 8;
constexpr std::array<const char*, 5> SampleBoxName = {"pbxF", "pbxK", "pbxKV", "pbxV", "pbxNV"};
constexpr std::array<const char*, 6> AverageRowName = {"Label12", "Label11", "Label10", "Label9", "lblAP", "Label15"};
// The rows of the roads and averages pages from the top, by road class index: motorway,
// European road, national road, county road, dirt road, in-settlement road.
constexpr std::array<size_t, 6> RoadRowOrder = {4, 3, 2, 1, 0, 5};

QLabel* MakeLabel(QWidget* page, const char* name) {
  auto* label = new QLabel(page);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

std::string TextOf(const QLineEdit* edit) { return QStringToCp1250(edit->text()); }

// A number typed with either decimal separator: the other one is read as the locale's.
std::optional<double> ReadNumber(std::string text, char decimalSeparator) {
  // With ',' as the locale's separator, "12.5" becomes "12,5" before conversion. Both characters
  // are treated as decimal separators, so neither can be typed to group thousands.
  for (char& c : text)
    if (c == '.' || c == ',') c = decimalSeparator;
  return StrToFloatLocale(text, decimalSeparator);
}

}  // namespace

std::string BadAveragesMessage(int uiLanguage) {
  constexpr LanguageTable texts = {
      "Viteza medie trebuie sa fie mai mare decat 0, consumul, pretul carburantului si costul suplimentar nu pot fi "
      "negative!",
      "Az átlagsebesség csak 0-nál nagyobb lehet, a fogyasztás, az üzemanyagár és a többletköltség nem lehet negatív!",
      "Die Durchschnittsgeschwindigkeit muß größer als 0 sein, Verbrauch, Kraftstoffpreis und Zusatzkosten dürfen "
      "nicht negativ sein!",
      "Priemerná rýchlosť musí byť väčšia ako 0, spotreba, cena paliva a ďalšie náklady nesmú byť záporné!"};
  return Utf8ToCp1250(TextFor(texts, uiLanguage));
}

std::string NotAFloatingPointValueMessage(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

TBeallitasForm::TBeallitasForm(BeallitasMode mode, MessageBoxService& messages, int uiLanguage, char decimalSeparator,
                               SettingsFileChooser chooseFile, QWidget* parent)
    : QDialog(parent),
      messages_(messages),
      uiLanguage_(uiLanguage),
      decimalSeparator_(decimalSeparator),
      chooseFile_(std::move(chooseFile)) {
  setObjectName(QStringLiteral("BeallitasForm"));
  auto* layout = new QVBoxLayout(this);
  pgcLapok = new QTabWidget(this);
  pgcLapok->setObjectName(QStringLiteral("pgcLapok"));
  // The tab set lies under the pages.
  pgcLapok->setTabPosition(QTabWidget::South);
  // The notebook on the left, the sample map on the right of it.
  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  top->addWidget(pgcLapok);
  if (mode == BeallitasMode::Full) {
    imaTeszt = new TSettingsPreview(this);
    top->addWidget(imaTeszt, 0, Qt::AlignTop);
  }
  CreateRegionPage();
  CreateRoadPage();
  CreateSettlementPage();
  CreateAveragesPage();
  CreateRoutePage();
  AddPages(mode);
  CreateButtons(*layout, mode);
  SetTabOrder();
  ApplyLanguage(uiLanguage);
}

QCheckBox* TBeallitasForm::MakeCheck(QWidget* page, const char* name) {
  auto* box = new QCheckBox(page);
  box->setObjectName(QString::fromLatin1(name));
  connect(box, &QCheckBox::toggled, this, &TBeallitasForm::Changed);
  return box;
}

QLineEdit* TBeallitasForm::MakeAverageEdit(const std::string& name) {
  auto* edit = new QLineEdit(tabAtlagok);
  edit->setObjectName(QString::fromStdString(name));
  edit->setMaxLength(12);
  edit->installEventFilter(this);
  connect(edit, &QLineEdit::textChanged, this, &TBeallitasForm::Changed);
  return edit;
}

// The regions page: the region boxes under their country boxes, each with its language button.
void TBeallitasForm::CreateRegionPage() {
  tabRegio = new QWidget;
  tabRegio->setObjectName(QStringLiteral("tabRegio"));
  auto* regions = new QGridLayout(tabRegio);
  lblRegio = MakeLabel(tabRegio, "lblRegio");
  lblNyelv = MakeLabel(tabRegio, "lblNyelv");
  regions->addWidget(lblRegio, 0, 0, 1, 2);
  regions->addWidget(lblNyelv, 0, 2);
  chkRomania = MakeCheck(tabRegio, "chkRomania");
  chkMagyar = MakeCheck(tabRegio, "chkMagyar");
  constexpr std::array<const char*, RegionCount> regionName = {"Erdely",   "MagyarDT", "MagyarKT",
                                                               "Muntenia", "Moldova",  "Szlovak"};
  for (size_t r = 0; r < RegionChecks.size(); ++r) {
    RegionChecks[r] = MakeCheck(tabRegio, (std::string("chk") + regionName[r]).c_str());
    RegionButtons[r] = new QPushButton(tabRegio);
    RegionButtons[r]->setObjectName(QString::fromLatin1("btn") + QString::fromLatin1(regionName[r]));
    RegionButtons[r]->setAutoDefault(false);
    connect(RegionChecks[r], &QCheckBox::toggled, this, &TBeallitasForm::chkErdelyClick);
    connect(RegionButtons[r], &QPushButton::clicked, this, [this, r] { btnRegionClick(static_cast<int>(r) + 1); });
  }
  // Romania: regions 1, 4, 5; Hungary: 2, 3; Slovakia has no country box.
  int regionRow = 1;
  auto addCountry = [&](QCheckBox* country) { regions->addWidget(country, regionRow++, 0, 1, 2); };
  auto addRegion = [&](int r) {
    regions->addWidget(RegionChecks[static_cast<size_t>(r - 1)], regionRow, 1);
    regions->addWidget(RegionButtons[static_cast<size_t>(r - 1)], regionRow++, 2);
  };
  addCountry(chkRomania);
  for (int r : {1, 4, 5}) addRegion(r);
  addCountry(chkMagyar);
  for (int r : {2, 3}) addRegion(r);
  regions->addWidget(RegionChecks[5], regionRow, 0, 1, 2);
  regions->addWidget(RegionButtons[5], regionRow++, 2);
  regions->setColumnMinimumWidth(0, 16);
  regions->setRowStretch(regionRow, 1);
  // A country box clicked by the user sets its regions.
  connect(chkRomania, &QCheckBox::clicked, this, [this](bool checked) {
    for (size_t r : {0u, 3u, 4u}) RegionChecks[r]->setChecked(checked);
  });
  connect(chkMagyar, &QCheckBox::clicked, this, [this](bool checked) {
    for (size_t r : {1u, 2u}) RegionChecks[r]->setChecked(checked);
  });
}

// The roads page: the background colour, then one row per road class, motorway first.
void TBeallitasForm::CreateRoadPage() {
  tabTerkep = new QWidget;
  tabTerkep->setObjectName(QStringLiteral("tabTerkep"));
  auto* roads = new QGridLayout(tabTerkep);
  Label8 = MakeLabel(tabTerkep, "Label8");
  pnlAlapSzin = new TClickBox(tabTerkep);
  pnlAlapSzin->setObjectName(QStringLiteral("pnlAlapSzin"));
  pnlAlapSzin->setAutoFillBackground(true);
  connect(pnlAlapSzin, &TClickBox::Clicked, this, [this] { grdAlapColor->Open(*pnlAlapSzin, backgroundColor_); });
  roads->addWidget(Label8, 0, 0);
  roads->addWidget(pnlAlapSzin, 0, 1, 1, 2);
  grdAlapColor = new TColorGrid(this);
  grdAlapColor->setObjectName(QStringLiteral("grdAlapColor"));
  connect(grdAlapColor, &TColorGrid::CellClicked, this, [this] { SetBackgroundColor(grdAlapColor->GridColor()); });
  Label3 = MakeLabel(tabTerkep, "Label3");
  Label1 = MakeLabel(tabTerkep, "Label1");
  Label2 = MakeLabel(tabTerkep, "Label2");
  roads->addWidget(Label3, 1, 0);
  roads->addWidget(Label1, 1, 1);
  roads->addWidget(Label2, 1, 2);
  grdColor = new TColorGrid(this);
  grdColor->setObjectName(QStringLiteral("grdColor"));
  connect(grdColor, &TColorGrid::CellClicked, this, [this] {
    TPenBox* box = RoadPens[ColorTarget];
    box->Pen.Color = grdColor->GridColor();
    box->update();
    Changed();
  });
  for (size_t row = 0; row < RoadRowOrder.size(); ++row) {
    const size_t i = RoadRowOrder[row];
    RoadChecks[i] = MakeCheck(tabTerkep, RoadCheckName[i]);
    RoadPens[i] = new TPenBox(tabTerkep);
    RoadPens[i]->setObjectName(QString::fromLatin1(RoadPenBoxName[i]));
    if (i == 5) RoadPens[i]->setToolTip(QString());  // pnlVU has no hint
    RoadWidths[i] = new QSpinBox(tabTerkep);
    RoadWidths[i]->setObjectName(QString::fromLatin1(RoadWidthName[i]));
    RoadWidths[i]->setRange(1, TBeallitas::MaxPenWidth);
    const int r = static_cast<int>(row) + 2;
    roads->addWidget(RoadChecks[i], r, 0);
    roads->addWidget(RoadPens[i], r, 1);
    roads->addWidget(RoadWidths[i], r, 2);
    connect(RoadPens[i], &TPenBox::Clicked, this, [this, i] {
      ColorTarget = i;
      grdColor->Open(*RoadPens[i], RoadPens[i]->Pen.Color);
    });
    connect(RoadWidths[i], &QSpinBox::valueChanged, this, [this, i](int width) {
      RoadPens[i]->Pen.Width = width;
      RoadPens[i]->update();
      Changed();
    });
  }
  roads->setRowStretch(static_cast<int>(RoadRowOrder.size()) + 2, 1);
}

// The settlements page: one row per settlement class, city first, under the group title.
void TBeallitasForm::CreateSettlementPage() {
  tabHelyseg = new QWidget;
  tabHelyseg->setObjectName(QStringLiteral("tabHelyseg"));
  auto* settlementsPage = new QVBoxLayout(tabHelyseg);
  GroupBox2 = new QGroupBox(tabHelyseg);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  settlementsPage->addWidget(GroupBox2);
  auto* settlements = new QGridLayout(GroupBox2);
  lblLathato = MakeLabel(GroupBox2, "lblLathato");
  settlements->addWidget(lblLathato, 0, 1);
  for (int row = 0; row < 5; ++row) {
    const size_t s = static_cast<size_t>(4 - row);
    // A sample box keeps its size whatever label font it shows (up to 512 points): a large
    // font is clipped in the box rather than growing the dialog.
    SampleBoxes[s] = new TSampleBox(static_cast<int>(s), GroupBox2);
    SampleBoxes[s]->setObjectName(QString::fromLatin1(SampleBoxName[s]));
    connect(SampleBoxes[s], &TClickBox::Clicked, this, [this, s] { pbxFClick(s); });
    SettlementChecks[s] = MakeCheck(GroupBox2, SettlementCheckName[s]);
    settlements->addWidget(SampleBoxes[s], row + 1, 0);
    settlements->addWidget(SettlementChecks[s], row + 1, 1);
  }
  chkAttetszo = MakeCheck(tabHelyseg, "chkAttetszo");
  settlementsPage->addWidget(chkAttetszo);
  // Carries OfficialLanguageNames through the dialog unchanged; the user never sees it.
  chkHivatalos = MakeCheck(tabHelyseg, "chkHivatalos");
  chkHivatalos->hide();
  settlementsPage->addStretch(1);
}

// The averages page: one row per road class, motorway first, the fuel price below.
void TBeallitasForm::CreateAveragesPage() {
  tabAtlagok = new QWidget;
  tabAtlagok->setObjectName(QStringLiteral("tabAtlagok"));
  auto* averages = new QGridLayout(tabAtlagok);
  Label13 = MakeLabel(tabAtlagok, "Label13");
  Label14 = MakeLabel(tabAtlagok, "Label14");
  averages->addWidget(Label13, 0, 1);
  averages->addWidget(Label14, 0, 2, 1, 2);
  for (size_t row = 0; row < RoadRowOrder.size(); ++row) {
    const size_t i = RoadRowOrder[row];
    const std::string prefix = std::string("edt") + RoadPrefix[i];
    AverageRowLabels[i] = MakeLabel(tabAtlagok, AverageRowName[i]);
    SpeedEdits[i] = MakeAverageEdit(prefix + "Sebes");
    ConsumptionEdits[i] = MakeAverageEdit(prefix + "Fogy");
    ExtraCostEdits[i] = MakeAverageEdit(prefix + "Plussz");
    const int r = static_cast<int>(row) + 1;
    averages->addWidget(AverageRowLabels[i], r, 0);
    averages->addWidget(SpeedEdits[i], r, 1);
    averages->addWidget(ConsumptionEdits[i], r, 2);
    averages->addWidget(ExtraCostEdits[i], r, 3);
  }
  Label4 = MakeLabel(tabAtlagok, "Label4");
  edtUzemAnyagAr = MakeAverageEdit("edtUzemAnyagAr");
  averages->addWidget(Label4, 7, 0, 1, 3);
  averages->addWidget(edtUzemAnyagAr, 7, 3);
  averages->setRowStretch(8, 1);
}

// The route page: the route pen and the flag colours, then the route names and automatic
// visibility boxes.
void TBeallitasForm::CreateRoutePage() {
  tabUtvonal = new QWidget;
  tabUtvonal->setObjectName(QStringLiteral("tabUtvonal"));
  auto* route = new QVBoxLayout(tabUtvonal);
  auto* routeBoxes = new QGridLayout;
  route->addLayout(routeBoxes);
  Label5 = MakeLabel(tabUtvonal, "Label5");
  Label6 = MakeLabel(tabUtvonal, "Label6");
  Label7 = MakeLabel(tabUtvonal, "Label7");
  pbxUtvonal = new TPenBox(tabUtvonal);
  pbxKezd = new TPenBox(tabUtvonal);
  pbxVeg = new TPenBox(tabUtvonal);
  speUtvonal = new QSpinBox(tabUtvonal);
  speUtvonal->setRange(1, TBeallitas::MaxPenWidth);
  clrGrdUtvonal = new TColorGrid(this);
  const std::array<std::pair<QWidget*, const char*>, 5> named = {{{pbxUtvonal, "pbxUtvonal"},
                                                                  {pbxKezd, "pbxKezd"},
                                                                  {pbxVeg, "pbxVeg"},
                                                                  {speUtvonal, "speUtvonal"},
                                                                  {clrGrdUtvonal, "clrGrdUtvonal"}}};
  for (const auto& [widget, name] : named) widget->setObjectName(QString::fromLatin1(name));
  routeBoxes->addWidget(Label5, 0, 0);
  routeBoxes->addWidget(pbxUtvonal, 0, 1);
  routeBoxes->addWidget(speUtvonal, 0, 2);
  routeBoxes->addWidget(Label6, 1, 0);
  routeBoxes->addWidget(pbxKezd, 1, 1);
  routeBoxes->addWidget(Label7, 2, 0);
  routeBoxes->addWidget(pbxVeg, 2, 1);
  const std::array<TPenBox*, 3> routeTargets = {pbxUtvonal, pbxKezd, pbxVeg};
  for (int target = 1; target <= 3; ++target) {
    TPenBox* box = routeTargets[static_cast<size_t>(target - 1)];
    connect(box, &TPenBox::Clicked, this, [this, box, target] {
      RouteColorTarget = target;
      clrGrdUtvonal->Open(*box, box->Pen.Color);
    });
  }
  connect(clrGrdUtvonal, &TColorGrid::CellClicked, this, [this, routeTargets] {
    const uint32_t colour = clrGrdUtvonal->GridColor();
    // The route and its flags would vanish on the map: the background colour is refused.
    if (colour == backgroundColor_ || RouteColorTarget < 1 || RouteColorTarget > 3) return;
    TPenBox* box = routeTargets[static_cast<size_t>(RouteColorTarget - 1)];
    box->Pen.Color = colour;
    box->update();
    Changed();
  });
  connect(speUtvonal, &QSpinBox::valueChanged, this, [this](int width) {
    pbxUtvonal->Pen.Width = width;
    pbxUtvonal->update();
    Changed();
  });
  chkUtHely = MakeCheck(tabUtvonal, "chkUtHely");
  chkAutomatikusan = MakeCheck(tabUtvonal, "chkAutomatikusan");
  chkAutomatikusan->setText(QString::fromUtf8(AutoVisibilityCaption));
  route->addWidget(chkUtHely);
  route->addWidget(chkAutomatikusan);
  route->addStretch(1);
  connect(chkAutomatikusan, &QCheckBox::clicked, this, &TBeallitasForm::chkAutomatikusanClick);
}

// Full mode shows every page, averages-only mode the averages page alone.
void TBeallitasForm::AddPages(BeallitasMode mode) {
  if (mode == BeallitasMode::Full) {
    for (QWidget* page : {tabRegio, tabTerkep, tabHelyseg, tabAtlagok, tabUtvonal}) pgcLapok->addTab(page, QString());
  } else {
    // The other pages stay children of the dialog (their controls still exchange the values)
    // but are never shown; with one page the tab set is hidden too.
    pgcLapok->addTab(tabAtlagok, QString());
    pgcLapok->tabBar()->hide();
    for (QWidget* page : {tabRegio, tabTerkep, tabHelyseg, tabUtvonal}) {
      page->setParent(this);
      page->hide();
    }
  }
}

void TBeallitasForm::CreateButtons(QVBoxLayout& layout, BeallitasMode mode) {
  auto* buttons = new QHBoxLayout;
  layout.addLayout(buttons);
  auto makeButton = [this, buttons](const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    buttons->addWidget(button);
    return button;
  };
  btnOK = makeButton("btnOK");
  btnCancel = makeButton("btnCancel");
  btnSave = makeButton("btnSave");
  btnLoad = makeButton("btnLoad");
  btnOK->setDefault(true);
  btnSave->setVisible(mode == BeallitasMode::Full);
  btnLoad->setVisible(mode == BeallitasMode::Full);
  connect(btnOK, &QPushButton::clicked, this, &TBeallitasForm::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnSave, &QPushButton::clicked, this, &TBeallitasForm::btnSaveClick);
  connect(btnLoad, &QPushButton::clicked, this, &TBeallitasForm::btnLoadClick);
}

// Tab runs down the pages as they are laid out: the regions under their countries, each
// followed by its language button; the route line's width beside the route line.
void TBeallitasForm::SetTabOrder() {
  auto tabChain = [](std::initializer_list<QWidget*> chain) {
    for (auto it = chain.begin(); std::next(it) != chain.end(); ++it) QWidget::setTabOrder(*it, *std::next(it));
  };
  auto regionPair = [this](int r) {
    return std::pair{RegionChecks[static_cast<size_t>(r - 1)], RegionButtons[static_cast<size_t>(r - 1)]};
  };
  const auto [erdely, btnErdely] = regionPair(1);
  const auto [magyarDT, btnMagyarDT] = regionPair(2);
  const auto [magyarKT, btnMagyarKT] = regionPair(3);
  const auto [muntenia, btnMuntenia] = regionPair(4);
  const auto [moldova, btnMoldova] = regionPair(5);
  const auto [szlovak, btnSzlovak] = regionPair(6);
  tabChain({chkRomania, erdely, btnErdely, muntenia, btnMuntenia, moldova, btnMoldova, chkMagyar, magyarDT, btnMagyarDT,
            magyarKT, btnMagyarKT, szlovak, btnSzlovak});
  tabChain({pbxUtvonal, speUtvonal, pbxKezd, pbxVeg, chkUtHely, chkAutomatikusan});
}

void TBeallitasForm::ApplyLanguage(int language) {
  const BeallitasTexts* t = BeallitasTextsFor(language);
  if (!t) return;
  texts_ = t;
  auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
  // Page names by page: 0 regions, 1 roads, 2 settlements, 3 averages, 4 route.
  const std::array<std::pair<QWidget*, int>, 5> pages = {
      {{tabRegio, 0}, {tabTerkep, 1}, {tabHelyseg, 2}, {tabAtlagok, 3}, {tabUtvonal, 4}}};
  for (const auto& [page, index] : pages) {
    const int tab = pgcLapok->indexOf(page);
    if (tab >= 0) pgcLapok->setTabText(tab, text(t->Pages[static_cast<size_t>(index)]));
  }
  btnSave->setText(text(t->SaveCaption));
  btnSave->setToolTip(text(t->SaveHint));
  btnLoad->setText(text(t->LoadCaption));
  btnLoad->setToolTip(text(t->LoadHint));
  btnOK->setText(text(t->OkCaption));
  btnCancel->setText(text(t->CancelCaption));
  lblRegio->setText(text(t->VisibleRegions));
  lblNyelv->setText(text(t->NameLanguage));
  chkRomania->setText(text(t->Romania));
  chkMagyar->setText(text(t->Magyar));
  Label3->setText(text(t->VisibleColumn));
  Label1->setText(text(t->ColourColumn));
  Label2->setText(text(t->WidthColumn));
  Label8->setText(text(t->BackgroundColour));
  for (size_t row = 0; row < RoadRowOrder.size(); ++row) {
    RoadChecks[RoadRowOrder[row]]->setText(text(t->RoadBoxes[row]));
    AverageRowLabels[RoadRowOrder[row]]->setText(text(t->AverageRows[row]));
  }
  GroupBox2->setTitle(text(t->SettlementGroup));
  lblLathato->setText(text(t->LabelVisibleColumn));
  for (size_t s = 0; s < SampleBoxes.size(); ++s) SampleBoxes[s]->SetName(Utf8ToCp1250(t->SampleClassNames[s]));
  Label13->setText(text(t->SpeedColumn));
  Label14->setText(text(t->CostColumns));
  Label4->setText(text(t->FuelPrice));
  Label5->setText(text(t->RouteLine));
  Label6->setText(text(t->StartFlag));
  Label7->setText(text(t->EndFlag));
  chkAttetszo->setText(text(t->TransparentLabels));
  chkHivatalos->setText(text(t->OfficialNames));
  chkUtHely->setText(text(t->RouteNames));
  ShowCaption();
  // The sample map writes the class names of this language.
  Changed();
}

// Takes over region names, visibility and languages from the map engine. The language names are
// copied into languageNames_, from which btnRegionClick() later offers its list.
void TBeallitasForm::FillRegionPage(const MapEngine& map) {
  for (int r = 1; r <= RegionCount; ++r) {
    const TOrszag& region = map.Region(r);
    const size_t i = static_cast<size_t>(r - 1);
    languageNames_[i].clear();
    for (const TNyelv& language : region.Languages) languageNames_[i].push_back(language.Name);
    RegionLanguage[i] = region.CurrentLanguage;
    RegionChecks[i]->setText(Cp1250ToQString(region.Name));
    RegionChecks[i]->setChecked(region.Shown);
    // CurrentLanguage counts from 1. A value of 0 wraps to the largest size_t, fails the bounds
    // test below and leaves the button without a caption, as does a number past the end of the
    // list.
    const size_t current = static_cast<size_t>(region.CurrentLanguage) - 1;
    RegionButtons[i]->setText(current < languageNames_[i].size() ? Cp1250ToQString(languageNames_[i][current])
                                                                 : QString());
  }
  // Called outright because setChecked() emits nothing when a box already has the value; the
  // buttons and country boxes would then keep their earlier state.
  chkErdelyClick();
}

// Reports the language of hidden regions too, so hiding a region does not lose its choice.
// Languages keep their count from 1.
RegionChoice TBeallitasForm::ChosenRegions() const {
  RegionChoice choice;
  for (size_t i = 0; i < RegionChecks.size(); ++i) {
    choice.Shown[i] = RegionChecks[i]->isChecked();
    choice.Language[i] = RegionLanguage[i];
  }
  return choice;
}

// Serves the six region boxes alike. It enables the language button of each shown region and
// derives the country boxes from the regions, which hold the real state.
void TBeallitasForm::chkErdelyClick() {
  for (size_t i = 0; i < RegionChecks.size(); ++i) RegionButtons[i]->setEnabled(RegionChecks[i]->isChecked());
  // The country boxes show whether all their regions are shown; setting them runs no cascade.
  const QSignalBlocker romania(chkRomania);
  const QSignalBlocker magyar(chkMagyar);
  // With regions 1 and 4 shown and 5 hidden, Romania is unticked; clicking it then shows all
  // three.
  chkRomania->setChecked(RegionChecks[0]->isChecked() && RegionChecks[3]->isChecked() && RegionChecks[4]->isChecked());
  chkMagyar->setChecked(RegionChecks[1]->isChecked() && RegionChecks[2]->isChecked());
}

// Lets the user pick the language of one region, numbered from 1. Nothing happens without a Runner
// or for a region without languages. The choice stays in RegionLanguage until ChosenRegions()
// collects it; it is not part of Settings, so there is no call to Changed().
void TBeallitasForm::btnRegionClick(int region) {
  if (region < 1 || region > RegionCount || !Runner) return;
  const size_t i = static_cast<size_t>(region - 1);
  if (languageNames_[i].empty()) return;
  // The picker counts from 0 and RegionLanguage from 1: language 2 preselects item 1, and a
  // language of 0 passes -1.
  TNyelvekForm picker(languageNames_[i], static_cast<int>(RegionLanguage[i]) - 1, this);
  // 20 pixels up and left of the button.
  picker.move(RegionButtons[i]->mapToGlobal(QPoint(-20, -20)));
  // The result of the run is not consulted; the item index alone decides whether something was
  // chosen.
  Runner->Run(picker);
  const int item = picker.ItemIndex();
  // A negative or too large index leaves the language and the caption alone, and keeps the access
  // below within the list.
  if (item < 0 || static_cast<size_t>(item) >= languageNames_[i].size()) return;
  RegionLanguage[i] = static_cast<uint8_t>(item + 1);
  RegionButtons[i]->setText(Cp1250ToQString(languageNames_[i][static_cast<size_t>(item)]));
}

void TBeallitasForm::ShowCaption() {
  if (texts_) setWindowTitle(QString::fromUtf8(texts_->CaptionPrefix) + Cp1250ToQString(Settings.FileName));
}

bool TBeallitasForm::edtESebesKeyPress(const QKeyEvent& key) const {
  // Keys that type no character (arrows, Delete, Tab, Backspace, the clipboard keys) pass.
  for (const QChar c : key.text()) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F) continue;
    if ((u >= '0' && u <= '9') || u == ' ' || u == '.' || u == static_cast<unsigned char>(decimalSeparator_)) continue;
    return false;
  }
  return true;
}

bool TBeallitasForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) &&
      !edtESebesKeyPress(static_cast<const QKeyEvent&>(*event)))
    return true;  // dropped
  return QDialog::eventFilter(watched, event);
}

void TBeallitasForm::showEvent(QShowEvent* event) {
  // The opening steps: the caption names the working copy's file, full mode opens on its first
  // page, and OK is the active control.
  ShowCaption();
  if (!event->spontaneous()) {
    if (pgcLapok->count() > 1) pgcLapok->setCurrentIndex(0);
    btnOK->setFocus(Qt::OtherFocusReason);
  }
  QDialog::showEvent(event);
}

void TBeallitasForm::ShowSampleFont(size_t s) { SampleBoxes[s]->SetLabelFont(SampleFonts[s]); }

// Replaces the font of settlement class s by the user's choice. Without a chooser, or when it
// returns nothing, the font stays as it was; Changed() runs in either case and merely redraws the
// same values.
void TBeallitasForm::pbxFClick(size_t s) {
  if (s >= SampleFonts.size()) return;
  if (ChooseLabelFont) {
    if (const std::optional<FontValue> chosen = ChooseLabelFont(this, SampleFonts[s])) {
      SampleFonts[s] = *chosen;
      // The settings loader refuses sizes beyond these; the dialog never produces them.
      SampleFonts[s].Size = std::clamp(SampleFonts[s].Size, 1, TBeallitas::MaxLabelFontSize);
      SampleFonts[s].Color &= TBeallitas::MaxColor;
      ShowSampleFont(s);
    }
  }
  Changed();
}

void TBeallitasForm::SetBackgroundColor(uint32_t colour) {
  backgroundColor_ = colour;
  QPalette palette = pnlAlapSzin->palette();
  palette.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  pnlAlapSzin->setPalette(palette);
  for (TSampleBox* box : SampleBoxes) box->SetBackground(colour);
  Changed();
}

void TBeallitasForm::SettingsToControls() {
  Updating = true;
  SetBackgroundColor(Settings.BackgroundColor);
  // A spin box shows a width outside 1..9 as the nearest end; the pen takes the shown width.
  auto setWidth = [](TPenBox* box, QSpinBox* spin, const PenValue& pen) {
    box->SetPen(pen);
    spin->setValue(std::clamp(pen.Width, spin->minimum(), spin->maximum()));
    box->Pen.Width = spin->value();
  };
  for (size_t i = 0; i < RoadPens.size(); ++i) setWidth(RoadPens[i], RoadWidths[i], Settings.RoadPen[i]);
  setWidth(pbxUtvonal, speUtvonal, Settings.RoutePen);
  pbxKezd->SetPen(PenValue{Settings.StartFlagColor, FlagPenWidth, PenStyle::Solid});
  pbxVeg->SetPen(PenValue{Settings.EndFlagColor, FlagPenWidth, PenStyle::Solid});
  for (size_t s = 0; s < SampleFonts.size(); ++s) {
    SampleFonts[s] = Settings.LabelFont[4 - s];
    ShowSampleFont(s);
  }
  for (size_t i = 0; i < RoadChecks.size(); ++i) RoadChecks[i]->setChecked(Settings.RoadVisible[RoadVisibleIndex[i]]);
  for (size_t i = 0; i < SettlementChecks.size(); ++i) SettlementChecks[i]->setChecked(Settings.SettlementVisible[i]);
  chkAttetszo->setChecked(Settings.TransparentLabels);
  chkHivatalos->setChecked(Settings.OfficialLanguageNames);
  chkUtHely->setChecked(Settings.RouteSettlementNames);
  chkAutomatikusan->setChecked(Settings.AutoVisibility);
  chkAutomatikusanClick();
  // The number texts are ASCII but for the decimal separator, a code page 1250 byte.
  auto number = [this](const Real48& value, int width) {
    return Cp1250ToQString(FormatFixed(value.ToLongDouble(), width, 2, decimalSeparator_));
  };
  for (size_t i = 0; i < SpeedEdits.size(); ++i) {
    SpeedEdits[i]->setText(number(Settings.Speed[i], 3));
    ConsumptionEdits[i]->setText(number(Settings.Consumption[i], 3));
    ExtraCostEdits[i]->setText(number(Settings.ExtraCost[i], 6));
  }
  edtUzemAnyagAr->setText(number(Settings.FuelPrice, 6));
  Updating = false;
  Changed();
}

// Copies what the controls show into the given settings, except the averages, the fuel price and
// the file name, which keep the values they had there. It cannot fail, so it serves both the
// preview and the first step of ControlsToSettings().
void TBeallitasForm::DisplayControlsTo(TBeallitas& settings) const {
  settings.BackgroundColor = backgroundColor_;
  for (size_t i = 0; i < RoadPens.size(); ++i) settings.RoadPen[i] = RoadPens[i]->Pen;
  settings.RoutePen = pbxUtvonal->Pen;
  settings.StartFlagColor = pbxKezd->Pen.Color;
  settings.EndFlagColor = pbxVeg->Pen.Color;
  for (size_t s = 0; s < SampleFonts.size(); ++s) settings.LabelFont[4 - s] = SampleFonts[s];
  // Road classes 5..9 have no box: the dialog always writes them hidden.
  for (int c = 5; c <= 9; ++c) settings.RoadVisible[static_cast<size_t>(c)] = false;
  // The box of class 5 writes slot 10; no box writes into the slots cleared above.
  for (size_t i = 0; i < RoadChecks.size(); ++i) settings.RoadVisible[RoadVisibleIndex[i]] = RoadChecks[i]->isChecked();
  for (size_t i = 0; i < SettlementChecks.size(); ++i) settings.SettlementVisible[i] = SettlementChecks[i]->isChecked();
  settings.TransparentLabels = chkAttetszo->isChecked();
  settings.OfficialLanguageNames = chkHivatalos->isChecked();
  settings.RouteSettlementNames = chkUtHely->isChecked();
  settings.AutoVisibility = chkAutomatikusan->isChecked();
}

// Starts from the working copy so that the averages are its last accepted ones; a number still
// being typed never reaches the preview. Settings itself is not changed.
TBeallitas TBeallitasForm::ShownSettings() const {
  TBeallitas shown;
  shown.Assign(Settings);
  DisplayControlsTo(shown);
  return shown;
}

bool TBeallitasForm::ControlsToSettings() {
  DisplayControlsTo(Settings);
  badAverage_ = nullptr;
  // A value is taken only when it converts and fits a Real48 and lies in its range; the first
  // box that fails stops the exchange.
  auto read = [this](QLineEdit* edit, Real48& field, bool positive) {
    const std::optional<double> value = ReadNumber(TextOf(edit), decimalSeparator_);
    badAverage_ = edit;
    badAverageConverts_ = value.has_value();
    if (!value || !Real48::Fits(*value)) return false;
    const Real48 stored = Real48::FromDouble(*value);
    if (positive ? !(stored.ToDouble() > 0) : stored.ToDouble() < 0) return false;
    field = stored;
    badAverage_ = nullptr;
    return true;
  };
  // In the settings' order: the speeds, the consumptions, the extra costs, the fuel price.
  for (size_t i = 0; i < SpeedEdits.size(); ++i)
    if (!read(SpeedEdits[i], Settings.Speed[i], true)) return false;
  for (size_t i = 0; i < ConsumptionEdits.size(); ++i)
    if (!read(ConsumptionEdits[i], Settings.Consumption[i], false)) return false;
  for (size_t i = 0; i < ExtraCostEdits.size(); ++i)
    if (!read(ExtraCostEdits[i], Settings.ExtraCost[i], false)) return false;
  return read(edtUzemAnyagAr, Settings.FuelPrice, false);
}

void TBeallitasForm::ShowBadAverage() {
  if (!badAverage_) return;
  if (badAverageConverts_)
    messages_.ShowMessage(MessageKind::Warning, BadAveragesMessage(uiLanguage_));
  else
    messages_.ShowMessage(MessageKind::Error, NotAFloatingPointValueMessage(TextOf(badAverage_)));
  // The box is on the averages page, which the user may not be looking at.
  pgcLapok->setCurrentWidget(tabAtlagok);
  badAverage_->setFocus(Qt::OtherFocusReason);
  badAverage_->selectAll();
}

void TBeallitasForm::btnOKClick() {
  if (!ControlsToSettings()) {
    ShowBadAverage();
    return;
  }
  accept();
}

std::optional<ChosenSettingsFile> TBeallitasForm::ChosenFileInProgramDir(const std::string& path, bool save) {
  namespace fs = std::filesystem;
  // Compared as the file system holds the paths: the program's folder may have any letters
  // ("Letöltések").
  const fs::path chosen(path);
  std::error_code error;
  const fs::path dir = fs::weakly_canonical(fs::path(ProgramDir), error);
  const fs::path parent = chosen.has_parent_path() ? fs::weakly_canonical(chosen.parent_path(), error) : dir;
  std::string name = chosen.filename().string();
  if (error || name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos || parent != dir) {
    messages_.ShowMessage(MessageKind::Warning, SettingsFileOutsideMessage(uiLanguage_));
    return std::nullopt;
  }
  // The dialogs' default extension: a name without one is saved as a settings file the Load
  // dialog lists, and loaded from that file when the bare name is no file.
  if (fs::path(name).extension().empty() && (save || !FindFileNoCase(dir, name))) name += ".ini";
  // The settings keep the name in code page 1250, as the configuration file holds it; a letter
  // that code page 1250 has no place for would find another file at the next start.
  ChosenSettingsFile file{Utf8ToCp1250(name), std::nullopt};
  if (Cp1250ToUtf8(file.Name) != name) {
    messages_.ShowMessage(MessageKind::Warning, SettingsFileNameLettersMessage(uiLanguage_));
    return std::nullopt;
  }
  // The configuration file keeps 12 characters of the name: a longer one would be lost at the
  // next start, and the settings with it.
  if (file.Name.size() > MaxSettingsFileName) {
    messages_.ShowMessage(MessageKind::Warning, SettingsFileNameTooLongMessage(uiLanguage_));
    return std::nullopt;
  }
  if (save && IsProgramFileName(name)) {
    messages_.ShowMessage(MessageKind::Warning, ProgramFileRefusedMessage(uiLanguage_, file.Name));
    return std::nullopt;
  }
  file.Existing = FindFileNoCase(dir, name);
  return file;
}

void TBeallitasForm::btnSaveClick() {
  if (!chooseFile_) return;
  const std::optional<std::string> path = chooseFile_(this, true, ProgramDir, Settings.DiskFileName());
  if (!path) return;
  const std::optional<ChosenSettingsFile> file = ChosenFileInProgramDir(*path, true);
  if (!file) return;
  // The question names the file that will be written: the one the name finds, letter case
  // aside, in the program's directory.
  if (texts_ && file->Existing &&
      !messages_.Confirm(Utf8ToCp1250(texts_->FileExists) + "\r\n" + Utf8ToCp1250(file->Existing->string())))
    return;
  if (!ControlsToSettings()) {
    ShowBadAverage();
    return;
  }
  Settings.FileName = file->Name;
  if (!Settings.SaveToFile(decimalSeparator_))
    messages_.ShowMessage(MessageKind::Warning, SaveFailedMessage(uiLanguage_, file->Name));
  ShowCaption();
}

void TBeallitasForm::btnLoadClick() {
  if (!chooseFile_) return;
  const std::optional<std::string> path = chooseFile_(this, false, ProgramDir, std::string());
  if (!path) return;
  const std::optional<ChosenSettingsFile> file = ChosenFileInProgramDir(*path, false);
  if (!file) return;
  // Loaded into a copy: a file that cannot be read must not turn the working copy into the
  // defaults, which OK and shut-down would then save over the user's settings.
  TBeallitas loaded;
  loaded.Assign(Settings);
  loaded.FileName = file->Name;
  if (!loaded.LoadFromFile(decimalSeparator_)) {
    messages_.ShowMessage(MessageKind::Warning, LoadFailedMessage(uiLanguage_, file->Name));
    return;
  }
  loaded.FileName = file->Name;
  Settings.Assign(loaded);
  SettingsToControls();
  ShowCaption();
}

// With automatic visibility on, the road and settlement boxes are disabled but keep their ticks,
// and DisplayControlsTo() still stores them, so switching it off brings the user's selection back.
void TBeallitasForm::chkAutomatikusanClick() {
  const bool enabled = !chkAutomatikusan->isChecked();
  for (QCheckBox* box : RoadChecks) box->setEnabled(enabled);
  for (QCheckBox* box : SettlementChecks) box->setEnabled(enabled);
}

void TBeallitasForm::Changed() {
  if (Updating || (!imaTeszt && !PreviewChanged)) return;
  const TBeallitas shown = ShownSettings();
  if (imaTeszt) {
    std::array<std::string, 5> names{};
    if (texts_)
      // The tables are UTF-8; the canvas draws code page 1250 text.
      for (size_t c = 0; c < names.size(); ++c) names[c] = Utf8ToCp1250(texts_->SampleClassNames[c]);
    imaTeszt->Redraw(shown, names);
  }
  if (PreviewChanged) PreviewChanged(shown);
}

// Runs the dialog on a copy of live and returns true only on OK. On Cancel, neither live nor
// chosen is written. The region arguments count only in full mode, and chosen is filled only if
// regions was given too.
bool RunSettingsDialog(DialogRunner& runner, MessageBoxService& messages, TBeallitas& live, BeallitasMode mode,
                       int uiLanguage, char decimalSeparator, SettingsFileChooser chooseFile, QWidget* parent,
                       const MapEngine* regions, RegionChoice* chosen) {
  TBeallitasForm form(mode, messages, uiLanguage, decimalSeparator, std::move(chooseFile), parent);
  form.Runner = &runner;
  // The working copy has to be in place before SettingsToControls(), which reads it; the
  // constructor has by then set captions but no values.
  form.Settings.Assign(live);
  if (regions && mode == BeallitasMode::Full) form.FillRegionPage(*regions);
  form.SettingsToControls();
  if (runner.Run(form) != QDialog::Accepted) return false;
  // The numbers were already checked and stored by btnOKClick(), so form.Settings is complete
  // here.
  live.Assign(form.Settings);
  if (regions && chosen && mode == BeallitasMode::Full) *chosen = form.ChosenRegions();
  return true;
}
