/*
 * Builds a window that browses the built-in help pages. HelpViewerOf finds or creates the owner's
 * window, whose constructor registers the page resource before a page is loaded. ShowContents then
 * loads the contents page and brings the window forward.
 */
#include "app/help_viewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/app_title.h"

// The resource lives in this static library: nothing refers to it, so the linker would leave it
// out unless it is registered from code that is linked in. (Outside any namespace: the macro
// declares the resource's global initialiser.)
static void RegisterHelpPages() {
  // The static's initialiser runs once, however many viewers are made.
  static const bool registered = [] {
    Q_INIT_RESOURCE(help_viewer);
    return true;
  }();
  (void)registered;
}

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

QUrl THelpViewer::ContentsPage() { return QUrl(QStringLiteral("qrc:/help/contents.html")); }

THelpViewer::THelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
  RegisterHelpPages();
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QString::fromUtf8(ApplicationTitle) + QString::fromUtf8(" - Súgó"));
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  btnTartalom = Button(this, "btnTartalom", "&Tartalom");
  btnVissza = Button(this, "btnVissza", "&Vissza");
  btnBezar = Button(this, "btnBezar", "&Bezár");
  buttons->addWidget(btnTartalom);
  buttons->addWidget(btnVissza);
  buttons->addStretch(1);
  buttons->addWidget(btnBezar);
  layout->addLayout(buttons);
  txtSugo = new QTextBrowser(this);
  txtSugo->setObjectName(QStringLiteral("txtSugo"));
  txtSugo->setOpenExternalLinks(false);
  layout->addWidget(txtSugo, 1);
  // The history starts empty, so Back starts disabled; from then on backwardAvailable switches it.
  btnVissza->setEnabled(false);
  connect(txtSugo, &QTextBrowser::backwardAvailable, btnVissza, &QPushButton::setEnabled);
  connect(btnVissza, &QPushButton::clicked, txtSugo, &QTextBrowser::backward);
  connect(btnTartalom, &QPushButton::clicked, this, [this] { txtSugo->setSource(ContentsPage()); });
  connect(btnBezar, &QPushButton::clicked, this, &QWidget::close);
  resize(560, 480);
}

void THelpViewer::ShowContents() {
  // Set again on every call, so a reused window returns to the contents from whatever page was
  // last read.
  txtSugo->setSource(ContentsPage());
  show();
  // A reused window may already be visible behind others, where show() alone would not bring it
  // forward.
  raise();
  activateWindow();
}

THelpViewer& HelpViewerOf(QWidget& owner) {
  // Direct children only, so a viewer belonging to a nested widget is not taken for this owner's.
  // The parent link made below is what this search finds next time, and it also deletes the viewer
  // with its owner.
  if (auto* viewer = owner.findChild<THelpViewer*>(QString(), Qt::FindDirectChildrenOnly)) return *viewer;
  return *new THelpViewer(&owner);
}
