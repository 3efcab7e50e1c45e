// The waypoints dialog on its own: places picked through scripted place searches, the list's
// order operations, the limit of ten intermediate points and the check that refuses OK.
#include "app/utipontok_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <utility>
#include <vector>

#include "app/helyseg_form.h"
#include "app/waypoints_dialog.h"
#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/dialog_runner.h"
#include "platform/win/message_service.h"
#include "tests/app/place_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// The services hold plain pointers to this struct's runner and message list, so a world has to
// outlive each form made with it.
struct WaypointsWorld : PlaceWorld {
  ScriptedDialogRunner Dialogs;
  ScriptedMessageService Messages;
  AppServices Services;

  WaypointsWorld() {
    Services.Dialogs = &Dialogs;
    Services.Messages = &Messages;
    Services.ProgramDir = Dir.Path().string() + "/";
  }

  // A scripted place search: types the prefix in the list and presses OK.
  void AddPick(const std::string& prefix) {
    // The prefix is captured by value because the script runs long after AddPick has returned. The
    // cast is unchecked: the scripts must be queued so that this one meets a place search and not
    // the waypoints dialog.
    Dialogs.Add([prefix](QDialog& d) {
      auto& search = static_cast<THelysegForm&>(d);
      for (const char ch : prefix) search.TypeChar(ch);
      search.btnOk->click();
    });
  }
  void AddStep(std::function<void(TUtiPontokForm&)> step) {
    Dialogs.Add([step](QDialog& d) { step(static_cast<TUtiPontokForm&>(d)); });
  }
};

// Trailing blanks are cut before comparing, so the tests don't depend on any padding in the names;
// the result is in code page 1250, like the engine's strings.
std::string Text(const QLineEdit* edit) { return TrimTrailingSpaces(QStringToCp1250(edit->text())); }

std::vector<std::string> Rows(const TUtiPontokForm& form) {
  std::vector<std::string> rows;
  for (int i = 0; i < form.lstPontok->count(); ++i)
    rows.push_back(TrimTrailingSpaces(QStringToCp1250(form.lstPontok->item(i)->text())));
  return rows;
}

// Only the first WaypointCount entries of Waypoints are in use; whatever lies behind them is not
// part of the route.
std::vector<GlobalPoint> Points(const TUtiPontokForm& form) {
  return {form.Waypoints.begin(), form.Waypoints.begin() + form.WaypointCount};
}

}  // namespace

// One run of the dialog covers the whole path: the form is filled from a request, its buttons open
// nested place searches, and the result is read back as a request. The route type goes in as
// Cheapest (button 2), is changed to button 1 and must come out as Fastest.
TEST(UtiPontokForm, PicksEveryPlaceThroughThePlaceSearchAndKeepsTheRouteType) {
  WaypointsWorld world;
  const GlobalPoint base1 = world.Map.Region(1).Base;
  TUtiPontokForm form(world.Map, world.Services);
  RouteRequest cheapest;
  cheapest.Mode = Cheapest;
  FillWaypointsForm(form, cheapest);
  world.AddStep([&](TUtiPontokForm& f) {
    EXPECT_EQ(QStringToCp1250(f.windowTitle()), Utf8ToCp1250("Uticélok beállítása"));
    EXPECT_EQ(f.btnUjPont->text(), QString::fromUtf8("   Új      ")) << "the caption's blanks stay";
    EXPECT_TRUE(f.radTipusItems[2]->isChecked()) << "the opening selects the current route type";
    EXPECT_EQ(f.edtKezdoPont->font().family(), Cp1250ToQString(CeFontName));
    f.radTipusItems[1]->click();

    f.btnUtKezdet->click();
    f.btnUtiCel->click();
    f.btnUjPont->click();
    f.btnUjPont->click();
    EXPECT_EQ(f.lstPontok->currentRow(), 1) << "the new last row is selected";
    f.lstPontok->setCurrentRow(0);
    f.btnUjPont->click();  // cancelled: nothing added, the last row selected all the same
    EXPECT_EQ(f.lstPontok->currentRow(), 1);

    // The start chosen again: the search opens at the current name and point.
    world.Dialogs.Add([&](QDialog& d) {
      // This script is added from inside the running step, when the five queued below have been
      // used up, so it is the one that answers the next click on the start button.
      auto& search = static_cast<THelysegForm&>(d);
      EXPECT_EQ(search.SelectedPlace, world.Map.Region(1).GlobalOf(world.ClujPoint));
      EXPECT_EQ(TrimTrailingSpaces(search.SelectedName), "Klausenburg");
      search.btnCancel->click();
    });
    f.btnUtKezdet->click();
    EXPECT_TRUE(f.radTipusItems[1]->isChecked()) << "the place searches leave the route type";
    f.btnOK->click();
  });
  // Scripts are used in the order they were added: the form's own step first, then one for each
  // place button it clicks. The order here therefore has to match the clicks: start, destination,
  // two new points, and the rejection for the third new point.
  world.AddPick("KL");  // start
  world.AddPick("TA");  // destination
  world.AddPick("TOR");
  world.AddPick("SIB");
  world.Dialogs.Add(RejectDialog());

  ASSERT_EQ(world.Dialogs.Run(form), QDialog::Accepted);
  EXPECT_TRUE(world.Dialogs.ScriptUsedUp());
  EXPECT_EQ(Text(form.edtKezdoPont), "Klausenburg");
  EXPECT_EQ(form.StartPoint, world.Map.Region(1).GlobalOf(world.ClujPoint));
  EXPECT_EQ(Text(form.edtVegPont), "Tata");
  // The destination lies in region 2 while the start is in region 1, so the form must keep global
  // point numbers, not numbers within a region.
  EXPECT_EQ(world.Map.RegionOfPoint(form.EndPoint), 2);
  EXPECT_EQ(Rows(form), (std::vector<std::string>{"Torda", "Sibiu"}));
  // Global numbers are the region's base plus the point's own number, here 2 for Torda and 4 for
  // Sibiu.
  EXPECT_EQ(Points(form), (std::vector<GlobalPoint>{GlobalPoint(base1.Value() + 2), GlobalPoint(base1.Value() + 4)}));

  const RouteRequest request = ReadWaypointsForm(form);
  EXPECT_EQ(request.Mode, Fastest);
  EXPECT_EQ(request.Waypoints, Points(form));
  EXPECT_EQ(request.WaypointNames.size(), 2u);
  EXPECT_LE(request.StartName.size(), 25u);
  EXPECT_TRUE(world.Messages.Messages.empty());
}

TEST(UtiPontokForm, TheEleventhPointIsRefusedAfterItsSearch) {
  WaypointsWorld world;
  TUtiPontokForm form(world.Map, world.Services);
  // Ten points fill the list exactly. The numbers alternate between 100 and 101, so the same place
  // may appear several times; only neighbours matter to the check behind OK.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(form.AppendWaypoint(GlobalPoint(100 + i % 2), "P"));
  EXPECT_FALSE(form.AppendWaypoint(200, "Q")) << "never more than ten";
  form.lstPontok->setCurrentRow(3);

  // The limit is checked after the search, so a pick must be scripted even though its place will
  // be refused.
  world.AddPick("TOR");
  form.btnUjPontClick();
  EXPECT_TRUE(world.Dialogs.ScriptUsedUp()) << "the place search ran first";
  EXPECT_EQ(form.WaypointCount, 10);
  EXPECT_EQ(form.lstPontok->count(), 10);
  EXPECT_EQ(form.lstPontok->currentRow(), 3) << "the selection stays when the limit is hit";
  ASSERT_EQ(world.Messages.Messages.size(), 1u);
  EXPECT_EQ(world.Messages.Messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(world.Messages.Messages[0].Text, Utf8ToCp1250("Sajnálom, csak 10 közbeesô pontot \r\nlehet használni."));

  TUtiPontokForm empty(world.Map, world.Services);
  EXPECT_FALSE(empty.AppendWaypoint(0, "Nowhere")) << "a place without a point is not taken";
  EXPECT_EQ(empty.WaypointCount, 0);
}

// Each case starts from the points 11, 12, 13 in rows A, B, C. A move takes the selection along,
// while a delete leaves no row selected. "Down then delete" shows both: 11 moves to row 1, giving
// 12, 11, 13, and is then the one deleted, leaving 12, 13.
TEST(UtiPontokForm, OrderOperations) {
  struct Case {
    const char* Name;
    int Selected;     // -1: no row
    const char* Ops;  // u up, d down, x delete, X delete all
    std::vector<GlobalPoint> Points;
    int SelectedAfter;
  };
  const std::vector<Case> cases = {
      {"delete the middle keeps the others in order", 1, "x", {11, 13}, -1},
      {"delete without a selection", -1, "x", {11, 12, 13}, -1},
      {"delete all", 2, "X", {}, -1},
      {"up on the first row", 0, "u", {11, 12, 13}, 0},
      {"up on the last row", 2, "u", {11, 13, 12}, 1},
      {"up twice reaches the top", 2, "uu", {13, 11, 12}, 0},
      {"down on the last row", 2, "d", {11, 12, 13}, 2},
      {"down without a selection", -1, "d", {11, 12, 13}, -1},
      {"down on the first row", 0, "d", {12, 11, 13}, 1},
      {"down then delete", 0, "dx", {12, 13}, -1},
  };
  WaypointsWorld world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TUtiPontokForm form(world.Map, world.Services);
    form.AppendWaypoint(11, "A");
    form.AppendWaypoint(12, "B");
    form.AppendWaypoint(13, "C");
    form.lstPontok->setCurrentRow(c.Selected);
    // The handlers are called directly, one for each letter, so the form needs no event loop and
    // is never shown.
    for (const char* op = c.Ops; *op; ++op) {
      if (*op == 'u') form.btnFelClick();
      if (*op == 'd') form.btnLeClick();
      if (*op == 'x') form.btnTorolPontClick();
      if (*op == 'X') form.btnTorolMindClick();
    }
    EXPECT_EQ(Points(form), c.Points);
    std::vector<std::string> names;
    // The expected name is worked out from the point: 11 gives A, 13 gives C. An operation that
    // moved the points but not the rows, or the other way round, fails here.
    for (const GlobalPoint p : c.Points) names.push_back(std::string(1, static_cast<char>('A' + (p.Value() - 11))));
    EXPECT_EQ(Rows(form), names) << "each row keeps its point";
    EXPECT_EQ(form.lstPontok->currentRow(), c.SelectedAfter);
  }
}

// OK compares neighbours along the chain of start, waypoints and destination. 5, 7, 5 passes
// because no two equal points touch, while 5, 5, 8, 6 fails at its first pair. A start of 0 means
// no point and is refused whether or not a name is written beside it.
TEST(UtiPontokForm, OkChecksConsecutivePointsAndBothEnds) {
  struct Case {
    const char* Name;
    GlobalPoint Start, End;
    std::vector<GlobalPoint> Waypoints;
    const char* StartName;
    bool Invalid;
  };
  const std::vector<Case> cases = {
      {"start = destination alone", 5, 5, {}, "S", true},
      {"start = destination around a point", 5, 5, {7}, "S", false},
      {"two different ends", 5, 6, {}, "S", false},
      {"A, A in a row", 5, 6, {7, 7}, "S", true},
      {"A, B, A", 5, 6, {7, 8, 7}, "S", false},
      {"first point = start", 5, 6, {5, 8}, "S", true},
      {"last point = destination", 5, 6, {7, 6}, "S", true},
      {"no start chosen", 0, 6, {}, "", true},
      {"a start name without a point", 0, 6, {}, "S", true},
  };
  WaypointsWorld world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TUtiPontokForm form(world.Map, world.Services);
    form.StartPoint = c.Start;
    form.EndPoint = c.End;
    // The names are set straight into the edits, without a search, which is how a start name can
    // exist here without a point.
    form.edtKezdoPont->setText(QString::fromLatin1(c.StartName));
    form.edtVegPont->setText(QStringLiteral("E"));
    for (const GlobalPoint p : c.Waypoints) form.AppendWaypoint(p, "W");
    form.btnOKClick();
    // OkPressed is set even when the check fails, so it does not mean that the contents were
    // accepted; Invalid tells the two apart.
    EXPECT_TRUE(form.OkPressed);
    EXPECT_EQ(form.Invalid, c.Invalid);
  }
}

TEST(UtiPontokForm, ARefusedOkKeepsTheDialogOpenUntilCancel) {
  WaypointsWorld world;
  TUtiPontokForm form(world.Map, world.Services);
  // Start and destination are both point 5 with nothing between them, the shortest route that OK
  // refuses.
  FillWaypointsForm(form, RouteRequest{5, "Cluj", 5, "Cluj", {}, {}, Shortest});
  bool stayedOpen = false;
  world.AddStep([&](TUtiPontokForm& f) {
    f.btnOK->click();
    stayedOpen = f.isVisible();
    EXPECT_TRUE(f.Invalid);
  });
  // A single run uses both steps: the refused OK leaves the dialog open, so the runner goes on to
  // the next script, which finds the same form.
  world.AddStep([&](TUtiPontokForm& f) {
    EXPECT_EQ(Text(f.edtKezdoPont), "Cluj") << "the contents stay";
    f.btnCancel->click();
  });
  EXPECT_EQ(world.Dialogs.Run(form), QDialog::Rejected);
  EXPECT_TRUE(stayedOpen);
  // The refused OK had set this flag; Cancel must leave it false, or the abandoned contents would
  // look confirmed.
  EXPECT_FALSE(form.OkPressed);
  ASSERT_EQ(world.Messages.Messages.size(), 1u);
  EXPECT_EQ(world.Messages.Messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(world.Messages.Messages[0].Text, Utf8ToCp1250("Két egymást követô pont azonos !"));

  // The system menu's close (a reject) after a refused OK closes it too.
  TUtiPontokForm again(world.Map, world.Services);
  FillWaypointsForm(again, RouteRequest{5, "Cluj", 5, "Cluj", {}, {}, Shortest});
  world.AddStep([](TUtiPontokForm& f) { f.btnOK->click(); });
  world.Dialogs.Add(RejectDialog());
  EXPECT_EQ(world.Dialogs.Run(again), QDialog::Rejected);
  // The rejection was taken from the script, so the dialog did not close merely because the runner
  // had nothing left to play.
  EXPECT_EQ(world.Dialogs.UnscriptedRuns, 0);
}
