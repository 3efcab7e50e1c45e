#pragma once
// The program's own help: its Hungarian pages (built into the program as the resource
// help_viewer.qrc) in a small window of their own, with the links between the pages, Back and
// Contents. One window per owner, reused by every call; it lives until its owner goes.
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class THelpViewer : public QWidget {
  Q_OBJECT

 public:
  // The contents page, from which every other page is linked.
  static QUrl ContentsPage();

  explicit THelpViewer(QWidget* owner);

  // Shows the window, raised, on the contents page.
  void ShowContents();

  QTextBrowser* txtSugo = nullptr;
  QPushButton* btnTartalom = nullptr;
  QPushButton* btnVissza = nullptr;
  QPushButton* btnBezar = nullptr;
};

// The owner's help window, made the first time it is asked for.
THelpViewer& HelpViewerOf(QWidget& owner);
