// The failure report, checked to the row: through the whole program where a
// real failure leads there, and called directly for the codes that need a
// failing step (disk full, memory).
#include "menu/failure_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/host_error.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

TEST(FailureReport, MissingSettingsFileGivesAdviceForEveryChoiceThenTheMenu) {
  // Each choice from 1 to 7 runs in a fresh scenario, so the state left by one choice cannot
  // affect the next.
  for (char key : std::string("1234567")) {
    Scenario s;
    // Without the settings file, every choice fails with "File not found" before doing its own
    // work.
    s.remove("SETUP.FLG");
    Outcome out = s.keys(std::string(1, key)).run();
    // Choices 1 and 4 write one more empty line before the report.
    int head = (key == '1' || key == '4') ? 3 : 2;
    // Puts the choice and the whole screen into every failure message.
    std::string at = std::string("choice ") + key + "\n" + out.text();
    ASSERT_EQ(out.status, 3) << at;
    EXPECT_EQ(out.bells, 1) << at;
    EXPECT_EQ(out.row(1), "") << at;
    // Rows are counted from head, so the same checks fit both layouts: for choice 1, head is 3 and
    // "Hit any key:" lands on row 18.
    EXPECT_EQ(out.row(head), "ERROR: File not found.") << at;
    EXPECT_EQ(out.row(head + 2), "Make sure all of FTLG's data files are in the") << at;
    EXPECT_EQ(out.row(head + 5), "your Telix Usage Log.") << at;
    EXPECT_EQ(out.row(head + 8),
              "     Current directory  -->  " + std::filesystem::path(s.folder()).string())
        << at;
    EXPECT_EQ(out.row(head + 10), "Current usage log name  -->") << at;
    EXPECT_EQ(out.row(head + 12), "Current usage log path  -->") << at;
    EXPECT_EQ(out.row(head + 15), "Hit any key:") << at;
    EXPECT_EQ(out.cursorColumn(), 14) << at;
    // The failed run does not write CURDIR.FLG.
    EXPECT_FALSE(s.hasFile("CURDIR.FLG")) << at;

    // The "x" key closes the report, and the menu comes back with its prompt on row 22, after 32
    // spaces.
    Outcome back = s.keys(std::string(1, key) + "x").run();
    EXPECT_EQ(back.row(22), std::string(32, ' ') + "Enter choice:") << at;
  }
}

TEST(FailureReport, ShortSettingsFileIsFatalWithCode62) {
  Scenario s;
  // Only five values are given, so reading the settings runs short, which gives the fatal report
  // with code 62.
  s.file("SETUP.FLG", Crlf({"TELIX.USE", "", " 1000 ", " 500 ", "ENABLED"}));
  Outcome out = s.keys("5").run();
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.bells, 1);
  EXPECT_EQ(out.rows(1, 8), (std::vector<std::string>{
                                "",
                                "ERROR: And it's a fatal error!",
                                "",
                                "Make sure that your SETUP.FLG, ALPHA.FLG, and",
                                "EXTEN.FLG files are in the proper forms as",
                                "described near the beginning of FTLG24.DOC.",
                                "",
                                "Error code = 62",
                            }));
  EXPECT_EQ(out.cursorRow(), 10);
  // A fatal report ends the run after a single frame instead of waiting for a key.
  EXPECT_EQ(out.frames.size(), 1u);  // no key is awaited after a fatal report
}

TEST(FailureReport, CapacityBeyondMemoryIsOutOfMemoryAndTheMenuStaysUsable) {
  Scenario s;
  // A capacity of 3000000000 records cannot be allocated, which turns into the out-of-memory
  // report rather than ending the program.
  s.file("SETUP.FLG", SetupFile({.maxRecords = "3000000000"}));
  s.file("ALPHA.FLG", DataFile({}, {}));
  Outcome out = s.keys("2").run();
  EXPECT_EQ(out.row(2), "ERROR: Out of memory.") << out.text();
  EXPECT_EQ(out.row(4), "Try lowering the maximum capacity of your");
  EXPECT_EQ(out.row(5), "data files in the Configuration Setup.");
  EXPECT_EQ(out.row(15), "Hit any key:");

  // The keys are: choice 2 fails again, "x" closes the report, and 7 then ends the run normally
  // with status 0.
  Outcome quit = s.keys("2x7").run();
  EXPECT_EQ(quit.status, 0);
}

// The report called directly, on a screen that a failing step has written to.
struct HandlerCall : StepOnScreen {
  // The base is built first with the keys, then the scope with the chosen opening on its services.
  // Only after both does the body print the text that stands for the failing screen.
  HandlerCall(ReportOpening opening, const std::string& keys)
      : StepOnScreen(keys), scope(services(), opening) {
    console.printText("What the failing screen left");
  }
  ReportOpeningScope scope;
};

// With kUpdate, the report clears the screen first, as the out-of-memory test shows. With
// kAtTheCursor, the failing screen's text stays on row 1 and the report follows below it.
constexpr ReportOpening kUpdate{true, true};
constexpr ReportOpening kDisplay{true, false};
constexpr ReportOpening kAtTheCursor{false, false};  // the search, the print, the settings

TEST(ReportFailure, DiskFullReportsBelowTheScreenThenWaitsForAKey) {
  HandlerCall h(kAtTheCursor, "x");
  // The report rings once, takes the one key given and returns to the main menu; keysLeft shows
  // that "x" was used.
  EXPECT_EQ(ReportFailure(h.services(), h.settings, ErrorCode::kDiskFull), AfterReport::MainMenu);
  EXPECT_EQ(h.rows(1, 7),
            (std::vector<std::string>{"What the failing screen left", "", "ERROR: Disk full.", "",
                                      "", "", "Hit any key:"}));
  EXPECT_EQ(h.bells(), 1);
  EXPECT_EQ(h.keysLeft(), 0u);
}

TEST(ReportFailure, OutOfMemoryClearsForTheUpdateAndGivesTheAdvice) {
  HandlerCall h(kUpdate, "x");
  EXPECT_EQ(ReportFailure(h.services(), h.settings, ErrorCode::kOutOfMemory),
            AfterReport::MainMenu);
  EXPECT_EQ(h.rows(1, 16), (std::vector<std::string>{
                               "",
                               "",
                               "ERROR: Out of memory.",
                               "",
                               "Try lowering the maximum capacity of your",
                               "data files in the Configuration Setup.",
                               "Or you might try to free up as much of",
                               "your conventional memory as you can before",
                               "running FTLG.  Or if you've recorded a",
                               "large number of filenames (thousands),",
                               "you might have just reached your system's",
                               "capacity for the function you're trying",
                               "to perform.",
                               "",
                               "",
                               "Hit any key:",
                           }));
}

// It shares the out-of-memory advice. The advice sits one row lower than under kUpdate, because
// kAtTheCursor keeps the failing text on row 1.
TEST(ReportFailure, OutOfStringSpaceHasItsOwnHead) {
  HandlerCall h(kAtTheCursor, "x");
  ReportFailure(h.services(), h.settings, ErrorCode::kOutOfStringSpace);
  EXPECT_EQ(h.row(3), "ERROR: Out of string space.");
  EXPECT_EQ(h.row(5), "Try lowering the maximum capacity of your");
}

// The bad-name report has no advice lines. It waits for one key and then returns to the menu.
TEST(ReportFailure, ABadNameThatReachesTheMenuClosesWithAnyKeyAndNeverLoops) {
  HandlerCall h(kAtTheCursor, "x");
  EXPECT_EQ(ReportFailure(h.services(), h.settings, ErrorCode::kBadFileName),
            AfterReport::MainMenu);
  EXPECT_EQ(h.rows(3, 7),
            (std::vector<std::string>{"ERROR: Bad file name.", "", "", "", "Hit any key:"}));
}

// No key is queued, because the fatal report does not wait for one. The code's number, 9, is shown
// in place of 62 in the same fatal text.
TEST(ReportFailure, UnknownCodesAreFatalWithTheirNumber) {
  HandlerCall h(kDisplay, "");
  EXPECT_EQ(ReportFailure(h.services(), h.settings, ErrorCode::kSubscriptOutOfRange),
            AfterReport::EndProgram);
  EXPECT_EQ(h.rows(1, 9), (std::vector<std::string>{
                              "",
                              "ERROR: And it's a fatal error!",
                              "",
                              "Make sure that your SETUP.FLG, ALPHA.FLG, and",
                              "EXTEN.FLG files are in the proper forms as",
                              "described near the beginning of FTLG24.DOC.",
                              "",
                              "Error code = 9",
                              "",
                          }));
}

}  // namespace
}  // namespace fl::test
