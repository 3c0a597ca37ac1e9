// The back-ups before a conversion, through the whole program: both lists
// every time, the questions and where they stand, "N", and a name the system
// refuses reported and corrected at the question for another.
#include "config/conversion_backups.h"

#include <gtest/gtest.h>

#include "config/setup_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

const std::string kConverted = DataFile({0, 0}, {"b.zip", "a.zip"});

void Prepare(Scenario& s, const std::string& askBackupName) {
  PrepareConversion(s, {"b.zip", "a.zip"},
                    {.backupBeforeUpdate = "YES", .askBackupName = askBackupName});
}

TEST(ConversionBackups, WithTheDefaultNameBothListsAreCopiedWithoutAQuestion) {
  Scenario s;
  Prepare(s, "no");
  s.file("ALPHA.BAK", "an older back-up");
  Outcome out = s.keys("35\r").run();
  EXPECT_EQ(out.row(17), kSetupMenuPrompt) << out.text();
  EXPECT_EQ(out.frames.size(), 3u);  // the main menu, the setup menu, the old-file screen
  EXPECT_EQ(s.readFile("ALPHA.BAK"), kAlphaBefore);
  EXPECT_EQ(s.readFile("EXTEN.BAK"), kExtenBefore);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), kConverted);
  EXPECT_EQ(s.readFile("EXTEN.FLG"), kConverted);

  // Each conversion backs up both lists again.
  s.keys("35\r").run();
  EXPECT_EQ(s.readFile("ALPHA.BAK"), kConverted);
  EXPECT_EQ(s.readFile("EXTEN.BAK"), kConverted);
}

TEST(ConversionBackups, QuestionsStandBelowTheOldFileScreen) {
  struct Case {
    std::string alphaAnswer;
    std::vector<std::string> rowsFiveToNine;  // between the old-file screen and the second question
    std::string alphaBackup;                  // empty: none
  } cases[] = {
      {"",
       {"", "Enter back-up filename for ALPHA.FLG:", "(N)o back-up (Default = ALPHA.BAK)", "",
        "        1 file(s) copied"},
       "ALPHA.BAK"},
      {"mine.bak",
       {"", "Enter back-up filename for ALPHA.FLG: mine.bak", "(N)o back-up (Default = ALPHA.BAK)",
        "", "        1 file(s) copied"},
       "mine.bak"},  // created as typed
      // After "N" two empty lines take the place of the copy's lines.
      {"n",
       {"", "Enter back-up filename for ALPHA.FLG: n", "(N)o back-up (Default = ALPHA.BAK)", "",
        ""},
       ""},
  };
  for (const Case& c : cases) {
    Scenario s;
    Prepare(s, "yes");
    Outcome out = s.keys("35\r" + c.alphaAnswer + "\r").run();
    std::string at = "answer '" + c.alphaAnswer + "'\n" + out.text();
    EXPECT_EQ(out.rows(1, 11), (std::vector<std::string>{
                                   "Reconfigure an old data file",
                                   "",
                                   "Enter path and/or name of old file:",
                                   "(A)bort (Default = FTLG.FLG in current directory)",
                                   c.rowsFiveToNine[0],
                                   c.rowsFiveToNine[1],
                                   c.rowsFiveToNine[2],
                                   c.rowsFiveToNine[3],
                                   c.rowsFiveToNine[4],
                                   "Enter back-up filename for EXTEN.FLG:",
                                   "(N)o back-up (Default = EXTEN.BAK)",
                               }))
        << at;
    EXPECT_EQ(out.cursorRow(), 10) << at;
    EXPECT_EQ(out.cursorColumn(), 39) << at;

    Outcome end = s.keys("35\r" + c.alphaAnswer + "\rN\r").run();
    at = "answer '" + c.alphaAnswer + "'\n" + end.text();
    EXPECT_EQ(end.row(17), kSetupMenuPrompt) << at;
    if (!c.alphaBackup.empty()) {
      EXPECT_EQ(s.readFile(c.alphaBackup), kAlphaBefore) << at;
    } else {
      EXPECT_FALSE(s.hasFile("ALPHA.BAK")) << at;
    }
    EXPECT_FALSE(s.hasFile("EXTEN.BAK")) << at;
    EXPECT_EQ(s.readFile("ALPHA.FLG"), kConverted) << at;
  }
}

// A name the system refuses is reported one line lower than the setup menu's
// reports, with the question for another; its answer is checked again and used.
TEST(ConversionBackups, RefusedNameIsCorrectedAtTheQuestionAfterItsReport) {
  Scenario s;
  Prepare(s, "yes");
  Outcome out = s.keys("35\rA*B\r").run();
  EXPECT_EQ(out.bells, 1);
  EXPECT_EQ(out.rows(6, 14), (std::vector<std::string>{
                                 "Enter back-up filename for ALPHA.FLG: A*B",
                                 "(N)o back-up (Default = ALPHA.BAK)",
                                 "",
                                 "",
                                 "ERROR: Bad file name.",
                                 "",
                                 "",
                                 "Enter back-up filename:",
                                 "(N)o back-up (Default = <filename>.BAK)",
                             }))
      << out.text();
  EXPECT_EQ(out.cursorRow(), 13);
  EXPECT_EQ(out.cursorColumn(), 25);

  struct Case {
    std::string keys;  // after the refused name
    std::string alphaBackup;
    int bells;
  } cases[] = {
      {"GOOD.BAK\r\r", "GOOD.BAK", 1},
      {"\r\r", "ALPHA.BAK", 1},
      {"C?D\rGOOD.BAK\r\r", "GOOD.BAK", 2},
  };
  for (const Case& c : cases) {
    Scenario t;
    Prepare(t, "yes");
    Outcome end = t.keys("35\rA*B\r" + c.keys).run();
    std::string at = c.keys + "\n" + end.text();
    EXPECT_EQ(end.bells, c.bells) << at;
    EXPECT_EQ(end.row(17), kSetupMenuPrompt) << at;
    EXPECT_EQ(t.readFile(c.alphaBackup), kAlphaBefore) << at;
    EXPECT_EQ(t.readFile("EXTEN.BAK"), kExtenBefore) << at;
    EXPECT_EQ(t.readFile("ALPHA.FLG"), kConverted) << at;
  }

  // "N" at the question after the report skips the copy; two empty lines then come
  // before the extension list's question.
  Scenario u;
  Prepare(u, "yes");
  Outcome skipped = u.keys("35\rA*B\rn\r").run();
  EXPECT_EQ(skipped.rows(14, 17), (std::vector<std::string>{
                                      "(N)o back-up (Default = <filename>.BAK)",
                                      "",
                                      "",
                                      "Enter back-up filename for EXTEN.FLG:",
                                  }))
      << skipped.text();
  EXPECT_FALSE(u.hasFile("ALPHA.BAK"));
}

}  // namespace
}  // namespace fl::test
