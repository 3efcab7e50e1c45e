// The drop-down scale list lstSkala over the status bar: opened from the scale label or the menu
// on the current scale, it chooses a scale with a click or with the keyboard (a keyboard move
// of the selection counts as a click, as it did in the old list box), and Esc closes it.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

#include "app/main_form.h"
#include "app/utvonal_form.h"

namespace {

// Esc goes to lstSkalaKeyPress; any other key is handed to the list inside a window in which
// the selection moves it makes are the user's choice.
class ScaleListKeys : public QObject {
 public:
  ScaleListKeys(QListWidget* list, TMainForm* form) : QObject(list), list_(list), form_(form) {
    QObject::connect(list, &QListWidget::currentRowChanged, this, [this](int) {
      if (keyboardMove_) {
        keyboardMove_ = false;  // one choice per key, even when choosing moves the selection
        form_->lstSkalaClick();
      }
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress || forwarding_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      form_->lstSkalaKeyPress(27);
      return true;
    }
    forwarding_ = keyboardMove_ = true;
    QCoreApplication::sendEvent(list_, event);
    forwarding_ = keyboardMove_ = false;
    return true;
  }

 private:
  QListWidget* list_;
  TMainForm* form_;
  bool forwarding_ = false;
  bool keyboardMove_ = false;
};

}  // namespace

void TMainForm::ConnectScaleList() {
  lstSkala->installEventFilter(new ScaleListKeys(lstSkala, this));
  connect(lstSkala, &QListWidget::itemClicked, this, [this] { lstSkalaClick(); });
}

void TMainForm::mnuSkalaClick() {
  RunCommand([this] {
    if (!MapControl || lstSkala->count() == 0) return;
    // Just above the status bar, at the window's left edge.
    QWidget* body = lstSkala->parentWidget();
    lstSkala->move(0, std::max(body->height() - pnlInfo->height() - lstSkala->height(), 0));
    lstSkala->show();
    lstSkala->raise();
    // Selecting from here is no choice of the user's: only keys and clicks choose.
    lstSkala->setCurrentRow(std::clamp(MapControl->ScaleIndex - 1, 0, lstSkala->count() - 1));
    lstSkala->setFocus();
    SetCursor(CursorShape::Default);
  });
}

void TMainForm::lstSkalaClick() {
  RunCommand([this] {
    SetCursor(CursorShape::Default);
    lstSkala->hide();
    const int chosen = lstSkala->currentRow() + 1;
    if (!MapControl || chosen < 1 || chosen == MapControl->ScaleIndex) return;
    MapControl->ScaleIndex = chosen;
    if (UtvonalForm) UtvonalForm->FormDeactivate();
    RedrawMapScreen();
  });
}

void TMainForm::lstSkalaKeyPress(char key) {
  if (key == 27) lstSkala->hide();
}
