#pragma once
// The information window: a plain dialog whose read-only memo lists the data of one settlement
// (the map's ShowPlaceInfo builds the lines). Its opener sets the caption and the lines, runs it
// modally and frees it.
#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;

class TInfoForm : public QDialog {
  Q_OBJECT

 public:
  explicit TInfoForm(QWidget* parent = nullptr);

  // The memo shows the place names' face, CeFontName, at its own size.
  void FormCreate();
  // The memo's lines (code page 1250), the window sized to them: as wide as the widest line
  // and "WW", as high as one line more than it holds, never below the built-in 239 x 116, and
  // with the memo's frame and margins added so every line shows whole without scrolling.
  void SetLines(const std::vector<std::string>& lines);

  QPlainTextEdit* mmoInfo;
};
