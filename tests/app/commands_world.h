#pragma once
// The main window started on AppWorld's four towns (Hungarian names, scale 5, centred on
// Torda) and made the active window, so its menu short-cuts reach it as the user's keys would.
// Redraws are counted by the busy cursor that every redraw of the map sets first.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app/helyseg_form.h"
#include "app/scale_bar.h"
#include "app/utipontok_form.h"
#include "tests/app/app_world.h"
#include "tests/app/route_dialog_steps.h"
#include "tests/fixtures/point_numbers.h"

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    w.Dialogs.Add(AcceptDialog());  // the introduction pages
    w.Start();
    ASSERT_TRUE(w.Form->Ready);
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }

  TMainForm& Form() { return *w.Form; }
  TTerkep& Map() { return *w.Form->MapControl; }
  GlobalPoint Town(int n) { return Map().Region(1).GlobalOf(LocalPoint(static_cast<uint16_t>(n))); }
  int Redraws() const {
    return static_cast<int>(std::count(w.Cursor.History.begin(), w.Cursor.History.end(), CursorId::Busy));
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { KeyInMainWindow(Form(), key, modifiers); }
  // A scripted place search: the prefix typed, then OK.
  void AddPick(const std::string& prefix) { w.Dialogs.Add(PlacePick(prefix)); }
  void AddWaypointsStep(std::function<void(TUtiPontokForm&)> step) { w.Dialogs.Add(WaypointsStep(std::move(step))); }

  AppWorld w;
};
