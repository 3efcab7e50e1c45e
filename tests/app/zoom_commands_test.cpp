// Zooming from the menu and its keys: one step per command with a redraw, a message and no
// change past either end, and the base map.
#include <QAction>

#include "engine/lang_texts.h"
#include "tests/app/commands_world.h"

namespace {

using ZoomCommandsTest = CommandsTest;

// The steps add up, since nothing resets the map between rows: the scale rises by two and comes
// back. The starting scale must be at most 7 for both plus steps to fit below the finest scale, 9.
TEST_F(ZoomCommandsTest, BothPlusAndBothMinusKeysZoomOneStepWithARedraw) {
  const struct {
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Step;
  } keys[] = {
      {"main +", Qt::Key_Plus, Qt::NoModifier, +1},
      {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, +1},
      {"main -", Qt::Key_Minus, Qt::NoModifier, -1},
      {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, -1},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.Name);
    // Read again for each row, so a row is measured against the state the one before it left.
    const int scale = Map().ScaleIndex, redraws = Redraws();
    Key(k.Key, k.Modifiers);
    EXPECT_EQ(Map().ScaleIndex, scale + k.Step);
    EXPECT_EQ(Redraws(), redraws + 1);
  }
  EXPECT_TRUE(w.Messages.Messages.empty());
}

TEST_F(ZoomCommandsTest, ZoomingPastEitherEndShowsItsMessageAndChangesNothing) {
  const struct {
    const char* Name;
    int Scale;
    const char* Item;
    std::string Message;
  } ends[] = {
      {"in at the finest scale", 9, "mnuNagyit", Texts().MsgMaxZoom},
      {"out at the coarsest scale", 1, "mnuKicsinyit", Texts().MsgBaseMap},
  };
  for (const auto& end : ends) {
    SCOPED_TRACE(end.Name);
    // Setting the index draws nothing, so the redraw must follow before the picture is copied. The
    // redraw count is read after it and so leaves it out.
    Map().ScaleIndex = end.Scale;
    Form().RedrawMapScreen();
    const QImage picture = Map().Picture.Image().copy();
    const uint32_t left = Map().ViewLeft, top = Map().ViewTop;
    const int redraws = Redraws();
    // Drops the message of the previous row, or the comparison with a one-element list would fail
    // on the second.
    w.Messages.Messages.clear();
    Form().Action(end.Item)->trigger();
    // Fatal, because the next line indexes the first message.
    ASSERT_EQ(w.MessageTexts(), std::vector<std::string>{end.Message});
    EXPECT_EQ(w.Messages.Messages[0].Kind, MessageKind::Information);
    EXPECT_EQ(Map().ScaleIndex, end.Scale);
    EXPECT_EQ(Redraws(), redraws);
    EXPECT_EQ(Map().ViewLeft, left);
    EXPECT_EQ(Map().ViewTop, top);
    EXPECT_TRUE(Map().Picture.Image() == picture);
  }
}

// The item must start out enabled, since triggering a disabled action does nothing. One plus step
// from scale 1 leaves the base map and enables it again.
TEST_F(ZoomCommandsTest, TheBaseMapGoesToScaleOneAndIsDisabledThere) {
  ASSERT_TRUE(Form().Action("mnuAlap")->isEnabled());
  Form().Action("mnuAlap")->trigger();
  EXPECT_EQ(Map().ScaleIndex, 1);
  EXPECT_FALSE(Form().Action("mnuAlap")->isEnabled());
  Key(Qt::Key_Plus);
  EXPECT_TRUE(Form().Action("mnuAlap")->isEnabled());
  EXPECT_TRUE(w.Messages.Messages.empty());
}

}  // namespace
