// The Configuration Setup's menu and its switches, through the whole program:
// the rows and columns of the current settings, the back-up switch and its
// question, the keys that redraw, and when leaving asks to save.
#include "config/setup_menu.h"

#include <gtest/gtest.h>

#include "config/configuration_setup.h"

#include "config/setup_fixture.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

// The settings come from the default SETUP.FLG. The run stops at the setup menu's wait, which is
// status 3.
TEST(SetupMenu, ShowsTheSettingsInTheirColumns) {
  Scenario s;  // TELIX.USE, no path, 1000, 500, ENABLED, NO, yes, 8
  Outcome out = s.keys("3").run();
  ASSERT_EQ(out.status, 3) << out.text();
  // Labels from column 1, values from column 39; the capacity's sign place is
  // column 38. The empty path shows as the current directory.
  EXPECT_EQ(out.rows(1, 17), (std::vector<std::string>{
                                 " Fetchledger Configuration",
                                 "",
                                 "",
                                 "-CHOICES-                             -CURRENT SETTINGS-",
                                 "",
                                 "1. Filename of your Telix Usage Log:  TELIX.USE",
                                 "   Directory path for TELIX.USE:      " + s.folder(),
                                 "2. Maximum records for data files:    1000",
                                 "3. Sort-by-file-extension feature:    ENABLED",
                                 "4. Back-up old data before update:    NO",
                                 "",
                                 "",
                                 "5. Configure data from a version prior to v2.0",
                                 "6. Save configuration",
                                 "",
                                 "",
                                 kSetupMenuPrompt,
                             }));
  // Only the title on row 1 and the two headings on row 4 are in reverse video. Row 4's pattern is
  // 9 cells for "-CHOICES-", 29 plain cells, then 18 for "-CURRENT SETTINGS-". So the second
  // heading starts at column 39, the values column.
  EXPECT_EQ(out.reverse(1), std::string(27, '#'));
  EXPECT_EQ(out.reverse(4), std::string(9, '#') + std::string(29, ' ') + std::string(18, '#'));
  for (int row = 5; row <= 17; ++row) EXPECT_EQ(out.reverse(row), "") << row;
  EXPECT_EQ(out.cursorRow(), 17);
  // The prompt is 41 characters long, so the cursor waits at column 43, one blank past it.
  EXPECT_EQ(out.cursorColumn(), 43);
  EXPECT_FALSE(s.hasFile("CURDIR.FLG"));
}

// Row 10 joins the two switches. Both are compared case-sensitively, and the hint about the
// back-up name appears only while back-ups are on.
TEST(SetupMenu, BackupRowSaysWhereTheBackupNameComesFrom) {
  struct Case {
    std::string backup, askName, shown;
  } cases[] = {
      {"NO", "yes", "NO"},
      {"NO", "no", "NO"},
      {"YES", "yes", "YES  (Back-up file: input at event)"},
      {"YES", "no", "YES  (Back-up file: <filename>.BAK)"},
      {"Yes", "no", "NO"},                                   // only "YES" turns it on
      {"YES", "No", "YES  (Back-up file: input at event)"},  // only "no" turns asking off
  };
  for (const Case& c : cases) {
    Scenario s;
    s.file("SETUP.FLG", SetupFile({.backupBeforeUpdate = c.backup, .askBackupName = c.askName}));
    Outcome out = s.keys("3").run();
    EXPECT_EQ(out.row(10), "4. Back-up old data before update:    " + c.shown)
        << c.backup << " " << c.askName;
  }
}

// Choice 4 turning back-ups on asks a Y/n question on row 18. Enter, "Y" or "y" picks the fixed
// <filename>.BAK and saves askBackupName "no". Any other answer, even "yes", means asking at each
// event and saves "yes".
TEST(SetupMenu, TurningBackupsOnAsksHowTheirNameIsChosen) {
  struct Case {
    std::string askNameBefore, answer, shown, savedAskName;
  } cases[] = {
      {"yes", "", "<filename>.BAK)", "no"},    {"yes", "Y", "<filename>.BAK)", "no"},
      {"yes", "y", "<filename>.BAK)", "no"},   {"no", "n", "input at event)", "yes"},
      {"no", "yes", "input at event)", "yes"},  // only Y means the default name
  };
  for (const Case& c : cases) {
    Scenario s;
    s.file("SETUP.FLG", SetupFile({.askBackupName = c.askNameBefore}));
    Outcome out = s.keys("34" + c.answer + "\r").run();
    std::string at = "answer '" + c.answer + "'\n" + out.text();
    ASSERT_GE(out.frames.size(), 3u) << at;
    const Screen& question = out.frames[2].screen;  // the second menu, waiting for the answer
    EXPECT_EQ(question.row(17), kSetupMenuPrompt + " 4") << at;
    EXPECT_EQ(question.row(18), "Always use <filename>.BAK for back-up filename? (Y/n)") << at;
    // The question is 53 characters long, so the cursor waits at column 55.
    EXPECT_EQ(question.cursorColumn(), 55) << at;
    EXPECT_EQ(out.row(10), "4. Back-up old data before update:    YES  (Back-up file: " + c.shown)
        << at;

    // Key 6 saves. The saved file also carries the menu's path, the current folder, in place of
    // the empty one.
    s.keys("34" + c.answer + "\r6").run();
    EXPECT_EQ(s.readFile("SETUP.FLG"), SetupFile({.usageLogPath = s.folder(),
                                                  .backupBeforeUpdate = "YES",
                                                  .askBackupName = c.savedAskName}))
        << at;
  }
}

// Turning back-ups off asks nothing and leaves askBackupName as it was.
TEST(SetupMenu, TurningBackupsOffKeepsHowTheirNameIsChosen) {
  for (std::string askName : {"yes", "no"}) {
    Scenario s;
    s.file("SETUP.FLG", SetupFile({.backupBeforeUpdate = "YES", .askBackupName = askName}));
    Outcome out = s.keys("34").run();
    EXPECT_EQ(out.row(10), "4. Back-up old data before update:    NO") << askName;
    EXPECT_EQ(out.row(18), "") << askName;  // no question
    s.keys("346").run();
    EXPECT_EQ(s.readFile("SETUP.FLG"), SetupFile({.usageLogPath = s.folder(),
                                                  .backupBeforeUpdate = "NO",
                                                  .askBackupName = askName}));
  }
}

// Any spelling other than exactly ENABLED reads as DISABLED. Each press of 3 flips the value and
// shows the upper-case spelling.
TEST(SetupMenu, SortSwitchTogglesBetweenItsTwoSpellings) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "enabled"}));  // not exactly ENABLED: off
  Outcome first = s.keys("3").run();
  EXPECT_EQ(first.row(9), "3. Sort-by-file-extension feature:    DISABLED");
  Outcome once = s.keys("33").run();
  EXPECT_EQ(once.row(9), "3. Sort-by-file-extension feature:    ENABLED");
  Outcome twice = s.keys("333").run();
  EXPECT_EQ(twice.row(9), "3. Sort-by-file-extension feature:    DISABLED");
}

// Keys 7 to 9 draw the menu again; the current directory is learned only on
// entry.
TEST(SetupMenu, KeysSevenToNineRedrawWithoutLearningTheDirectoryAgain) {
  StepOnScreen s("789\r");
  ConfigurationSetup(s.services(), s.settings);
  // The directory file is written only once, on entry, however many times the menu is redrawn.
  EXPECT_EQ(s.files().count(FileOperation::Write, "curdir.flg"), 1);
  // Four waits: the first menu and one for each of the keys 7, 8 and 9. The final Enter leaves.
  ASSERT_EQ(s.waits.size(), 4u);
  for (const Frame& menu : s.waits) EXPECT_EQ(TextOf(menu.screen), TextOf(s.waits[0].screen));
  EXPECT_EQ(s.waits[0].screen.row(17), kSetupMenuPrompt);
}

// Leaving with Enter (or any key that is no digit) saves nothing unless a
// choice from 1 to 4 ran; then the save question decides.
TEST(SetupMenu, LeavingAsksToSaveOnlyAfterAChange) {
  struct Case {
    const char* keys;
    int questions;  // how often the save question was shown
    bool saved;
  } cases[] = {
      {"\r", 0, false},    {"x", 0, false},         {"0", 0, false},   {"33\rn", 1, false},
      {"33\rN", 1, false}, {"33\r\r", 1, true},     {"3\ry", 1, true}, {"3\rY", 1, true},
      {"3xy", 1, true},    {"3\rx\x1b\r", 3, true},  // other keys, Escape too, ask again
  };
  for (const Case& c : cases) {
    Scenario s;
    const std::string before = s.readFile("SETUP.FLG");
    Outcome out = s.keys(std::string("3") + c.keys).run();
    std::string at = std::string("keys 3") + c.keys + "\n" + out.text();
    EXPECT_EQ(out.row(22), kMainMenuPrompt) << at;
    int questions = 0;
    for (const Frame& frame : out.frames) {
      // A frame counts as the save question when row 9 holds its prompt. In "3\rx\x1b\r", x and
      // Escape each bring the question back, so it is shown 3 times, and the last Enter answers
      // yes.
      if (frame.screen.row(9) == "Save new configuration? (Y/n)") ++questions;
    }
    EXPECT_EQ(questions, c.questions) << at;
    // Keys without "33" flip the default ENABLED once, to DISABLED. With "33" the switch ends
    // where it started, yet that still counts as a change and the question is asked.
    const bool toggledOnce = std::string(c.keys).find("33") == std::string::npos;
    std::string saved = SetupFile(
        {.usageLogPath = s.folder(), .sortByExtension = toggledOnce ? "DISABLED" : "ENABLED"});
    EXPECT_EQ(s.readFile("SETUP.FLG"), c.saved ? saved : before) << at;
  }
}

TEST(SetupMenu, SaveQuestionWarnsThatUnsavedChangesAreLost) {
  Scenario s;
  Outcome out = s.keys("33\r").run();
  EXPECT_EQ(out.rows(1, 10), (std::vector<std::string>{
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "Any changes you've made to the settings will not",
                                 "become effective unless you save them to disk.",
                                 "",
                                 "Save new configuration? (Y/n)",
                                 "",
                             }));
  // The prompt is 29 characters long, so the cursor waits at column 31.
  EXPECT_EQ(out.cursorRow(), 9);
  EXPECT_EQ(out.cursorColumn(), 31);
}

}  // namespace
}  // namespace fl::test
