// The scripted keyboard of the replay driver and the tests: keys from a string,
// frames at every wait, and the frame text the replay driver prints.
#include "console/scripted_terminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fl {
namespace {

TEST(ScriptedTerminal, GivesOneKeyPerByteWithEnterFor13) {
  // Each byte is one key, and "\r" and "\n" both become kEnterKey. A byte above 127 comes back as
  // its unsigned value, not as a negative.
  ScriptedTerminal t(std::string("a\r\n\x1b\xe9", 5));
  Screen s;
  EXPECT_EQ(t.readKey(s, WaitKind::Key), 'a');
  EXPECT_EQ(t.readKey(s, WaitKind::Key), kEnterKey);
  EXPECT_EQ(t.readKey(s, WaitKind::Key), kEnterKey);
  EXPECT_EQ(t.readKey(s, WaitKind::Line), kEscapeKey);
  EXPECT_EQ(t.readKey(s, WaitKind::Key), 0xe9);
  EXPECT_EQ(t.keysLeft(), 0u);
}

TEST(ScriptedTerminal, ShowsEachWaitBeforeTheKeyIsTaken) {
  ScriptedTerminal t("xy");
  std::vector<std::string> seen;
  std::vector<std::size_t> keysLeft;
  // The callback runs before the key is taken, so it sees 2 keys left and then 1, and the screen
  // as it stood at each wait.
  t.onWait([&](const Frame& frame) {
    seen.push_back(frame.screen.row(1));
    keysLeft.push_back(t.keysLeft());
  });
  Screen s;
  t.readKey(s, WaitKind::Key);
  s.put('1');
  t.readKey(s, WaitKind::Line);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "1"}));
  EXPECT_EQ(keysLeft, (std::vector<std::size_t>{2, 1}));
}

TEST(ScriptedTerminal, RunningDryKeepsTheLastScreenAndThrows) {
  ScriptedTerminal t("k");
  int waits = 0;
  t.onWait([&](const Frame&) { ++waits; });
  Screen s;
  t.readKey(s, WaitKind::Key);
  s.put('Z');
  t.bell();
  // When the keys run out, the callback is not called for the final wait. That frame is kept as
  // lastFrame, with its wait kind and the bell rung before it.
  EXPECT_THROW(t.readKey(s, WaitKind::Line), ScriptExhausted);
  EXPECT_EQ(waits, 1);  // the final frame is the driver's to print, once
  EXPECT_EQ(t.lastFrame().screen.row(1), "Z");
  EXPECT_EQ(t.lastFrame().kind, WaitKind::Line);
  EXPECT_EQ(t.lastFrame().bells, 1);
  EXPECT_FALSE(t.lastFrame().ended);
}

TEST(ScriptedTerminal, ProgramEndRecordsAnEndFrame) {
  ScriptedTerminal t("");
  Screen s;
  s.put('q');
  // programEnded records a frame marked ended whose screen equals the one passed in.
  t.programEnded(s);
  EXPECT_TRUE(t.lastFrame().ended);
  EXPECT_EQ(t.lastFrame().screen, s);
}

std::string BlankLines(int count) { return std::string(count, '\n'); }

TEST(FormatFrame, HeaderRowsAndReverseMasks) {
  Frame frame;
  frame.kind = WaitKind::Line;
  frame.bells = 2;
  frame.screen.setVideo(Video::Reverse);
  for (char c : std::string(" T ")) frame.screen.put(static_cast<unsigned char>(c));
  frame.screen.setVideo(Video::Normal);
  frame.screen.locate(3, 4);
  for (char c : std::string("ab  ")) frame.screen.put(static_cast<unsigned char>(c));
  // The header gives the frame number, the wait kind, the cursor and the bells; "ab  " from column
  // 4 leaves the cursor at column 8. Then come 25 rows without trailing blanks, a "--- reverse"
  // line, and 25 mask rows.
  EXPECT_EQ(FormatFrame(7, frame),
            "=== frame 7 wait=line cursor=3,8 bells=2\n"
            " T\n\n   ab\n" +
                BlankLines(22) + "--- reverse\n###\n" + BlankLines(24));
}

TEST(FormatFrame, KindsAndPendingWrap) {
  Frame frame;
  frame.screen.locate(2, 80);
  frame.screen.put('x');
  // The pending wrap shows as column 81. A default frame waits for a key, and ended replaces the
  // wait kind with "end".
  EXPECT_EQ(FormatFrame(1, frame).substr(0, 40), "=== frame 1 wait=key cursor=2,81 bells=0");
  frame.ended = true;
  EXPECT_EQ(FormatFrame(2, frame).substr(0, 40), "=== frame 2 wait=end cursor=2,81 bells=0");
}

}  // namespace
}  // namespace fl
