// The printer set-up command: the printer chosen there is the one the map and the route list
// both print on; a cancelled set-up keeps the printer.
#include <QAction>

#include "app/utvonal_form.h"
#include "tests/app/commands_world.h"

namespace {

using PrinterSetupTest = CommandsTest;

TEST_F(PrinterSetupTest, TheMapAndTheRouteListPrintOnTheChosenPrinter) {
  w.Printer.SetupAnswers = {true, false};
  w.Printer.SetupPrinterChoices = {"Laser", "Inkjet"};
  Form().Action("mnuNyomtatBeallitas")->trigger();
  Form().Action("mnuNyomtatBeallitas")->trigger();  // cancelled
  EXPECT_EQ(w.Printer.SetupRuns, 2);
  EXPECT_EQ(w.Printer.PrintDialogRuns, 0) << "the set-up prints nothing";
  EXPECT_TRUE(w.Printer.Documents.empty());

  Map().Matrix.StartPoint = Town(1);
  Map().Matrix.EndPoint = Town(4);
  Map().ComputeRoute();
  ASSERT_TRUE(Map().Matrix.RouteValid);
  w.Printer.PrintDialogAnswers = {true, true};
  Key(Qt::Key_P, Qt::ControlModifier);
  Form().UtvonalForm->btnListaClick();

  ASSERT_EQ(w.Printer.Documents.size(), 2u);
  EXPECT_EQ(w.Printer.Documents[0].Orientation, PageOrientation::Landscape);  // the map
  EXPECT_EQ(w.Printer.Documents[1].Orientation, PageOrientation::Portrait);   // the route list
  for (const auto& document : w.Printer.Documents) {
    EXPECT_EQ(document.Printer, "Laser");
    EXPECT_TRUE(document.Ended);
  }
}

}  // namespace
