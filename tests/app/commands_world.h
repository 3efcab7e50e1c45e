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
  GlobalPoint Town(int n) { return Map().Region(1).Base + static_cast<GlobalPoint>(n); }
  int Redraws() const {
    return static_cast<int>(std::count(w.Cursor.History.begin(), w.Cursor.History.end(), CursorId::Busy));
  }
  // A key pressed in the main window. The offscreen platform gives the activation back to no
  // window when a dialog closes, where a window manager gives it back to the dialog's owner.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (!Form().isActiveWindow()) {
      Form().activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }
    QTest::keyClick(&Form(), static_cast<Qt::Key>(key), modifiers);
  }
  // A scripted place search: the prefix typed, then OK.
  void AddPick(const std::string& prefix) { w.Dialogs.Add(PlacePick(prefix)); }
  void AddWaypointsStep(std::function<void(TUtiPontokForm&)> step) { w.Dialogs.Add(WaypointsStep(std::move(step))); }

  AppWorld w;
};
