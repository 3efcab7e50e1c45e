/*
 * Puts the shared globals of the program to their start values.
 */
#include "engine/common.h"

void CommonInit() {
  EditMode = false;
  ProgramDir.clear();
  ScreenPixelsPerInch = 0;
  ListWordSize = 0;
  LabelFontScale = 1.0;
  CeFontName = "Arial Narrow CE";
}
