#include "app/utipontok_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "app/beallitas_form.h"
#include "app/dialog_sizing.h"
#include "app/helyseg_form.h"
#include "engine/common.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/map_engine.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// The dialog's texts per user-interface language 0 Romanian, 1 Hungarian, 2 German, 3 Slovak
// (UTF-8 here; the widgets take them as Unicode, the message boxes as code page 1250). The
// blanks inside the button captions are the program's own.
struct UtiPontokTexts {
  const char* Caption;
  const char* Label2;
  const char* Ok;
  const char* Cancel;
  const char* UjPont;
  const char* TorolPont;
  const char* TorolMind;
  const char* UtKezdet;
  const char* UtiCel;
  const char* Allitas;
  const char* TipusCaption;
  const char* TipusItems[3];
  const char* SamePoints;
  const char* MaxPointsFirst;  // the message's two lines
  const char* MaxPointsSecond;
};

const UtiPontokTexts Texts[4] = {
    {"Setarea itinerarului",
     "Puncte intermediare",
     "Accept",
     "Renunt",
     "Nou",
     "Sterge ",
     "Sterge toate",
     "Punct initial",
     "Punct final",
     "Medii",
     " Tip itinerar ",
     {"Cel mai scurt", "Cel mai rapid", "Cel mai ieftin"},
     "Două puncte consecutive coincid !",
     "Maxim 10 puncte intermediare",
     "pot fi folosite."},
    {"Uticélok beállítása",
     "Közbeesô pontok",
     "Elfogadom",
     "Mégsem",
     "   Új      ",
     "  Töröl",
     "Töröl Mind",
     "Kezdôpont",
     "Végpont",
     "Átlagok",
     " Útvonal tipus ",
     {"Legrövidebb", "Leggyorsabb", "Legolcsóbb"},
     "Két egymást követô pont azonos !",
     "Sajnálom, csak 10 közbeesô pontot ",
     "lehet használni."},
    {"Angabe der Routenpunkte",
     "Routenpunkte",
     "OK",
     "Abbrechen",
     "   Neu      ",
     "  Löschen",
     "Alle löschen",
     "Startort",
     "Zielort",
     "Durchschnitte",
     " Routen-Typ ",
     {"Kürzeste", "Schnellste", "Billigste"},
     "Zwei gleiche Punkte!",
     "Leider kann man nur 10 ",
     "Zwischenpunkte verwenden."},
    // The Slovak message on too many points is one line. The fastest item is ours, spelt like
    // its two neighbours.
    {"Nastavenie cielov",
     "Body medzi cielmi",
     "Prijem",
     "Nie",
     "   Nové  ",
     "  Vymaz",
     "Vymaz-vsetko",
     "Startovaci bod",
     "Konecny bod",
     "Priemery",
     " Trasa typ ",
     {"Najkratsí", "Najrýchlejsí", "Najlacnejsí"},
     "!",
     "Body medzi < 10 !",
     nullptr},
};

constexpr int MaxNameLength = 25;  // characters of a place name that the route keeps

QPushButton* MakeButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QLineEdit* MakeNameEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

TUtiPontokForm::TUtiPontokForm(MapEngine& map, const AppServices& services, QWidget* parent)
    : QDialog(parent), map_(map), services_(services) {
  setObjectName("UtiPontokForm");
  // Created in the order of the focus chain.
  CreateRouteTypeGroup();
  CreateStartControls();
  CreateWaypointControls();
  CreateDestinationControls();
  CreateButtons();

  const QString face = Cp1250ToQString(CeFontName);
  for (QWidget* control : std::initializer_list<QWidget*>{edtKezdoPont, lstPontok, edtVegPont}) {
    QFont font = control->font();
    font.setFamily(face);
    control->setFont(font);
  }
  BuildLayout();
  ApplyLanguage();
}

TUtiPontokForm::~TUtiPontokForm() = default;

void TUtiPontokForm::CreateRouteTypeGroup() {
  radTipus = new QGroupBox(this);
  radTipus->setObjectName("radTipus");
  auto* tipusLayout = new QHBoxLayout(radTipus);  // three items in three columns
  tipusGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* item = new QRadioButton(radTipus);
    item->setObjectName(QStringLiteral("radTipus%1").arg(i));
    tipusLayout->addWidget(item);
    tipusGroup_->addButton(item, i);
    radTipusItems[static_cast<size_t>(i)] = item;
  }
}

void TUtiPontokForm::CreateStartControls() {
  edtKezdoPont = MakeNameEdit(this, "edtKezdoPont");
  btnUtKezdet = MakeButton(this, "btnUtKezdet");
  connect(btnUtKezdet, &QPushButton::clicked, this, &TUtiPontokForm::btnUtKezdetClick);
}

// The intermediate points with the arrows that reorder them and the buttons that add and delete
// them; the averages button ends that column of buttons.
void TUtiPontokForm::CreateWaypointControls() {
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  lstPontok = new QListWidget(this);
  lstPontok->setObjectName("lstPontok");
  Label2->setBuddy(lstPontok);
  btnFel = MakeButton(this, "btnFel");
  btnFel->setText(QStringLiteral("\u25B2"));
  btnLe = MakeButton(this, "btnLe");
  btnLe->setText(QStringLiteral("\u25BC"));
  btnUjPont = MakeButton(this, "btnUjPont");
  btnTorolPont = MakeButton(this, "btnTorolPont");
  btnTorolMind = MakeButton(this, "btnTorolMind");
  btnAllitas = MakeButton(this, "btnAllitas");

  connect(btnUjPont, &QPushButton::clicked, this, &TUtiPontokForm::btnUjPontClick);
  connect(btnTorolPont, &QPushButton::clicked, this, &TUtiPontokForm::btnTorolPontClick);
  connect(btnTorolMind, &QPushButton::clicked, this, &TUtiPontokForm::btnTorolMindClick);
  connect(btnFel, &QPushButton::clicked, this, &TUtiPontokForm::btnFelClick);
  connect(btnLe, &QPushButton::clicked, this, &TUtiPontokForm::btnLeClick);
  connect(btnAllitas, &QPushButton::clicked, this, &TUtiPontokForm::btnAllitasClick);
}

void TUtiPontokForm::CreateDestinationControls() {
  edtVegPont = MakeNameEdit(this, "edtVegPont");
  btnUtiCel = MakeButton(this, "btnUtiCel");
  connect(btnUtiCel, &QPushButton::clicked, this, &TUtiPontokForm::btnUtiCelClick);
}

void TUtiPontokForm::CreateButtons() {
  btnOK = MakeButton(this, "btnOK");
  btnCancel = MakeButton(this, "btnCancel");
  // OK carries the OK result; the closing handler runs btnOKClick's check on it.
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    btnCancelClick();
    reject();
  });
}

// The route type across the top; below it the names on the left (the start, the intermediate
// points with their arrows, the destination), each beside the buttons that change it; OK and
// Cancel at the bottom right. Every size follows the texts and fonts; the dialog keeps the size
// its contents need.
void TUtiPontokForm::BuildLayout() {
  layout_ = new QVBoxLayout(this);
  layout_->setSizeConstraint(QLayout::SetFixedSize);
  layout_->addWidget(radTipus);
  auto* places = new QGridLayout;
  layout_->addLayout(places);
  const int nameWidth = NameFieldWidth(*edtKezdoPont, MaxNameLength);
  edtKezdoPont->setMinimumWidth(nameWidth);
  edtVegPont->setMinimumWidth(nameWidth);
  places->addWidget(edtKezdoPont, 0, 0, 1, 2);
  places->addWidget(btnUtKezdet, 0, 2);
  places->addWidget(Label2, 1, 0, 1, 2);
  // Room for all ten intermediate points.
  lstPontok->setMinimumHeight(MaxWaypoints * (QFontMetrics(lstPontok->font()).height() + 2) + 4);
  places->addWidget(lstPontok, 2, 0);
  auto* arrows = new QVBoxLayout;
  arrows->addStretch(1);
  arrows->addWidget(btnFel);
  arrows->addStretch(1);
  arrows->addWidget(btnLe);
  arrows->addStretch(1);
  places->addLayout(arrows, 2, 1);
  auto* commands = new QVBoxLayout;
  commands->addWidget(btnUjPont);
  commands->addWidget(btnTorolPont);
  commands->addWidget(btnTorolMind);
  commands->addStretch(1);
  commands->addWidget(btnAllitas);
  places->addLayout(commands, 2, 2);
  places->addWidget(edtVegPont, 3, 0, 1, 2);
  places->addWidget(btnUtiCel, 3, 2);
  places->setColumnStretch(0, 1);
  auto* ending = new QHBoxLayout;
  ending->addStretch(1);
  ending->addWidget(btnOK);
  ending->addWidget(btnCancel);
  layout_->addLayout(ending);
  // The arrows are as wide as their glyphs need, not as wide as a captioned button.
  for (QPushButton* arrow : {btnFel, btnLe}) arrow->setFixedWidth(CaptionButtonWidth(*arrow));
}

void TUtiPontokForm::ApplyLanguage() {
  const int language = map_.UiLanguage == 4 ? 1 : map_.UiLanguage;
  if (language < 0 || language > 3) return;
  const UtiPontokTexts& t = Texts[language];
  setWindowTitle(QString::fromUtf8(t.Caption));
  Label2->setText(QString::fromUtf8(t.Label2));
  btnOK->setText(QString::fromUtf8(t.Ok));
  btnCancel->setText(QString::fromUtf8(t.Cancel));
  btnUjPont->setText(QString::fromUtf8(t.UjPont));
  btnTorolPont->setText(QString::fromUtf8(t.TorolPont));
  btnTorolMind->setText(QString::fromUtf8(t.TorolMind));
  btnUtKezdet->setText(QString::fromUtf8(t.UtKezdet));
  btnUtiCel->setText(QString::fromUtf8(t.UtiCel));
  btnAllitas->setText(QString::fromUtf8(t.Allitas));
  radTipus->setTitle(QString::fromUtf8(t.TipusCaption));
  layout_->addStrut(TitleBarWidth(windowTitle()));
  for (size_t i = 0; i < 3; ++i) radTipusItems[i]->setText(QString::fromUtf8(t.TipusItems[i]));
  msgSamePoints_ = Utf8ToCp1250(t.SamePoints);
  msgMaxPoints_ = Utf8ToCp1250(t.MaxPointsFirst);
  if (t.MaxPointsSecond) msgMaxPoints_ += "\r\n" + Utf8ToCp1250(t.MaxPointsSecond);
}

void TUtiPontokForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  FormActivate();
}

void TUtiPontokForm::FormActivate() { ApplyLanguage(); }

int TUtiPontokForm::RouteType() const {
  const int id = tipusGroup_->checkedId();
  return id >= 0 && id <= 2 ? id : 0;
}

bool TUtiPontokForm::ChoosePlace(GlobalPoint& point, QLineEdit* edit) {
  THelysegForm search(map_, services_, this);
  search.SelectedPlace = point;
  search.SelectedName = QStringToCp1250(edit->text());
  // A place without a point could not be searched to: it is not taken.
  if (services_.Dialogs->Run(search) != QDialog::Accepted || search.SelectedPlace == GlobalPoint{0}) return false;
  edit->setText(Cp1250ToQString(search.SelectedName));
  point = search.SelectedPlace;
  return true;
}

void TUtiPontokForm::btnUtKezdetClick() { ChoosePlace(StartPoint, edtKezdoPont); }

void TUtiPontokForm::btnUtiCelClick() { ChoosePlace(EndPoint, edtVegPont); }

bool TUtiPontokForm::AppendWaypoint(GlobalPoint place, const std::string& name) {
  if (WaypointCount >= MaxWaypoints || place == GlobalPoint{0}) return false;
  lstPontok->addItem(Cp1250ToQString(name));
  Waypoints[static_cast<size_t>(WaypointCount)] = place;
  ++WaypointCount;
  return true;
}

void TUtiPontokForm::btnUjPontClick() {
  bool limitHit = false;
  {
    THelysegForm search(map_, services_, this);
    // The limit is tested only once a place has been chosen.
    if (services_.Dialogs->Run(search) == QDialog::Accepted) {
      if (WaypointCount >= MaxWaypoints) {
        limitHit = true;
        services_.Messages->ShowMessage(MessageKind::Error, msgMaxPoints_);
      } else {
        AppendWaypoint(search.SelectedPlace, search.SelectedName);
      }
    }
  }
  if (!limitHit && lstPontok->count() > 0) lstPontok->setCurrentRow(lstPontok->count() - 1);
}

int TUtiPontokForm::SelectedRow() const {
  const int row = lstPontok->currentRow();
  return row >= 0 && row < WaypointCount ? row : -1;
}

void TUtiPontokForm::btnTorolPontClick() {
  const int row = SelectedRow();
  if (row < 0) return;
  delete lstPontok->takeItem(row);
  for (int k = row; k + 1 < WaypointCount; ++k)
    Waypoints[static_cast<size_t>(k)] = Waypoints[static_cast<size_t>(k + 1)];
  --WaypointCount;
  Waypoints[static_cast<size_t>(WaypointCount)] = GlobalPoint{0};
  lstPontok->setCurrentRow(-1);  // as the old list box: no row is selected after a delete
}

void TUtiPontokForm::btnTorolMindClick() {
  lstPontok->clear();
  WaypointCount = 0;
  Waypoints.fill(GlobalPoint{0});
}

void TUtiPontokForm::SwapWaypoints(int row) {
  std::swap(Waypoints[static_cast<size_t>(row)], Waypoints[static_cast<size_t>(row + 1)]);
  const QString upper = lstPontok->item(row)->text();
  lstPontok->item(row)->setText(lstPontok->item(row + 1)->text());
  lstPontok->item(row + 1)->setText(upper);
}

void TUtiPontokForm::btnFelClick() {
  const int row = SelectedRow();
  if (WaypointCount == 0 || row <= 0) return;
  SwapWaypoints(row - 1);
  lstPontok->setCurrentRow(row - 1);
}

void TUtiPontokForm::btnLeClick() {
  const int row = SelectedRow();
  if (WaypointCount == 0 || row < 0 || row + 1 >= WaypointCount) return;
  SwapWaypoints(row);
  lstPontok->setCurrentRow(row + 1);
}

void TUtiPontokForm::btnAllitasClick() {
  // The settings dialog's averages page on a working copy of the map's live settings, which take
  // the copy on OK. Nothing is redrawn and no region is loaded.
  if (!services_.Dialogs || !services_.Messages) return;
  if (RunSettingsDialog(*services_.Dialogs, *services_.Messages, map_.Settings, BeallitasMode::AveragesOnly,
                        map_.UiLanguage, map_.DecimalSeparator, nullptr, this))
    map_.SettingsChosen = true;
}

bool TUtiPontokForm::CheckInvalid() const {
  if (edtVegPont->text().isEmpty() || edtKezdoPont->text().isEmpty()) return true;
  // A name without a point cannot be routed to.
  if (StartPoint == GlobalPoint{0} || EndPoint == GlobalPoint{0}) return true;
  if (WaypointCount == 0) return StartPoint == EndPoint;
  if (Waypoints[0] == StartPoint || Waypoints[static_cast<size_t>(WaypointCount - 1)] == EndPoint) return true;
  for (int k = 0; k + 1 < WaypointCount; ++k)
    if (Waypoints[static_cast<size_t>(k)] == Waypoints[static_cast<size_t>(k + 1)]) return true;
  return false;
}

void TUtiPontokForm::btnOKClick() {
  OkPressed = true;
  Invalid = CheckInvalid();
}

void TUtiPontokForm::btnCancelClick() { OkPressed = false; }

void TUtiPontokForm::done(int result) {
  // Whatever accepts the dialog, the route is checked as OK checks it.
  if (result == QDialog::Accepted) btnOKClick();
  if (result == QDialog::Accepted && Invalid) {
    services_.Messages->ShowMessage(MessageKind::Error, msgSamePoints_);
    return;  // stays open with its contents
  }
  activated_ = false;
  QDialog::done(result);
}
