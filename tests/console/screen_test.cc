// The screen model's layout rules: where characters land, the pending wrap after
// column 80, scrolling at the bottom, and reverse video.
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace fl {
namespace {

void Write(Screen& s, const std::string& text) {
  // Casting to unsigned char hands put values from 0 to 255 even for bytes above 127.
  for (char c : text) s.put(static_cast<unsigned char>(c));
}

TEST(Screen, StartsBlankWithTheCursorHome) {
  Screen s;
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
  for (int r = 1; r <= Screen::kRows; ++r) EXPECT_EQ(s.row(r), "");
  // A fresh screen compares equal to another fresh one, so equality covers cells, cursor and
  // state.
  EXPECT_EQ(s, Screen());
}

TEST(Screen, WritesAtTheCursorAndAdvances) {
  Screen s;
  s.locate(3, 5);
  Write(s, "ab");
  EXPECT_EQ(s.row(3), "    ab");
  EXPECT_EQ(s.cursorRow(), 3);
  EXPECT_EQ(s.cursorColumn(), 7);
  // cell takes a 1-based row and column: "b", written second from column 5, is in column 6.
  EXPECT_EQ(s.cell(3, 6).ch, 'b');
}

TEST(Screen, ColumnEightyLeavesTheWrapPending) {
  Screen s;
  s.locate(4, 79);
  Write(s, "xy");
  EXPECT_TRUE(s.wrapPending());
  EXPECT_EQ(s.cursorRow(), 4);
  // Writing column 80 leaves the cursor reported at column 81 with the wrap pending. Only the next
  // character wraps it, to row 5, column 1.
  EXPECT_EQ(s.cursorColumn(), 81);
  Write(s, "z");
  EXPECT_FALSE(s.wrapPending());
  EXPECT_EQ(s.row(4), std::string(78, ' ') + "xy");
  EXPECT_EQ(s.row(5), "z");
  EXPECT_EQ(s.cursorColumn(), 2);
}

TEST(Screen, NewLineAfterColumnEightyMovesOneRowOnly) {
  Screen s;
  s.locate(4, 80);
  Write(s, "x");
  // A new line taken from a pending wrap goes down one row, not two. The next new line moves
  // normally.
  s.newLine();
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.newLine();
  EXPECT_EQ(s.cursorRow(), 6);
}

TEST(Screen, LocateAndClearCancelThePendingWrap) {
  Screen s;
  s.locate(2, 80);
  Write(s, "x");
  // locate cancels the pending wrap, so "y" lands at row 7, column 10 and row 3 gets nothing.
  s.locate(7, 10);
  Write(s, "y");
  EXPECT_EQ(s.cell(7, 10).ch, 'y');
  EXPECT_EQ(s.row(3), "");

  s.locate(2, 80);
  Write(s, "x");
  s.clear();
  EXPECT_FALSE(s.wrapPending());
  Write(s, "z");
  EXPECT_EQ(s.row(1), "z");
  EXPECT_EQ(s.row(2), "");
}

TEST(Screen, LocateClampsToTheScreen) {
  Screen s;
  // Out-of-range positions are clamped: 0 becomes 1, row 30 becomes 25, and column 99 becomes 80.
  s.locate(0, 0);
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.locate(30, 99);
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 80);
}

TEST(Screen, ScrollsUpWhenOutputMovesBelowTheLastRow) {
  Screen s;
  for (int r = 1; r <= Screen::kRows; ++r) {
    s.locate(r, 1);
    Write(s, "row " + std::to_string(r));
  }
  // A new line from row 25 scrolls by one row and keeps the cursor on row 25. scrollCount counts
  // each such scroll.
  s.newLine();
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.row(1), "row 2");
  EXPECT_EQ(s.row(24), "row 25");
  EXPECT_EQ(s.row(25), "");
  EXPECT_EQ(s.scrollCount(), 1);
}

TEST(Screen, BottomRightCornerScrollsOnlyWithTheNextCharacter) {
  Screen s;
  s.locate(1, 1);
  Write(s, "top");
  s.locate(25, 80);
  // Writing the bottom-right cell only leaves the wrap pending. The scroll happens when "y" forces
  // the wrap.
  Write(s, "x");
  EXPECT_EQ(s.row(1), "top");  // not scrolled yet
  Write(s, "y");
  EXPECT_EQ(s.row(24), std::string(79, ' ') + "x");
  EXPECT_EQ(s.row(25), "y");
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 2);
}

TEST(Screen, ReverseVideoMarksTheCellsWrittenInIt) {
  Screen s;
  s.setVideo(Video::Reverse);
  Write(s, " Title ");
  s.setVideo(Video::Normal);
  Write(s, "after");
  EXPECT_EQ(s.row(1), " Title after");
  // Only the seven cells written while Reverse was set are marked.
  EXPECT_EQ(s.reverseMask(1), "#######");
  EXPECT_TRUE(s.cell(1, 1).reverse);
  EXPECT_FALSE(s.cell(1, 8).reverse);
}

TEST(Screen, ClearBlanksEveryCellInNormalVideo) {
  Screen s;
  s.setVideo(Video::Reverse);
  s.locate(10, 10);
  Write(s, "text");
  s.clear();
  EXPECT_EQ(s.row(10), "");
  // clear also removes the reverse marks, not just the characters.
  EXPECT_EQ(s.reverseMask(10), "");
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, RowsKeepLeadingBlanksAndDropTrailingOnes) {
  Screen s;
  s.locate(1, 3);
  // row() drops trailing blanks but keeps leading ones.
  Write(s, "a  ");
  EXPECT_EQ(s.row(1), "  a");
}

}  // namespace
}  // namespace fl
