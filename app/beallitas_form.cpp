#include "app/beallitas_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "app/save_failed_message.h"
#include "engine/common.h"
#include "engine/datafiles/old_format.h"
#include "platform/win/dialog_runner.h"
#include "platform/win/message_service.h"

namespace {

// Control name prefixes by road class index 0..5 (dirt, county, national, European, motorway,
// in-settlement road).
constexpr std::array<const char*, 6> RoadPrefix = {"F", "DJ", "DN", "E", "A", "V"};
constexpr std::array<const char*, 6> RoadCheckName = {"chkF", "chkDJ", "chkDN", "chkE", "chkA", "chkVU"};
constexpr std::array<int, 6> RoadVisibleIndex = {0, 1, 2, 3, 4, 10};
constexpr std::array<const char*, 5> SettlementCheckName = {"chkFa", "chkK", "chkKV", "chkV", "chkNV"};

QString Cp1250(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

std::string TextOf(const QLineEdit* edit) {
  const QByteArray bytes = edit->text().toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::string BadAveragesMessage(int uiLanguage) {
  switch (uiLanguage) {
    case 0:
      return "Viteza medie trebuie sa fie mai mare decat 0, consumul, pretul carburantului si costul "
             "suplimentar nu pot fi negative!";
    case 2:
      return "Die Durchschnittsgeschwindigkeit mu\xDF gr\xF6\xDF"
             "er als 0 sein, Verbrauch, Kraftstoffpreis und "
             "Zusatzkosten d\xFC"
             "rfen nicht negativ sein!";
    case 3:
      return "Priemern\xE1 r\xFD"
             "chlos\x9D mus\xED by\x9D v\xE4\xE8\x9Aia ako 0, spotreba, cena paliva a "
             "\xEF"
             "al\x9Aie n\xE1klady nesm\xFA by\x9D z\xE1porn\xE9!";
    default:
      return "Az \xE1tlagsebess\xE9g csak 0-n\xE1l nagyobb lehet, a fogyaszt\xE1s, az \xFCzemanyag\xE1r \xE9s a "
             "t\xF6"
             "bbletk\xF6lts\xE9g nem lehet negat\xEDv!";
  }
}

std::string SettingsFileOutsideMessage(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return "Fisierul de setari trebuie sa fie in directorul programului!";
    case 2: return "Die Einstellungsdatei mu\xDF im Programmverzeichnis liegen!";
    case 3:
      return "S\xFA"
             "bor nastaven\xED mus\xED by\x9D v adres\xE1ri programu!";
    default:
      return "A be\xE1ll\xEDt\xE1sf\xE1jlnak a program k\xF6nyvt\xE1r\xE1"
             "ban kell lennie!";
  }
}

std::string SettingsFileNameTooLongMessage(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return "Numele fisierului de setari poate avea cel mult 12 caractere!";
    case 2:
      return "Der Name der Einstellungsdatei darf h\xF6"
             "chstens 12 Zeichen lang sein!";
    case 3:
      return "N\xE1zov s\xFA"
             "boru nastaven\xED m\xF4\x9E"
             "e ma\x9D najviac 12 znakov!";
    default: return "A be\xE1ll\xEDt\xE1sf\xE1jl neve legfeljebb 12 karakter lehet!";
  }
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
  layout->addWidget(pgcLapok);

  // The map page: background colour, visibility and label options.
  tabTerkep = new QWidget;
  tabTerkep->setObjectName(QStringLiteral("tabTerkep"));
  auto* map = new QGridLayout(tabTerkep);
  pnlAlapSzin = new QWidget(tabTerkep);
  pnlAlapSzin->setObjectName(QStringLiteral("pnlAlapSzin"));
  pnlAlapSzin->setAutoFillBackground(true);
  pnlAlapSzin->setMinimumSize(40, 20);
  map->addWidget(pnlAlapSzin, 0, 0);
  auto makeCheck = [this](QWidget* page, const char* name) {
    auto* box = new QCheckBox(QString::fromLatin1(name), page);
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QCheckBox::toggled, this, &TBeallitasForm::Changed);
    return box;
  };
  for (size_t i = 0; i < RoadChecks.size(); ++i) {
    RoadChecks[i] = makeCheck(tabTerkep, RoadCheckName[i]);
    map->addWidget(RoadChecks[i], static_cast<int>(i) + 1, 0);
  }
  for (size_t i = 0; i < SettlementChecks.size(); ++i) {
    SettlementChecks[i] = makeCheck(tabTerkep, SettlementCheckName[i]);
    map->addWidget(SettlementChecks[i], static_cast<int>(i) + 1, 1);
  }
  chkAttetszo = makeCheck(tabTerkep, "chkAttetszo");
  chkHivatalos = makeCheck(tabTerkep, "chkHivatalos");
  chkAutomatikusan = makeCheck(tabTerkep, "chkAutomatikusan");
  map->addWidget(chkAttetszo, 7, 0);
  map->addWidget(chkHivatalos, 7, 1);
  map->addWidget(chkAutomatikusan, 8, 0);
  connect(chkAutomatikusan, &QCheckBox::clicked, this, &TBeallitasForm::chkAutomatikusanClick);

  // The averages page: one row per road class, the fuel price below.
  tabAtlagok = new QWidget;
  tabAtlagok->setObjectName(QStringLiteral("tabAtlagok"));
  auto* averages = new QGridLayout(tabAtlagok);
  auto makeEdit = [this](const std::string& name) {
    auto* edit = new QLineEdit(tabAtlagok);
    edit->setObjectName(QString::fromStdString(name));
    connect(edit, &QLineEdit::textChanged, this, &TBeallitasForm::Changed);
    return edit;
  };
  for (size_t i = 0; i < RoadPrefix.size(); ++i) {
    const std::string prefix = std::string("edt") + RoadPrefix[i];
    SpeedEdits[i] = makeEdit(prefix + "Sebes");
    ConsumptionEdits[i] = makeEdit(prefix + "Fogy");
    ExtraCostEdits[i] = makeEdit(prefix + "Plussz");
    const int row = static_cast<int>(i);
    averages->addWidget(SpeedEdits[i], row, 0);
    averages->addWidget(ConsumptionEdits[i], row, 1);
    averages->addWidget(ExtraCostEdits[i], row, 2);
  }
  edtUzemAnyagAr = makeEdit("edtUzemAnyagAr");
  averages->addWidget(edtUzemAnyagAr, 6, 2);

  // The route page.
  tabUtvonal = new QWidget;
  tabUtvonal->setObjectName(QStringLiteral("tabUtvonal"));
  auto* route = new QVBoxLayout(tabUtvonal);
  chkUtHely = makeCheck(tabUtvonal, "chkUtHely");
  route->addWidget(chkUtHely);

  if (mode == BeallitasMode::Full) {
    pgcLapok->addTab(tabTerkep, QStringLiteral("tabTerkep"));
    pgcLapok->addTab(tabAtlagok, QStringLiteral("tabAtlagok"));
    pgcLapok->addTab(tabUtvonal, QStringLiteral("tabUtvonal"));
  } else {
    // The other pages stay children of the dialog (their controls still exchange the values)
    // but are never shown.
    pgcLapok->addTab(tabAtlagok, QStringLiteral("tabAtlagok"));
    tabTerkep->setParent(this);
    tabUtvonal->setParent(this);
    tabTerkep->hide();
    tabUtvonal->hide();
  }

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  auto makeButton = [this, buttons](const char* name) {
    auto* button = new QPushButton(QString::fromLatin1(name), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    buttons->addWidget(button);
    return button;
  };
  btnOK = makeButton("btnOK");
  btnCancel = makeButton("btnCancel");
  btnSave = makeButton("btnSave");
  btnLoad = makeButton("btnLoad");
  btnSave->setVisible(mode == BeallitasMode::Full);
  btnLoad->setVisible(mode == BeallitasMode::Full);
  connect(btnOK, &QPushButton::clicked, this, &TBeallitasForm::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnSave, &QPushButton::clicked, this, &TBeallitasForm::btnSaveClick);
  connect(btnLoad, &QPushButton::clicked, this, &TBeallitasForm::btnLoadClick);
}

void TBeallitasForm::SetBackgroundColor(uint32_t colour) {
  backgroundColor_ = colour;
  QPalette palette = pnlAlapSzin->palette();
  palette.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  pnlAlapSzin->setPalette(palette);
  Changed();
}

void TBeallitasForm::SettingsToControls() {
  Updating = true;
  SetBackgroundColor(Settings.BackgroundColor);
  for (size_t i = 0; i < RoadChecks.size(); ++i) RoadChecks[i]->setChecked(Settings.RoadVisible[RoadVisibleIndex[i]]);
  for (size_t i = 0; i < SettlementChecks.size(); ++i) SettlementChecks[i]->setChecked(Settings.SettlementVisible[i]);
  chkAttetszo->setChecked(Settings.TransparentLabels);
  chkHivatalos->setChecked(Settings.OfficialLanguageNames);
  chkUtHely->setChecked(Settings.RouteSettlementNames);
  chkAutomatikusan->setChecked(Settings.AutoVisibility);
  chkAutomatikusanClick();
  for (size_t i = 0; i < SpeedEdits.size(); ++i) {
    SpeedEdits[i]->setText(Cp1250(FormatFixed(Settings.Speed[i].ToLongDouble(), 3, 2, decimalSeparator_)));
    ConsumptionEdits[i]->setText(Cp1250(FormatFixed(Settings.Consumption[i].ToLongDouble(), 3, 2, decimalSeparator_)));
    ExtraCostEdits[i]->setText(Cp1250(FormatFixed(Settings.ExtraCost[i].ToLongDouble(), 6, 2, decimalSeparator_)));
  }
  edtUzemAnyagAr->setText(Cp1250(FormatFixed(Settings.FuelPrice.ToLongDouble(), 6, 2, decimalSeparator_)));
  Updating = false;
  Changed();
}

bool TBeallitasForm::ControlsToSettings() {
  Settings.BackgroundColor = backgroundColor_;
  for (size_t i = 0; i < RoadChecks.size(); ++i) Settings.RoadVisible[RoadVisibleIndex[i]] = RoadChecks[i]->isChecked();
  for (size_t i = 0; i < SettlementChecks.size(); ++i) Settings.SettlementVisible[i] = SettlementChecks[i]->isChecked();
  Settings.TransparentLabels = chkAttetszo->isChecked();
  Settings.OfficialLanguageNames = chkHivatalos->isChecked();
  Settings.RouteSettlementNames = chkUtHely->isChecked();
  Settings.AutoVisibility = chkAutomatikusan->isChecked();
  // A value is taken only when it converts and fits a Real48 and lies in its range.
  auto read = [this](const QLineEdit* edit, Real48& field, bool positive) {
    const std::optional<double> value = StrToFloatLocale(TextOf(edit), decimalSeparator_);
    if (!value || !Real48::Fits(*value)) return false;
    const Real48 stored = Real48::FromDouble(*value);
    if (positive ? !(stored.ToDouble() > 0) : stored.ToDouble() < 0) return false;
    field = stored;
    return true;
  };
  bool ok = true;
  for (size_t i = 0; i < SpeedEdits.size(); ++i) {
    ok = read(SpeedEdits[i], Settings.Speed[i], true) && ok;
    ok = read(ConsumptionEdits[i], Settings.Consumption[i], false) && ok;
    ok = read(ExtraCostEdits[i], Settings.ExtraCost[i], false) && ok;
  }
  ok = read(edtUzemAnyagAr, Settings.FuelPrice, false) && ok;
  return ok;
}

void TBeallitasForm::btnOKClick() {
  if (!ControlsToSettings()) {
    messages_.ShowMessage(MessageKind::Warning, BadAveragesMessage(uiLanguage_));
    return;
  }
  accept();
}

std::optional<std::string> TBeallitasForm::FileNameInProgramDir(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path chosen(path);
  std::error_code error;
  const fs::path dir = fs::weakly_canonical(fs::path(ProgramDir), error);
  const fs::path parent = chosen.has_parent_path() ? fs::weakly_canonical(chosen.parent_path(), error) : dir;
  const std::string name = chosen.filename().string();
  if (error || name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos || parent != dir) {
    messages_.ShowMessage(MessageKind::Warning, SettingsFileOutsideMessage(uiLanguage_));
    return std::nullopt;
  }
  // The configuration file keeps 12 characters of the name: a longer one would be lost at the
  // next start, and the settings with it.
  if (name.size() > MaxSettingsFileName) {
    messages_.ShowMessage(MessageKind::Warning, SettingsFileNameTooLongMessage(uiLanguage_));
    return std::nullopt;
  }
  return name;
}

void TBeallitasForm::btnSaveClick() {
  if (!chooseFile_) return;
  const std::optional<std::string> path = chooseFile_(this, true, ProgramDir);
  if (!path) return;
  const std::optional<std::string> name = FileNameInProgramDir(*path);
  if (!name) return;
  if (!ControlsToSettings()) {
    messages_.ShowMessage(MessageKind::Warning, BadAveragesMessage(uiLanguage_));
    return;
  }
  Settings.FileName = *name;
  if (!Settings.SaveToFile(decimalSeparator_))
    messages_.ShowMessage(MessageKind::Warning, SaveFailedMessage(uiLanguage_, *name));
}

void TBeallitasForm::btnLoadClick() {
  if (!chooseFile_) return;
  const std::optional<std::string> path = chooseFile_(this, false, ProgramDir);
  if (!path) return;
  const std::optional<std::string> name = FileNameInProgramDir(*path);
  if (!name) return;
  Settings.FileName = *name;
  Settings.LoadFromFile(decimalSeparator_);
  Settings.FileName = *name;
  SettingsToControls();
}

void TBeallitasForm::chkAutomatikusanClick() {
  const bool enabled = !chkAutomatikusan->isChecked();
  for (QCheckBox* box : RoadChecks) box->setEnabled(enabled);
  for (QCheckBox* box : SettlementChecks) box->setEnabled(enabled);
}

void TBeallitasForm::Changed() {
  if (Updating || !PreviewChanged) return;
  PreviewChanged(Settings);
}

bool RunSettingsDialog(DialogRunner& runner, MessageBoxService& messages, TBeallitas& live, BeallitasMode mode,
                       int uiLanguage, char decimalSeparator, SettingsFileChooser chooseFile, QWidget* parent) {
  TBeallitasForm form(mode, messages, uiLanguage, decimalSeparator, std::move(chooseFile), parent);
  form.Settings.Assign(live);
  form.SettingsToControls();
  if (runner.Run(form) != QDialog::Accepted) return false;
  live.Assign(form.Settings);
  return true;
}
