// The old Windows faces come out as Liberation fonts, through the fontconfig file beside the
// program and through Qt's font matching alike.
#include "platform/win/font_substitution.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/win/canvas_font.h"
#include "tests/platform_win/test_environment.h"

namespace {

TEST(FontSubstitution, EveryOldFaceFindsItsLiberationFace) {
  ASSERT_TRUE(FontConfigFileLoaded) << FontConfigFileName << " was not loaded from beside the test program";
  ASSERT_EQ(OldFaceSubstitutions().size(), 8u);
  for (const FaceSubstitution& s : OldFaceSubstitutions()) {
    SCOPED_TRACE(s.OldFace);
    EXPECT_EQ(FontconfigFamilyFor(s.OldFace), s.Face);
    CanvasFont font;
    font.Name = s.OldFace;
    EXPECT_EQ(QFontInfo(ToQFont(font, 96)).family().toStdString(), s.Face);
  }
}

TEST(FontSubstitution, AMissingFileIsReportedAndChangesNothing) {
  EXPECT_FALSE(InstallFontSubstitutions("/nonexistent-directory/"));
  EXPECT_EQ(FontconfigFamilyFor("Arial Narrow CE"), "Liberation Sans Narrow");
}

}  // namespace
