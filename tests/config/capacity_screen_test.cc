// The capacity screen through the whole program: its text, and what each kind
// of answer makes of the maximum shown on the menu and saved.
#include "config/capacity_screen.h"

#include <gtest/gtest.h>

#include "config/setup_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

// Keys "3" then "2" reach the capacity screen; with no keys left, the screen waits at its prompt.
// The prompt is 55 characters long, so column 57 lies after one separating blank, where the typed
// answer is echoed (" 99" in the next test).
TEST(CapacityScreen, ShowsTheCurrentMaximumAndWhyToKeepItLow) {
  Scenario s;
  Outcome out = s.keys("32").run();
  EXPECT_EQ(out.rows(1, 16), (std::vector<std::string>{
                                 "Maximum Data File Capacity Configuration",
                                 "",
                                 "",
                                 "Current maximum number of records for data files: 1000",
                                 "",
                                 "",
                                 "You are given the option to vary the capacity of your",
                                 "data files in order to keep from dedicating more memory",
                                 "than necessary to the string variable dimensions.  Don't",
                                 "worry about setting it too low.  FTLG will alert you if",
                                 "the maximum is too low.  The lower you keep the maximum,",
                                 "the more memory will be available for running the program.",
                                 "If you run out of memory, try lowering the maximum.",
                                 "",
                                 "",
                                 "Enter new maximum or hit <Enter> for the current value:",
                             }));
  EXPECT_EQ(out.cursorRow(), 16);
  EXPECT_EQ(out.cursorColumn(), 57);
}

// Both 99 and the fallback to 1000 appear before the return to the menu. The cursor waits after
// "Hit <Enter>" (11 characters) and a blank, at column 13, so one more Enter is needed to go on.
TEST(CapacityScreen, ValueBelowOneHundredBecomesOneThousandAfterAMessage) {
  Scenario s;
  Outcome out = s.keys("3299\r").run();
  EXPECT_EQ(out.rows(16, 22), (std::vector<std::string>{
                                  "Enter new maximum or hit <Enter> for the current value: 99",
                                  "",
                                  "",
                                  "",
                                  "That value is too low.  Maximum will be set at 1000.",
                                  "",
                                  "Hit <Enter>",
                              }));
  EXPECT_EQ(out.cursorColumn(), 13);
}

// Every answer ends on the menu and counts as a change; the menu shows the
// maximum in print form and the save writes it the same way.
TEST(CapacityScreen, AnswersAndTheMaximumTheyGive) {
  // current is the maximum already in SETUP.FLG, keys are typed after "32", shown is the value
  // expected on menu row 8 and in the saved file, and tooLow says whether the too-low message
  // appears. Cases with tooLow carry an extra Enter for that message's "Hit <Enter>".
  struct Case {
    std::string current, keys, shown;
    bool tooLow;
  } cases[] = {
      {"1000", "99\r\r", "1000", true},
      {"1000", "100\r", "100", false},
      {"2000", "\r", "2000", false},  // Enter keeps the value
      {"2000", "0\r", "2000", false},
      {"50", "\r\r", "1000", true},  // the kept value is checked too
      {"1000", "-5\r\r", "1000", true},
      {"1000", "150.5\r", "150.5", false},  // kept as typed until the next load
      {"1000", "250000\r", "250000", false},
      {"1000", "abc\r300\r", "300", false},  // not a number: asked again
      {"1000", "1,2\r400\r", "400", false},
  };
  for (const Case& c : cases) {
    Scenario s;
    s.file("SETUP.FLG", SetupFile({.maxRecords = c.current}));
    Outcome out = s.keys("32" + c.keys).run();
    std::string at = "answer " + c.keys + "\n" + out.text();
    EXPECT_EQ(out.row(8), "2. Maximum records for data files:    " + c.shown) << at;
    bool message = false;
    // Every frame is checked, because the message is gone once Enter returns to the menu, and a
    // single frame showing it is enough.
    for (const Frame& frame : out.frames) {
      message =
          message || frame.screen.row(20) == "That value is too low.  Maximum will be set at 1000.";
    }
    EXPECT_EQ(message, c.tooLow) << at;

    // The same answer run again with Enter and "y" after it leaves the setup menu. The run must
    // end at the main menu prompt with the new maximum saved, and the log path is written as the
    // scenario's folder.
    Outcome left = s.keys("32" + c.keys + "\ry").run();
    EXPECT_EQ(left.row(22), kMainMenuPrompt) << at;
    EXPECT_EQ(s.readFile("SETUP.FLG"),
              SetupFile({.usageLogPath = s.folder(), .maxRecords = c.shown}))
        << at;
  }
}

TEST(CapacityScreen, AnAnswerThatIsNoNumberIsAskedAgainBelow) {
  Scenario s;
  // A non-number is not treated as 0: "Redo from start" appears on the next row, and the prompt is
  // repeated below it.
  Outcome out = s.keys("32lots\r").run();
  EXPECT_EQ(out.rows(16, 18), (std::vector<std::string>{
                                  "Enter new maximum or hit <Enter> for the current value: lots",
                                  "Redo from start",
                                  "Enter new maximum or hit <Enter> for the current value:",
                              }));
}

}  // namespace
}  // namespace fl::test
