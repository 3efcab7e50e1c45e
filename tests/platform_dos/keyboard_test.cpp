// The keyboard's byte stream and the bytes that host characters give.
#include "platform/dos/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the keyboard's queue of bytes and the conversion of host characters into such bytes. Keys
// are pushed whole, as one byte or as 0 plus a scan code, and are read back a byte at a time;
// Drain empties the queue that way.
std::vector<uint8_t> Drain(Keyboard& keyboard) {
  std::vector<uint8_t> bytes;
  while (keyboard.HasByte()) bytes.push_back(keyboard.PopByte());
  return bytes;
}

TEST(Keyboard, ExtendedKeysGiveZeroAndTheirScanCode) {
  Keyboard keyboard;
  keyboard.PushExtended(ScanCode::F3);
  // F3's scan code is 0x3D, the same as '=', so only the 0 before it tells the two apart.
  keyboard.PushByte('=');
  keyboard.PushExtended(ScanCode::Del);
  keyboard.PushText("a\x82");
  EXPECT_EQ(Drain(keyboard), (std::vector<uint8_t>{0, 0x3D, '=', 0, 0x53, 'a', 0x82}));
  // An empty queue gives 0 and does not wait.
  EXPECT_EQ(keyboard.PopByte(), 0);
}

TEST(Keyboard, TheBufferHoldsFifteenKeysAndNeverSplitsOne) {
  Keyboard keyboard;
  for (int i = 0; i < 14; ++i) keyboard.PushByte('a');
  keyboard.PushExtended(ScanCode::F1);
  keyboard.PushExtended(ScanCode::F2);  // the 16th key is dropped
  keyboard.PushByte('b');
  keyboard.PushByte(0);  // a lone 0 would open an extended key
  const auto bytes = Drain(keyboard);
  // Fifteen keys but 16 bytes: fourteen single ones and two for F1.
  ASSERT_EQ(bytes.size(), 16u);
  EXPECT_EQ(bytes[14], 0);
  EXPECT_EQ(bytes[15], ScanCode::F1);
  keyboard.PushByte('c');
  keyboard.Clear();
  EXPECT_FALSE(keyboard.HasByte());
}

TEST(Keyboard, HostCharactersBecomeDataCharsetBytes) {
  // The cedilla and comma forms of s share byte 0x91, and -1 marks characters that give no byte,
  // control characters included.
  const std::pair<char32_t, int> cases[] = {
      {U'a', 'a'},  {U'+', '+'},  {U'É', 0x90}, {U'é', 0x82}, {U'ő', 0x93}, {U'ş', 0x91}, {U'ș', 0x91},
      {U'Ț', 0xA5}, {U'ß', 0xE1}, {U'ž', 0xD1}, {U'€', -1},   {U'ç', -1},   {U'\r', -1},  {0x7F, -1},
  };
  for (auto [character, byte] : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(character));
    const auto got = TypedCharacterByte(character);
    if (byte < 0)
      EXPECT_FALSE(got);
    else
      EXPECT_EQ(got, static_cast<uint8_t>(byte));
  }
}

}  // namespace
