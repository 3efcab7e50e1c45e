// The small services: scripted and real modal runs, message boxes, screen metrics and the
// recording printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/win/dialog_runner.h"
#include "platform/win/message_service.h"
#include "platform/win/print_service.h"
#include "platform/win/screen_metrics.h"
#include "platform/win/title_bar_width.h"

namespace {

// A dialog whose OK is refused while Invalid is set, as the waypoints dialog does.
class PickyDialog : public QDialog {
 public:
  PickyDialog() {
    // The object names matter: the runner logs a dialog under its name, and ClickButton finds the
    // button by its own.
    setObjectName("TPickyForm");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("btnOK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }
  // QDialog's accept and reject both end in done, so Closings counts every attempt to close,
  // refused ones included.
  void done(int result) override {
    ++Closings;
    // Without the base call the dialog stays visible and its run goes on. Only Accepted is held
    // back; a rejection closes it even while Invalid is set.
    if (result == Accepted && Invalid) return;  // stays open
    QDialog::done(result);
  }
  void showEvent(QShowEvent* event) override {
    ++Showings;
    QDialog::showEvent(event);
  }
  bool Invalid = false;
  int Closings = 0, Showings = 0;
};

TEST(ScriptedDialogRunner, PlaysStepsWhileTheDialogStaysOpen) {
  ScriptedDialogRunner runner;
  PickyDialog dialog;
  dialog.Invalid = true;
  runner.Add(ClickButton("btnOK"));  // refused
  // Clears the refusal between the two clicks, so the same button succeeds the second time.
  runner.Add([](QDialog& d) { static_cast<PickyDialog&>(d).Invalid = false; });
  runner.Add(ClickButton("btnOK"));
  EXPECT_EQ(runner.Run(dialog), QDialog::Accepted);
  // One refused click and one accepted. Showings stays at 1 because the steps are played within a
  // single run.
  EXPECT_EQ(dialog.Closings, 2);
  EXPECT_EQ(dialog.Showings, 1);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(runner.Shown, (std::vector<std::string>{"TPickyForm"}));
  EXPECT_TRUE(runner.ScriptUsedUp());
  EXPECT_EQ(runner.UnscriptedRuns, 0);
}

TEST(ScriptedDialogRunner, NestedDialogsTakeTheirStepsInOrderAndAnUnscriptedOneIsRejected) {
  ScriptedDialogRunner runner;
  PickyDialog outer, inner;
  int innerResult = -1;
  // Nested runs share one queue. While this step is still running, the inner run takes the next
  // step; once it returns, the outer run goes on with the third.
  runner.Add([&](QDialog&) { innerResult = runner.Run(inner); });  // opens the inner dialog
  runner.Add(ClickButton("btnOK"));                                // the inner dialog's step
  runner.Add(ClickButton("btnMissing"));                           // rejects the outer one
  EXPECT_EQ(runner.Run(outer), QDialog::Rejected);
  EXPECT_EQ(innerResult, QDialog::Accepted);
  // A step that finds no button still counts as scripted. Only a run that meets an empty queue, as
  // below, raises the counter.
  EXPECT_EQ(runner.UnscriptedRuns, 0);

  PickyDialog forgotten;
  EXPECT_EQ(runner.Run(forgotten), QDialog::Rejected);
  EXPECT_EQ(runner.UnscriptedRuns, 1);
  EXPECT_FALSE(forgotten.isVisible());
}

// Presses a button of the message box that will be open once the event loop runs.
void PressInNextBox(QMessageBox::StandardButton button, QString* text, int* width = nullptr) {
  // The box blocks its caller, so this must be called before the box is opened: the timer then
  // fires inside the box's own event loop. The pointers are kept until then and must stay valid.
  QTimer::singleShot(0, [button, text, width] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        *text = box->text();
        // Read before the click, which closes the box.
        if (width) *width = box->width();
        box->button(button)->click();
        return;
      }
  });
}

TEST(QtMessageService, ShowsPlainTextAndAnswersYesOrNo) {
  QtMessageService messages(nullptr, "ZOMA 4.1");
  QString text;
  PressInNextBox(QMessageBox::Yes, &text);
  EXPECT_TRUE(messages.Confirm("File exists.\r\nC:\\ZOMA\\A&B.BEA"));
  // CR LF has become a single line feed, and the ampersand is still there rather than taken as a
  // shortcut mark.
  EXPECT_EQ(text, QString("File exists.\nC:\\ZOMA\\A&B.BEA"));
  PressInNextBox(QMessageBox::No, &text);
  EXPECT_FALSE(messages.Confirm("?"));
  PressInNextBox(QMessageBox::Ok, &text);
  // DC is the single-byte code of Ü; the box must show it as Unicode, not as raw bytes or broken
  // UTF-8.
  messages.ShowMessage(MessageKind::Information, "\xDC&bersicht!");
  EXPECT_EQ(text, QString::fromUtf8("Ü&bersicht!"));
}

// However short the message, the box is wide enough for its caption in the title bar.
TEST(QtMessageService, AShortMessageKeepsTheCaptionWhole) {
  const char* caption = "ZOMA 4.1 - Romania, Magyarorszag, Slovensko";
  QtMessageService messages(nullptr, caption);
  QString text;
  int width = 0;
  PressInNextBox(QMessageBox::Ok, &text, &width);
  messages.ShowMessage(MessageKind::Information, "Kommt bald!");
  // The caption is plain ASCII, so fromLatin1 gives the same text the service shows.
  EXPECT_GE(width, TitleBarWidth(QString::fromLatin1(caption)));
  // Confirm is measured as well as ShowMessage, since either may open with a very short text.
  PressInNextBox(QMessageBox::No, &text, &width);
  messages.Confirm("?");
  EXPECT_GE(width, TitleBarWidth(QString::fromLatin1(caption)));
}

TEST(ScriptedMessageService, KeepsWhatWasShownAndAnswersNoWhenUnscripted) {
  ScriptedMessageService messages;
  // One answer for two questions: "b" takes it, "c" finds none left, gets No and is counted as
  // unanswered.
  messages.Answers = {true};
  messages.ShowMessage(MessageKind::Error, "a");
  EXPECT_TRUE(messages.Confirm("b"));
  EXPECT_FALSE(messages.Confirm("c"));
  // Messages and questions share one list in the order shown; the Confirmation flag tells them
  // apart.
  ASSERT_EQ(messages.Messages.size(), 3u);
  EXPECT_EQ(messages.Messages[0].Kind, MessageKind::Error);
  EXPECT_TRUE(messages.Messages[2].Confirmation);
  EXPECT_EQ(messages.UnansweredConfirmations, 1);
}

TEST(ScreenMetrics, PixelsPerInchIsNeverZero) {
  EXPECT_GT(QtScreenMetrics().PixelsPerInch(), 0);
  EXPECT_GT(QtScreenMetrics().Width(), 0);
  // A resolution of 0 is replaced by 96, while a usable one such as 120 is passed through.
  EXPECT_EQ(FixedScreenMetrics(0).PixelsPerInch(), 96);
  EXPECT_EQ(FixedScreenMetrics(120).PixelsPerInch(), 120);
}

TEST(RecordingPrintService, AnswersItsDialogsAndKeepsEachPage) {
  RecordingPrintService printer;
  printer.PrintDialogAnswers = {true};
  EXPECT_TRUE(printer.RunPrintDialog());
  EXPECT_FALSE(printer.RunPrintDialog());  // answers used up: cancelled
  // No answer was scripted for the set-up, so it too counts as cancelled.
  EXPECT_FALSE(printer.RunPrinterSetup());
  {
    auto job = printer.BeginDoc("ZOMA 4.1", PageOrientation::Landscape);
    EXPECT_GT(job->PageWidth(), job->PageHeight());
    job->Page().TextOut(0, 0, "1");
    job->NewPage();
    EXPECT_EQ(job->PageNumber(), 2);
    // Page is asked for again after NewPage, so the text lands on the second page.
    job->Page().TextOut(0, 0, "2");
  }  // ended by its destruction
  // The checks come after the inner scope because destroying the job is what marks the document as
  // ended; EndDoc is not called here.
  ASSERT_EQ(printer.Documents.size(), 1u);
  const auto& document = printer.Documents[0];
  EXPECT_TRUE(document.Ended);
  EXPECT_EQ(document.Title, "ZOMA 4.1");
  ASSERT_EQ(document.Pages.size(), 2u);
  // Each page keeps its own calls: "2" is the first call of the second page, not the second call
  // of one long list.
  EXPECT_EQ(document.Pages[1].at(0).Text, "2");
}

}  // namespace
