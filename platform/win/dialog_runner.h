#pragma once
// Modal runs of dialogs. The opener creates the dialog, runs it through a DialogRunner and frees
// it; the result is QDialog::Accepted or QDialog::Rejected. The program uses QtDialogRunner
// (exec()); tests use ScriptedDialogRunner, which needs no window manager.
#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  virtual int Run(QDialog& dialog) = 0;
};

class QtDialogRunner : public DialogRunner {
 public:
  int Run(QDialog& dialog) override { return dialog.exec(); }
};

// Shows the dialog (so its show and activation handlers run as in a real modal run), then plays
// the next scripted step on it, again and again while the dialog stays visible: a step acts as
// the user would (set controls, click btnOK), and a dialog that refuses to close simply gets the
// next step. Steps of dialogs opened from within a step come from the same script, in order.
// When the script is used up while a dialog is still open, the dialog is rejected and the run is
// counted in UnscriptedRuns, so no test can hang.
class ScriptedDialogRunner : public DialogRunner {
 public:
  using Step = std::function<void(QDialog&)>;

  void Add(Step step) { steps_.push_back(std::move(step)); }
  int Run(QDialog& dialog) override;

  // The objectName (or class name when it has none) of every dialog run, in order.
  std::vector<std::string> Shown;
  int UnscriptedRuns = 0;
  bool ScriptUsedUp() const { return steps_.empty(); }

 private:
  std::deque<Step> steps_;
};

// Steps for the common endings.
ScriptedDialogRunner::Step AcceptDialog();
ScriptedDialogRunner::Step RejectDialog();
// Clicks the child button of that object name (btnOK, btnCancel, ...); a missing button rejects
// the dialog so the fault shows as a rejected run.
ScriptedDialogRunner::Step ClickButton(const QString& objectName);
