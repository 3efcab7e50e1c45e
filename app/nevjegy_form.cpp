/*
 * Shows the about box, in which a timer rolls the drawn logo upwards through a small white panel,
 * resting when it is fully in view. showEvent hides the tool palette and starts the roll from
 * below the panel; done stops the timer and brings the palette back if it was visible before. The
 * introduction pages are left to the caller's showInfo function.
 */
#include "app/nevjegy_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

QPixmap ZomaLogo() {
  QPixmap logo(120, 32);
  logo.fill(Qt::white);
  QPainter painter(&logo);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(26);
  font.setBold(true);
  font.setItalic(true);
  painter.setFont(font);
  // A road under the name, in the map's motorway green.
  painter.setPen(QPen(QColor(0, 160, 0), 3));
  // The pen is 3 wide, so the line covers rows 28 to 30, just under the name's rectangle, which
  // ends at row 27.
  painter.drawLine(4, 29, 116, 29);
  painter.setPen(QColor(0, 0, 128));
  painter.drawText(QRect(0, 0, 120, 28), Qt::AlignCenter, QStringLiteral("ZOMA"));
  return logo;
}

TNevjegyForm::TNevjegyForm(QWidget* tools, std::function<void()> showInfo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tools_(tools),
      showInfo_(std::move(showInfo)) {
  setObjectName(QStringLiteral("NevjegyForm"));
  setWindowTitle(QStringLiteral("About..."));
  auto* layout = new QHBoxLayout(this);
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Panel1"));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1 = frame;
  auto* inner = new QVBoxLayout(Panel1);
  Panel2 = new QWidget(Panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedSize(125, 33);
  Panel2->setAutoFillBackground(true);
  QPalette white = Panel2->palette();
  white.setColor(QPalette::Window, Qt::white);
  Panel2->setPalette(white);
  // The logo is a child of Panel2, which clips it.
  imaZoma = new QLabel(Panel2);
  imaZoma->setObjectName(QStringLiteral("imaZoma"));
  imaZoma->setPixmap(ZomaLogo());
  // Placed by hand, outside any layout, so the timer can move it. At y = 33, the panel's height,
  // it starts just out of sight.
  imaZoma->setGeometry(2, Panel2->height(), 120, 32);
  Label1 = new QLabel(QStringLiteral("Info"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  Label1->setFont(bold);
  inner->addWidget(Panel2);
  inner->addWidget(Label1);
  layout->addWidget(Panel1);
  auto* buttons = new QVBoxLayout;
  layout->addLayout(buttons);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  btnInfo = new QPushButton(QStringLiteral("INFO"), this);
  btnInfo->setObjectName(QStringLiteral("btnInfo"));
  // Keeps Enter on OK, even when INFO has the focus.
  btnInfo->setAutoDefault(false);
  buttons->addWidget(OKButton);
  buttons->addWidget(btnInfo);
  buttons->addStretch(1);
  tmrOra = new QTimer(this);
  tmrOra->setInterval(TickMs);
  connect(tmrOra, &QTimer::timeout, this, &TNevjegyForm::tmrOraTimer);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnInfo, &QPushButton::clicked, this, [this] {
    if (showInfo_) showInfo_();
  });
}

int TNevjegyForm::LogoTop() const { return imaZoma->y(); }

// One step per tick. PauseCounter is 0 while the logo moves. Reaching y = 0 sets it to 1, and the
// following ticks only count until PauseTicks puts it back to 0. The next step goes to -1, so the
// rest does not start again. After -31 the step to -32 would hide the logo entirely, and it goes
// back to 33 instead.
void TNevjegyForm::tmrOraTimer() {
  if (PauseCounter != 0) {
    if (++PauseCounter >= PauseTicks) PauseCounter = 0;
    return;
  }
  int top = imaZoma->y() - 1;
  if (top == 0) PauseCounter = 1;
  if (top <= -imaZoma->height()) top = Panel2->height();
  imaZoma->move(imaZoma->x(), top);
}

void TNevjegyForm::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, as after minimising. Handling it here would
  // find the palette already hidden, and done would then not bring it back.
  if (!event->spontaneous()) {
    ToolsWereVisible = tools_ && tools_->isVisible();
    if (ToolsWereVisible) tools_->hide();
    imaZoma->move(imaZoma->x(), Panel2->height());
    PauseCounter = 0;
    tmrOra->start();
  }
  QDialog::showEvent(event);
}

void TNevjegyForm::done(int result) {
  // OK, Esc and the close box all end here.
  tmrOra->stop();
  if (ToolsWereVisible && tools_) tools_->show();
  // Cleared so that a further call does not show the palette again.
  ToolsWereVisible = false;
  QDialog::done(result);
}
