// The main menu MnuMain and the map's pop-up menu mnuLokal, with the items' object names, by
// which the language texts caption them. The built-in captions come from BuiltInWindowTexts.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/main_form.h"
#include "app/nevjegy_form.h"
#include "app/szoveg_form.h"
#include "app/tools_form.h"
#include "engine/common.h"

namespace {

// Builds both menus from tables of object names, then wires them by looking the same names up
// again. AddItems makes the actions as children of the main window, so that Action() can find
// them. BuildMenus therefore creates every item first, sets the starting states next and connects
// the handlers last. A name must be spelled alike, capitals included, in the item lists, the state
// loops and the handler table. MapControl and ToolsForm do not exist yet at this point, so the
// handlers look at them only when an item is chosen.
struct Item {
  const char* Name;  // a name starting with 'N' and a digit is a separator
  const char* Shortcut = nullptr;
};

// "N1" and "N8" are separators, "mnuNyelv" is not. A name of one letter or none is safe to test,
// as its closing zero is no digit; a null name is not allowed.
bool IsSeparator(const char* name) { return name[0] == 'N' && name[1] >= '0' && name[1] <= '9'; }

// Appends the items in list order. The menu only shows the actions; owner is their parent and
// deletes them.
void AddItems(QMenu* menu, QWidget* owner, std::initializer_list<Item> items) {
  for (const Item& item : items) {
    auto* action = new QAction(owner);
    action->setObjectName(item.Name);
    if (IsSeparator(item.Name)) action->setSeparator(true);
    // Without a Shortcut the action keeps none. The text is in Qt's portable form: "Ctrl+L" is a
    // combination, "+" the plus key alone.
    if (item.Shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.Shortcut)));
    menu->addAction(action);
  }
}

// The bar owns the new menu, while the items belong to owner, here the main window.
QMenu* AddMenu(QMenuBar* bar, QWidget* owner, const char* name, std::initializer_list<Item> items) {
  auto* menu = new QMenu(bar);
  // The menu's own action carries its caption; it is found by name like the items.
  menu->setObjectName(QString::fromLatin1(name) + "Menu");
  menu->menuAction()->setObjectName(name);
  AddItems(menu, owner, items);
  bar->addMenu(menu);
  return menu;
}

}  // namespace

// Called by the constructor before it applies the built-in texts, which caption the items by name,
// and before it hands mnuLokal to the map control.
void TMainForm::BuildMenus() {
  MnuMain = new QMenuBar(this);
  MnuMain->setObjectName("MnuMain");
  AddMenu(MnuMain, this, "mnuFile",
          {{"mnuNyelv", "Ctrl+L"},
           {"mnuBeallitasok"},
           {"N1"},
           {"mnuNyomtat", "Ctrl+P"},
           {"mnuNyomtatBeallitas"},
           {"N2"},
           {"mnuKilepes", "Ctrl+X"}});
  AddMenu(MnuMain, this, "mnuTerkep",
          {{"mnuNagyit", "+"},
           {"mnuKicsinyit", "-"},
           {"mnuAlap"},
           {"N8"},
           {"mnuKozeppont", "Ctrl+M"},
           {"mnuSkala", "Ctrl+S"}});
  AddMenu(MnuMain, this, "mnuUtvonal",
          {{"mnuUjUtvonal"},
           {"mnuUtModosit"},
           {"mnuTorol"},
           {"N6"},
           {"mnuKezdopont"},
           {"mnuKozbeeso"},
           {"mnuVegPOnt"},
           {"N9"},
           {"mnuRovid"},
           {"mnuGyors"},
           {"mnuOlcso"}});
  AddMenu(MnuMain, this, "mnuSegit", {{"mnuTartalom", "F1"}, {"N7"}, {"mnuAbout"}});
  setMenuBar(MnuMain);

  // The pop-up menu stays off the menu bar; its parent is the window. Its items have names of
  // their own, since Action() returns a single match for a name.
  mnuLokal = new QMenu(this);
  mnuLokal->setObjectName("mnuLokal");
  AddItems(mnuLokal, this,
           {{"mnuLokalKezd"},
            {"mnuLokalKozep"},
            {"mnuLokalVeg"},
            {"N3"},
            {"mnuRovidebb"},
            {"mnuGyorsabb"},
            {"mnuOlcsobb"},
            {"N4"},
            {"mnuAtkel"},
            {"mnuKoordMod"},
            {"mnuUttipus"},
            {"mnuTekep"},
            {"mnuSpecKer"}});

  // The route criteria wait for a route's end; the maintenance items for the maintenance mode.
  for (const char* name : {"mnuRovid", "mnuGyors", "mnuOlcso", "mnuRovidebb", "mnuGyorsabb", "mnuOlcsobb"}) {
    // Action() gives null for an unknown name and the result is used unchecked here, so each name
    // in this list must have been added above.
    Action(name)->setCheckable(true);
    // A disabled action cannot be triggered. EnableRouteCriteria later enables the same six names,
    // so the two lists have to stay in step.
    Action(name)->setEnabled(false);
  }
  // The separator N4 is hidden along with the five items that follow it.
  for (const char* name : {"N4", "mnuAtkel", "mnuKoordMod", "mnuUttipus", "mnuTekep", "mnuSpecKer"})
    Action(name)->setVisible(false);

  // Items with the same handler share it; the pop-up twins run their main-menu item's handler.
  const struct {
    const char* Name;
    // Handlers take no argument; Qt drops the checked flag that the triggered signal carries.
    void (TMainForm::*Handler)();
  } handlers[] = {
      {"mnuNyelv", &TMainForm::mnuNyelvClick},
      {"mnuNyomtat", &TMainForm::mnuNyomtatClick},
      {"mnuNyomtatBeallitas", &TMainForm::mnuNyomtatBeallitasClick},
      {"mnuKilepes", &TMainForm::mnuKilepesClick},
      {"mnuNagyit", &TMainForm::mnuNagyitClick},
      {"mnuKicsinyit", &TMainForm::mnuKicsinyitClick},
      {"mnuAlap", &TMainForm::mnuAlapClick},
      {"mnuKozeppont", &TMainForm::mnuKozeppontClick},
      {"mnuSkala", &TMainForm::mnuSkalaClick},
      {"mnuUjUtvonal", &TMainForm::mnuUjUtvonalClick},
      {"mnuUtModosit", &TMainForm::mnuUtModositClick},
      {"mnuTorol", &TMainForm::mnuTorolClick},
      {"mnuKezdopont", &TMainForm::mnuKezdoPontClick},
      {"mnuKozbeeso", &TMainForm::mnuKozbeesoClick},
      {"mnuVegPOnt", &TMainForm::mnuVegPOntClick},
      {"mnuRovid", &TMainForm::mnuRovidClick},
      {"mnuGyors", &TMainForm::mnuGyorsClick},
      {"mnuOlcso", &TMainForm::mnuOlcsoClick},
      {"mnuLokalKezd", &TMainForm::mnuKezdoPontClick},
      {"mnuLokalKozep", &TMainForm::mnuKozbeesoClick},
      {"mnuLokalVeg", &TMainForm::mnuVegPOntClick},
      {"mnuRovidebb", &TMainForm::mnuRovidClick},
      {"mnuGyorsabb", &TMainForm::mnuGyorsClick},
      {"mnuOlcsobb", &TMainForm::mnuOlcsoClick},
      {"mnuBeallitasok", &TMainForm::mnuBeallitasokClick},
      {"mnuTartalom", &TMainForm::mnuTartalomClick},
      {"mnuAtkel", &TMainForm::mnuAtkelClick},
      {"mnuKoordMod", &TMainForm::Modosit},
      {"mnuUttipus", &TMainForm::mnuUttipusClick},
      {"mnuTekep", &TMainForm::mnuTekepClick},
      {"mnuSpecKer", &TMainForm::mnuSpecKerClick},
  };
  for (const auto& item : handlers) connect(Action(item.Name), &QAction::triggered, this, item.Handler);
  // The about box, with the introduction pages behind its INFO button.
  connect(Action("mnuAbout"), &QAction::triggered, this, [this] {
    // Read at each click, so the box follows the current language; 1 stands in while there is no
    // map control, as after FormClose has deleted it.
    const int language = MapControl ? MapControl->UiLanguage : 1;
    TNevjegyForm about(
        ToolsForm,
        [this, language] {
          // The pages are made afresh for each press of INFO and run while the about box is still
          // open, with the main window as their parent.
          TSzovegForm pages(this, language, services_.Screen->Height(), ScreenPixelsPerInch);
          services_.Dialogs->Run(pages);
        },
        this);
    services_.Dialogs->Run(about);
  });
}
