// The main menu as the user sees it on the virtual screen, and what each key does.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace fl::test {
namespace {

TEST(MainMenu, DrawsTitleBarMenuAndPrompt) {
  Scenario s;
  Outcome out = s.run();  // no keys: the menu waits for its key
  EXPECT_EQ(out.status, 3);
  EXPECT_EQ(out.row(1),
            " Fetchledger, Version 2.4" + std::string(28, ' ') + "Telix Usage Log Compatible");
  EXPECT_EQ(out.row(1).find("Telix"), 53u);  // column 54
  EXPECT_EQ(out.reverse(1), std::string(80, '#'));
  EXPECT_EQ(out.row(5), std::string(29, ' ') + "1. Update Data With");
  EXPECT_EQ(out.row(6), std::string(32, ' ') + "Telix Usage Log");
  EXPECT_EQ(out.row(8), std::string(29, ' ') + "2. Display Data");
  EXPECT_EQ(out.row(10), std::string(29, ' ') + "3. Configuration Setup");
  EXPECT_EQ(out.row(12), std::string(29, ' ') + "4. Enter Data Manually");
  EXPECT_EQ(out.row(14), std::string(29, ' ') + "5. Filename Search");
  EXPECT_EQ(out.row(16), std::string(29, ' ') + "6. Print Data");
  EXPECT_EQ(out.row(18), std::string(29, ' ') + "7. Quit Program");
  EXPECT_EQ(out.row(22), std::string(32, ' ') + "Enter choice:");
  for (int row : {2, 3, 4, 7, 9, 11, 13, 15, 17, 19, 20, 21, 23, 24, 25}) {
    EXPECT_EQ(out.row(row), "") << "row " << row;
  }
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(out.reverse(row), "") << "row " << row;
  EXPECT_EQ(out.cursorRow(), 22);
  EXPECT_EQ(out.cursorColumn(), 46);
}

TEST(MainMenu, KeysOutsideTheChoicesRedrawTheMenuSilently) {
  for (std::string key : {"0", "8", "9", "x", "\r", "\x1b", " "}) {
    Scenario s;
    s.remove("SETUP.FLG");  // a key that started a pass would report the missing file
    Outcome out = s.keys(key).run();
    EXPECT_EQ(out.status, 3) << "key " << int(key[0]);
    ASSERT_EQ(out.frames.size(), 1u);  // the wait before the key; the end shows the menu again
    EXPECT_EQ(out.row(22), std::string(32, ' ') + "Enter choice:") << "key " << int(key[0]);
    EXPECT_EQ(out.bells, 0);
  }
}

TEST(MainMenu, QuitShowsClosingTextAndEndsWithoutAKey) {
  Scenario s;
  Outcome out = s.keys("7").run();
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.frames.size(), 1u);  // only the menu waited for a key
  EXPECT_EQ(out.row(1), " Thank you for using Fetchledger, Version 2.4");
  EXPECT_EQ(out.reverse(1), std::string(out.row(1).size() + 1, '#'));
  EXPECT_EQ(out.reverse(20), std::string(out.row(20).size() + 1, '#'));
  for (int row = 2; row <= 19; ++row) EXPECT_EQ(out.reverse(row), "") << "row " << row;
  for (int row : {2, 6, 10, 17, 19, 21}) EXPECT_EQ(out.row(row), "") << "row " << row;
  for (int row : {3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18, 20}) {
    EXPECT_NE(out.row(row), "") << "row " << row;
  }
  EXPECT_NE(out.row(11).find("24"), std::string::npos);
  EXPECT_EQ(out.cursorRow(), 22);
  EXPECT_EQ(out.cursorColumn(), 1);
}

}  // namespace
}  // namespace fl::test
