// Where a numbered name stands in the grid, over the page sizes that matter:
// the first page and the next, every column edge, and numbers of one to six
// digits at each name offset the screens use (2 and 3 for the search's first
// page, 4 for both screens, 5 from number 1000 on), where a five-digit number
// must keep one blank before its name. Then one entry printed at the edge.
#include "console/name_grid.h"

#include <gtest/gtest.h>

#include "support/test_console.h"

namespace fl {
namespace {

TEST(PlaceInGrid, FourColumnsOfTwentyRowsAndTheNameClearOfItsNumber) {
  struct Case {
    long k;
    int nameOffset;
    GridPlace place;  // page position, row, number column, name column
  };
  const Case cases[] = {
      {1, 2, {1, 3, 1, 3}},
      {9, 2, {9, 11, 1, 3}},
      {10, 3, {10, 12, 1, 4}},
      {1, 4, {1, 3, 1, 5}},
      {20, 4, {20, 22, 1, 5}},
      {21, 3, {21, 3, 22, 25}},
      {21, 4, {21, 3, 22, 26}},
      {41, 4, {41, 3, 43, 47}},
      {61, 3, {61, 3, 64, 67}},
      {80, 4, {80, 22, 64, 68}},
      // The next page starts again at row 3, column 1.
      {81, 4, {1, 3, 1, 5}},
      {160, 4, {80, 22, 64, 68}},
      {999, 4, {39, 21, 22, 26}},
      {1000, 5, {40, 22, 22, 27}},
      {1040, 5, {80, 22, 64, 69}},
      {9999, 5, {79, 21, 64, 69}},
      // From five digits on the offset would join number and name.
      {10000, 5, {80, 22, 64, 70}},
      {10001, 5, {1, 3, 1, 7}},
      {123456, 5, {16, 18, 1, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceInGrid(c.k, c.nameOffset), c.place)
        << "name " << c.k << " at offset " << c.nameOffset;
  }
}

TEST(PrintGridEntry, PrintsNumberAndNameAndCutsTheNameAtColumnEighty) {
  test::TestConsole screen;
  PrintGridEntry(screen.console, PlaceInGrid(61, 4), 61, "SHORT.ZIP");
  PrintGridEntry(screen.console, PlaceInGrid(10000, 5), 10000, "LONGNAME.ZIP", Video::Reverse);
  EXPECT_EQ(screen.row(3), std::string(63, ' ') + "61  SHORT.ZIP");
  EXPECT_EQ(screen.row(22), std::string(63, ' ') + "10000 LONGNAME.ZI");
  EXPECT_EQ(screen.console.screen().reverseMask(22), std::string(69, ' ') + std::string(11, '#'));
  // The line ended after the cut name moves down one row only, in normal video.
  EXPECT_EQ(screen.cursorRow(), 23);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.console.screen().video(), Video::Normal);
  EXPECT_EQ(screen.row(23), "");
}

}  // namespace
}  // namespace fl
