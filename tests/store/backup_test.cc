// The back-up before a list file is rewritten: the question and where its
// answer is typed, the default name, "N", a name the system refuses (reported,
// and asked for again), and one copy per list per operation.
#include "store/backup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/host_error.h"
#include "store/merge.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

// The two lists have different contents, so a copy of one can never pass for the other's back-up.
const std::string kAlphaOnDisk = DataFile({930401, 90500}, {"A.ZIP", "B.ZIP"});
const std::string kExtenOnDisk = DataFile({930401, 90500}, {"B.ARC", "A.ZIP"});

// Back-ups on, the name asked for each time or always the default one.
Settings WithBackups(bool askName) {
  // The settings start from TestSettings with back-ups turned on. askName chooses between asking
  // for a name each time and always using the default name.
  Settings settings = TestSettings();
  settings.backupBeforeUpdate = true;
  settings.askBackupName = askName;
  return settings;
}
// These are built once. Each test copies one into its StepOnScreen before the call.
const Settings kAsk = WithBackups(true);
const Settings kDefaultName = WithBackups(false);

void PutListFiles(StepOnScreen& s) {
  s.writeFile("ALPHA.FLG", kAlphaOnDisk);
  s.writeFile("EXTEN.FLG", kExtenOnDisk);
}

// StepOnScreen's own settings leave back-ups off. Nothing is printed, nothing is probed, no file
// is made, and the list's flag stays false.
TEST(BackupDataFile, DoesNothingWhenBackUpsAreOff) {
  StepOnScreen s("");
  PutListFiles(s);
  MergeSession session;
  BackupDataFile(s.services(), s.settings, session.backups, "ALPHA.FLG");
  EXPECT_EQ(s.row(1), "");
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_FALSE(s.hasFile("ALPHA.BAK"));
  // A probe count of 0 shows the name was never checked against the file system.
  EXPECT_EQ(s.files().count(FileOperation::Probe), 0);
  EXPECT_FALSE(session.backups.alpha);
}

// For each list the default name is its base name with .BAK. Any back-up already there is
// overwritten, and no key is awaited.
TEST(BackupDataFile, WithoutTheQuestionCopiesToTheDefaultName) {
  struct Case {
    std::string list, backup, contents;
  } cases[] = {{"ALPHA.FLG", "ALPHA.BAK", kAlphaOnDisk}, {"EXTEN.FLG", "EXTEN.BAK", kExtenOnDisk}};
  for (const Case& c : cases) {
    StepOnScreen s("");
    s.settings = kDefaultName;
    PutListFiles(s);
    s.writeFile(c.backup, "an older back-up");
    MergeSession session;
    BackupDataFile(s.services(), s.settings, session.backups, c.list);
    EXPECT_TRUE(s.waits.empty()) << c.list;
    EXPECT_EQ(s.readFile(c.backup), c.contents) << c.list;  // the older back-up is replaced
    // The flag that is set belongs to the list that was copied: alpha for ALPHA.FLG, exten for
    // EXTEN.FLG.
    EXPECT_EQ(c.list == "ALPHA.FLG" ? session.backups.alpha : session.backups.exten, true);
  }
}

TEST(BackupDataFile, AsksUnderTwoLinesWithTheAnswerAfterTheColon) {
  // The question takes rows 2 and 3 below a blank row. The cursor waits at column 39, one past the
  // 38 characters of "Enter back-up filename for ALPHA.FLG: ", so the answer appears after the
  // colon and its space.
  StepOnScreen s("MY.BAK\r");
  s.settings = kAsk;
  PutListFiles(s);
  MergeSession session;
  BackupDataFile(s.services(), s.settings, session.backups, "ALPHA.FLG");
  ASSERT_FALSE(s.waits.empty());
  EXPECT_EQ(s.waits[0].screen.cursorRow(), 2);
  EXPECT_EQ(s.waits[0].screen.cursorColumn(), 39);
  EXPECT_EQ(s.row(1), "");
  EXPECT_EQ(s.row(2), "Enter back-up filename for ALPHA.FLG: MY.BAK");
  EXPECT_EQ(s.row(3), "(N)o back-up (Default = ALPHA.BAK)");
  EXPECT_GE(s.cursorRow(), 4);  // the copy's own lines follow below the question
  EXPECT_EQ(s.readFile("MY.BAK"), kAlphaOnDisk);
  EXPECT_TRUE(session.backups.alpha);
  // Only the list being copied gets its flag.
  EXPECT_FALSE(session.backups.exten);
}

// Enter alone takes the default name and any other name is used as typed. "n" or "N", in either
// case, skips the back-up without probing any name.
TEST(BackupDataFile, AnswersToTheQuestion) {
  struct Case {
    const char* keys;
    std::string list;
    std::string backup;  // empty: no back-up made
  } cases[] = {
      {"\r", "ALPHA.FLG", "ALPHA.BAK"},
      {"\r", "EXTEN.FLG", "EXTEN.BAK"},
      {"SAVE.OLD\r", "EXTEN.FLG", "SAVE.OLD"},
      {"n\r", "ALPHA.FLG", ""},
      {"N\r", "ALPHA.FLG", ""},
  };
  for (const Case& c : cases) {
    std::string at = std::string("answer ") + c.keys + " for " + c.list;
    StepOnScreen s(c.keys);
    s.settings = kAsk;
    PutListFiles(s);
    MergeSession session;
    BackupDataFile(s.services(), s.settings, session.backups, c.list);
    bool done = c.list == "ALPHA.FLG" ? session.backups.alpha : session.backups.exten;
    EXPECT_EQ(done, !c.backup.empty()) << at;
    if (c.backup.empty()) {
      // Only ALPHA.BAK is checked, because every case that declines the back-up is for ALPHA.FLG.
      EXPECT_FALSE(s.hasFile("ALPHA.BAK")) << at;
      EXPECT_EQ(s.files().count(FileOperation::Probe), 0) << at;
    } else {
      EXPECT_EQ(s.readFile(c.backup), c.list == "ALPHA.FLG" ? kAlphaOnDisk : kExtenOnDisk) << at;
    }
  }
}

TEST(BackupDataFile, NoBackUpIsAskedAgainBeforeTheNextWrite) {
  // A declined back-up leaves the flag false, so the next call for the same list asks again. Each
  // question starts with a blank row, which puts the second one three rows below the first.
  StepOnScreen s("n\rLATER.BAK\r");
  s.settings = kAsk;
  PutListFiles(s);
  MergeSession session;
  BackupDataFile(s.services(), s.settings, session.backups, "ALPHA.FLG");
  EXPECT_FALSE(session.backups.alpha);
  BackupDataFile(s.services(), s.settings, session.backups, "ALPHA.FLG");
  EXPECT_EQ(s.row(2), "Enter back-up filename for ALPHA.FLG: n");
  EXPECT_EQ(s.row(5), "Enter back-up filename for ALPHA.FLG: LATER.BAK");
  EXPECT_EQ(s.readFile("LATER.BAK"), kAlphaOnDisk);
  EXPECT_TRUE(session.backups.alpha);
}

// A name the system refuses is reported below the screen, and another asked for.
TEST(SettleBackupName, ARefusedNameIsReportedAndTheAnswerToTheNewQuestionUsed) {
  StepOnScreen s("mine.bak\r");
  // {false, true} is the opening used for a manual entry, where the screen is not cleared before a
  // report.
  ReportOpeningScope opening(s.services(), {false, true});  // as in a manual entry
  s.console.printText("What the failing screen left");
  // "A*B" is refused. The report is shown, and the answer to the new question is returned in place
  // of the refused name.
  EXPECT_EQ(SettleBackupName(s.services(), "A*B", "ALPHA.FLG"), "mine.bak");
  // Two blank rows separate the left line from the report, and two more separate the head from the
  // question. The question is the general form, which names no list.
  EXPECT_EQ(s.rows(1, 8), (std::vector<std::string>{
                              "What the failing screen left",
                              "",
                              "",
                              "ERROR: Bad file name.",
                              "",
                              "",
                              "Enter back-up filename: mine.bak",
                              "(N)o back-up (Default = <filename>.BAK)",
                          }));
  ASSERT_FALSE(s.waits.empty());
  // Column 25 is one past the 24 characters of "Enter back-up filename: ".
  EXPECT_EQ(s.waits[0].screen.cursorColumn(), 25);
  EXPECT_EQ(s.cursorRow(), 9);
  EXPECT_EQ(s.bells(), 1);
  EXPECT_TRUE(s.hasFile("mine.bak"));  // probed, and so created empty
}

TEST(BackupDataFile, ARefusedNameIsReportedAndAskedForAgain) {
  // The same refused name is tried inside BackupDataFile under both openings. The update clears
  // the screen, so its report is on row 3. The manual entry keeps the first question's rows and
  // blanks, so its report lands on row 6. In both cases the new question comes three rows below
  // the head and its answer, GOOD.BAK, is used.
  struct Case {
    const char* during;
    ReportOpening opening;
    int errorRow;  // the update clears the screen for the report; the manual entry does not
  } cases[] = {{"update", {true, true}, 3}, {"manual entry", {false, true}, 6}};
  for (const Case& c : cases) {
    StepOnScreen s("A*B\rGOOD.BAK\r");
    s.settings = kAsk;
    ReportOpeningScope opening(s.services(), c.opening);
    PutListFiles(s);
    MergeSession session;
    BackupDataFile(s.services(), s.settings, session.backups, "ALPHA.FLG");
    std::string at = std::string(c.during) + "\n" + s.text();
    EXPECT_EQ(s.bells(), 1) << at;
    EXPECT_EQ(s.row(c.errorRow), "ERROR: Bad file name.") << at;
    EXPECT_EQ(s.row(c.errorRow + 3), "Enter back-up filename: GOOD.BAK") << at;
    EXPECT_EQ(s.row(c.errorRow + 4), "(N)o back-up (Default = <filename>.BAK)") << at;
    EXPECT_EQ(s.readFile("GOOD.BAK"), kAlphaOnDisk) << at;
    EXPECT_TRUE(session.backups.alpha) << at;
  }
}

TEST(BackupDataFile, AnswersToTheQuestionAfterARefusedName) {
  // One bell sounds for each refused name, so refusing twice rings twice. Once a name is refused,
  // Enter still takes the default name and "n" still declines.
  struct Case {
    const char* keys;
    std::string backup;  // empty: no back-up made
    int bells;
  } cases[] = {
      {"A*B\r\r", "ALPHA.BAK", 1},              // Enter: the default name
      {"A*B\rn\r", "", 1},                      // no back-up after all
      {"A*B\rC?D\rGOOD.BAK\r", "GOOD.BAK", 2},  // refused again: asked again
      {"\"A<B\"\rGOOD.BAK\r", "GOOD.BAK", 1},
  };
  for (const Case& c : cases) {
    std::string at = std::string("keys ") + c.keys;
    StepOnScreen s(c.keys);
    s.settings = kAsk;
    ReportOpeningScope opening(s.services(), {false, true});  // as in a manual entry
    PutListFiles(s);
    MergeSession session;
    BackupDataFile(s.services(), s.settings, session.backups, "ALPHA.FLG");
    EXPECT_EQ(s.bells(), c.bells) << at;
    EXPECT_EQ(session.backups.alpha, !c.backup.empty()) << at;
    if (!c.backup.empty()) {
      EXPECT_EQ(s.readFile(c.backup), kAlphaOnDisk) << at;
    }
    // No keys are left, which shows that no question was asked beyond the ones these keys answer.
    EXPECT_EQ(s.keysLeft(), 0u) << at;
  }
}

TEST(BackupDataFile, OtherFailuresOfTheProbeAreRaised) {
  // The name points into a folder that does not exist. The probe fails with path not found, which
  // is not a name refusal, so it reaches the caller as a HostError and the flag stays false.
  StepOnScreen s("NOWHERE\\X.BAK\r");
  s.settings = kAsk;
  PutListFiles(s);
  MergeSession session;
  try {
    BackupDataFile(s.services(), s.settings, session.backups, "ALPHA.FLG");
    ADD_FAILURE() << "the probe did not fail";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kPathNotFound);
  }
  EXPECT_FALSE(session.backups.alpha);
}

// A run of three chunks writes ALPHA.FLG three times; the back-up keeps the
// list as it was before the run.
TEST(BackupDataFile, OneCopyPerListBeforeItsFirstWrite) {
  StepOnScreen s("");
  s.settings = kDefaultName;
  PutListFiles(s);
  MergeSession session;
  s.holds({"A.ZIP", "B.ZIP"}, {"C.ZIP"});
  // Three AlphaMerge calls share one session, and only the last one says no more follows. Only the
  // first call copies ALPHA.FLG, so the back-up keeps the list from before the run and the probe
  // count is one.
  AlphaMerge(s.services(), s.settings, s.records, session,
             MergeOptions{.newCount = 1, .moreFollows = true, .stampToWrite = {930402, 1}});
  // Each further chunk is put straight into the held names before its merge.
  s.records.names.pushBack("D.ZIP");
  AlphaMerge(s.services(), s.settings, s.records, session,
             MergeOptions{.newCount = 1, .moreFollows = true, .stampToWrite = {930403, 1}});
  s.records.names.pushBack("E.ZIP");
  AlphaMerge(s.services(), s.settings, s.records, session,
             MergeOptions{.newCount = 1, .moreFollows = false, .stampToWrite = {930404, 1}});

  EXPECT_EQ(s.readFile("ALPHA.BAK"), kAlphaOnDisk);
  EXPECT_EQ(s.readFile("ALPHA.FLG"),
            DataFile({930404, 1}, {"A.ZIP", "B.ZIP", "C.ZIP", "D.ZIP", "E.ZIP"}));
  EXPECT_EQ(s.files().count(FileOperation::Probe), 1);
  EXPECT_FALSE(s.hasFile("EXTEN.BAK"));  // the other list has its own flag

  // The extension merge in the same session still makes its own copy, because its flag was never
  // set.
  s.holds({"B.ARC", "A.ZIP"}, {"C.ZIP"});
  ExtenMerge(s.services(), s.settings, s.records, session,
             MergeOptions{.newCount = 1, .moreFollows = false, .stampToWrite = {930404, 1}});
  EXPECT_EQ(s.readFile("EXTEN.BAK"), kExtenOnDisk);
}

}  // namespace
}  // namespace fl::test
