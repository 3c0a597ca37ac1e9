// The back-up before a list file is rewritten: the question and where its
// answer is typed, the default name, "N", a name the system refuses (with the
// error handler's dialog), and one copy per list per operation.
#include "store/backup.h"

#include <gtest/gtest.h>

#include <string>

#include "console/host_error.h"
#include "store/pass_on_screen.h"

namespace fl::test {
namespace {

const std::string kAlphaOnDisk = dataFile({930401, 90500}, {"A.ZIP", "B.ZIP"});
const std::string kExtenOnDisk = dataFile({930401, 90500}, {"B.ARC", "A.ZIP"});

const StoreSettings kAsk{.backupBeforeUpdate = "YES"};
const StoreSettings kDefaultName{.backupBeforeUpdate = "YES", .askBackupName = "no"};

void putListFiles(PassOnScreen& s) {
  s.writeFile("ALPHA.FLG", kAlphaOnDisk);
  s.writeFile("EXTEN.FLG", kExtenOnDisk);
}

TEST(BackupDataFile, DoesNothingWhenBackUpsAreOff) {
  PassOnScreen s("", {});
  putListFiles(s);
  MergeSession session;
  BackupDataFile(s.pass(), session, "ALPHA.FLG");
  EXPECT_EQ(s.row(1), "");
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_FALSE(s.hasFile("ALPHA.BAK"));
  EXPECT_EQ(s.files().count(FileOperation::Probe), 0);
  EXPECT_FALSE(session.alphaBackedUp);
}

TEST(BackupDataFile, WithoutTheQuestionCopiesToTheDefaultName) {
  struct Case {
    std::string list, backup, contents;
  } cases[] = {{"ALPHA.FLG", "ALPHA.BAK", kAlphaOnDisk}, {"EXTEN.FLG", "EXTEN.BAK", kExtenOnDisk}};
  for (const Case& c : cases) {
    PassOnScreen s("", kDefaultName);
    putListFiles(s);
    s.writeFile(c.backup, "an older back-up");
    MergeSession session;
    BackupDataFile(s.pass(), session, c.list);
    EXPECT_TRUE(s.waits().empty()) << c.list;
    EXPECT_EQ(s.readFile(c.backup), c.contents) << c.list;  // the older back-up is replaced
    EXPECT_EQ(c.list == "ALPHA.FLG" ? session.alphaBackedUp : session.extenBackedUp, true);
  }
}

TEST(BackupDataFile, AsksUnderTwoLinesWithTheAnswerAfterTheColon) {
  PassOnScreen s("MY.BAK\r", kAsk);
  putListFiles(s);
  MergeSession session;
  BackupDataFile(s.pass(), session, "ALPHA.FLG");
  ASSERT_FALSE(s.waits().empty());
  EXPECT_EQ(s.waits()[0].screen.cursorRow(), 2);
  EXPECT_EQ(s.waits()[0].screen.cursorColumn(), 39);
  EXPECT_EQ(s.row(1), "");
  EXPECT_EQ(s.row(2), "Enter back-up filename for ALPHA.FLG: MY.BAK");
  EXPECT_EQ(s.row(3), "(N)o back-up (Default = ALPHA.BAK)");
  EXPECT_GE(s.cursorRow(), 4);  // the copy's own lines follow below the question
  EXPECT_EQ(s.readFile("MY.BAK"), kAlphaOnDisk);
  EXPECT_TRUE(session.alphaBackedUp);
  EXPECT_FALSE(session.extenBackedUp);
}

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
    PassOnScreen s(c.keys, kAsk);
    putListFiles(s);
    MergeSession session;
    BackupDataFile(s.pass(), session, c.list);
    bool done = c.list == "ALPHA.FLG" ? session.alphaBackedUp : session.extenBackedUp;
    EXPECT_EQ(done, !c.backup.empty()) << at;
    if (c.backup.empty()) {
      EXPECT_FALSE(s.hasFile("ALPHA.BAK")) << at;
      EXPECT_EQ(s.files().count(FileOperation::Probe), 0) << at;
    } else {
      EXPECT_EQ(s.readFile(c.backup), c.list == "ALPHA.FLG" ? kAlphaOnDisk : kExtenOnDisk) << at;
    }
  }
}

TEST(BackupDataFile, NoBackUpIsAskedAgainBeforeTheNextWrite) {
  PassOnScreen s("n\rLATER.BAK\r", kAsk);
  putListFiles(s);
  MergeSession session;
  BackupDataFile(s.pass(), session, "ALPHA.FLG");
  EXPECT_FALSE(session.alphaBackedUp);
  BackupDataFile(s.pass(), session, "ALPHA.FLG");
  EXPECT_EQ(s.row(2), "Enter back-up filename for ALPHA.FLG: n");
  EXPECT_EQ(s.row(5), "Enter back-up filename for ALPHA.FLG: LATER.BAK");
  EXPECT_EQ(s.readFile("LATER.BAK"), kAlphaOnDisk);
  EXPECT_TRUE(session.alphaBackedUp);
}

// A name the system refuses goes to the error handler, which asks for another.
TEST(BackupDataFile, ARefusedNameIsAskedForAgainByTheErrorHandler) {
  struct Case {
    int menuChoice;
    int errorRow;  // the update clears the screen for the report; the manual entry does not
  } cases[] = {{1, 3}, {4, 6}};
  for (const Case& c : cases) {
    PassOnScreen s("A*B\rGOOD.BAK\r", kAsk, c.menuChoice);
    putListFiles(s);
    MergeSession session;
    BackupDataFile(s.pass(), session, "ALPHA.FLG");
    std::string at = "choice " + std::to_string(c.menuChoice) + "\n" + s.text();
    EXPECT_EQ(s.bells(), 1) << at;
    EXPECT_EQ(s.row(c.errorRow), "ERROR: Bad file name.") << at;
    EXPECT_EQ(s.row(c.errorRow + 3), "Enter back-up filename: GOOD.BAK") << at;
    EXPECT_EQ(s.row(c.errorRow + 4), "(N)o back-up (Default = <filename>.BAK)") << at;
    EXPECT_EQ(s.readFile("GOOD.BAK"), kAlphaOnDisk) << at;
    EXPECT_TRUE(session.alphaBackedUp) << at;
    EXPECT_FALSE(s.pass().backupNameRetry) << at;
  }
}

TEST(BackupDataFile, AnswersAtTheErrorHandlersQuestion) {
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
    PassOnScreen s(c.keys, kAsk, 4);
    putListFiles(s);
    MergeSession session;
    BackupDataFile(s.pass(), session, "ALPHA.FLG");
    EXPECT_EQ(s.bells(), c.bells) << at;
    EXPECT_EQ(session.alphaBackedUp, !c.backup.empty()) << at;
    if (!c.backup.empty()) {
      EXPECT_EQ(s.readFile(c.backup), kAlphaOnDisk) << at;
    }
    EXPECT_EQ(s.keysLeft(), 0u) << at;
  }
}

TEST(BackupDataFile, OtherFailuresOfTheProbeGoToTheErrorHandler) {
  PassOnScreen s("NOWHERE\\X.BAK\r", kAsk, 1);
  putListFiles(s);
  MergeSession session;
  try {
    BackupDataFile(s.pass(), session, "ALPHA.FLG");
    ADD_FAILURE() << "the probe did not fail";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kPathNotFound);
  }
  EXPECT_FALSE(session.alphaBackedUp);
}

// A run of three chunks writes ALPHA.FLG three times; the back-up keeps the
// list as it was before the run.
TEST(BackupDataFile, OneCopyPerListBeforeItsFirstWrite) {
  PassOnScreen s("", kDefaultName);
  putListFiles(s);
  MergeSession session;
  s.holds({"A.ZIP", "B.ZIP"}, {"C.ZIP"});
  AlphaMerge(s.pass(), session, 1, true, {930402, 1}, MergeSource::UpdateRun);
  s.pass().records.names.push_back("D.ZIP");
  AlphaMerge(s.pass(), session, 1, true, {930403, 1}, MergeSource::UpdateRun);
  s.pass().records.names.push_back("E.ZIP");
  AlphaMerge(s.pass(), session, 1, false, {930404, 1}, MergeSource::UpdateRun);

  EXPECT_EQ(s.readFile("ALPHA.BAK"), kAlphaOnDisk);
  EXPECT_EQ(s.readFile("ALPHA.FLG"),
            dataFile({930404, 1}, {"A.ZIP", "B.ZIP", "C.ZIP", "D.ZIP", "E.ZIP"}));
  EXPECT_EQ(s.files().count(FileOperation::Probe), 1);
  EXPECT_FALSE(s.hasFile("EXTEN.BAK"));  // the other list has its own flag

  s.holds({"B.ARC", "A.ZIP"}, {"C.ZIP"});
  ExtenMerge(s.pass(), session, 1, false, {930404, 1}, MergeSource::UpdateRun);
  EXPECT_EQ(s.readFile("EXTEN.BAK"), kExtenOnDisk);
}

}  // namespace
}  // namespace fl::test
