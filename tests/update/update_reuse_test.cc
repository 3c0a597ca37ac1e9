// Between the chunks of a pass the update run keeps the list it has merged
// instead of reading the file back, and writes it only when it must. Strategy:
// count the reads and writes through the fault-injecting files, look at the
// files at the moment a question waits, and check that what the next chunk
// starts from is still what the file would have given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted_terminal.h"
#include "store/data_file.h"
#include "support/log_fixture.h"
#include "support/on_screen.h"
#include "support/scenario.h"
#include "update/update_run.h"

namespace fl::test {
namespace {

// Single downloads of the names, one after another, between other events.
std::string DownloadsOf(const std::vector<std::string>& names) {
  LogBuilder log("93-04-15");
  log.others(1);
  for (const std::string& name : names) log.batch({name});
  return log.others(3).text();
}

// Choice 1 as the main menu runs it: ALPHA.FLG loaded, then the update run,
// which ends by offering the lists for viewing.
void RunUpdate(StepOnScreen& s) {
  ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, "ALPHA.FLG"), LoadOutcome::Loaded);
  try {
    EXPECT_EQ(UpdateRun(s.services(), s.settings, s.records), UpdateEnd::ViewLists);
  } catch (const ScriptExhausted&) {
    FAIL() << "the run asked for more keys:\n" << s.text();
  }
}

const std::vector<std::string> kSixNames = {"F.ZIP", "E.ARC", "D.ZIP", "C.ARC", "B.ZIP", "A.ARC"};

TEST(UpdateRunReuse, EachPassReadsAndWritesItsListFileOnceWhateverTheChunks) {
  StepOnScreen s;
  s.settings.logBufferLines = 7;  // three chunks of two, three and one name
  s.writeFile("ALPHA.FLG", DataFile({930101, 1}, {"B.ZIP", "Q.ARC"}));
  s.writeFile("EXTEN.FLG", DataFile({930101, 1}, {"Q.ARC", "B.ZIP"}));
  s.writeFile("TELIX.USE", DownloadsOf(kSixNames));
  RunUpdate(s);

  // The chunks of a pass wait in memory (far less than a second here) and the
  // list is written at the end of the pass; only the first chunk of each pass
  // read it (EXTEN.FLG once more for its stamp).
  EXPECT_EQ(s.files().count(FileOperation::Write, "ALPHA.FLG"), 1) << s.text();
  EXPECT_EQ(s.files().count(FileOperation::Write, "EXTEN.FLG"), 1);
  EXPECT_EQ(s.files().count(FileOperation::Read, "ALPHA.FLG"), 1);
  EXPECT_EQ(s.files().count(FileOperation::Read, "EXTEN.FLG"), 2);
  // The last name taken (A.ARC): its "++ File" line at 00:00:12.
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({930415, 12}, {"A.ARC", "B.ZIP", "C.ARC", "D.ZIP",
                                                             "E.ARC", "F.ZIP", "Q.ARC"}));
  EXPECT_EQ(s.readFile("EXTEN.FLG"), DataFile({930415, 12}, {"A.ARC", "C.ARC", "E.ARC", "Q.ARC",
                                                             "B.ZIP", "D.ZIP", "F.ZIP"}));
  // The duplicate B.ZIP was found over the whole list at the last chunk.
  EXPECT_NE(s.text().find(DuplicateRow("B.ZIP", 5)), std::string::npos) << s.text();
}

// Runs the update until it waits for a key that is not there; false when it
// ended without waiting.
bool RunUntilAQuestion(StepOnScreen& s) {
  EXPECT_EQ(LoadListFile(s.services(), s.settings, s.records, "ALPHA.FLG"), LoadOutcome::Loaded);
  try {
    UpdateRun(s.services(), s.settings, s.records);
  } catch (const ScriptExhausted&) {
    return true;
  }
  return false;
}

// A name too long for the list is renamed by the user: what the chunks before
// merged is on disk before the question, and the typed name is on disk at the
// end of its chunk, never left waiting.
TEST(UpdateRunReuse, WhatWaitsIsWrittenBeforeARenameQuestionAndATypedNameAtOnce) {
  const std::vector<std::string> names = {"F.ZIP", "E.ARC",         "D.ZIP",
                                          "C.ARC", "LONGNAME.ZIPX", "A.ARC"};
  StepOnScreen s;
  s.settings.sortByExtension = false;
  s.settings.logBufferLines = 7;  // chunks of two, three (the long name the third) and one name
  s.writeFile("ALPHA.FLG", DataFile({930101, 1}, {"Q.ARC"}));
  s.writeFile("TELIX.USE", DownloadsOf(names));
  ASSERT_TRUE(RunUntilAQuestion(s));
  EXPECT_EQ(s.row(s.cursorRow()), "Please rename it:") << s.text();
  // The first chunk (F.ZIP, E.ARC; E.ARC's "++ File" line at 00:00:04).
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({930415, 4}, {"E.ARC", "F.ZIP", "Q.ARC"}));
  EXPECT_EQ(s.files().count(FileOperation::Write, "ALPHA.FLG"), 1);

  StepOnScreen typed("LONG.ZIP\r");
  typed.settings = s.settings;
  typed.writeFile("ALPHA.FLG", DataFile({930101, 1}, {"Q.ARC"}));
  typed.writeFile("TELIX.USE", DownloadsOf(names));
  RunUpdate(typed);
  // Before the question, at the end of the typed name's chunk, at the end of the pass.
  EXPECT_EQ(typed.files().count(FileOperation::Write, "ALPHA.FLG"), 3) << typed.text();
  EXPECT_EQ(typed.readFile("ALPHA.FLG"), DataFile({930415, 12}, {"A.ARC", "C.ARC", "D.ZIP", "E.ARC",
                                                                 "F.ZIP", "LONG.ZIP", "Q.ARC"}));
}

// A back-up copies the list as the chunks before left it, as when every chunk
// was written: what waits is written before the back-up question.
TEST(UpdateRunReuse, WhatWaitsIsWrittenBeforeTheBackUpQuestion) {
  StepOnScreen s("n\r\r");  // no back-up at the first chunk, the default name at the second
  s.settings.sortByExtension = false;
  s.settings.backupBeforeUpdate = true;
  s.settings.logBufferLines = 7;
  s.writeFile("ALPHA.FLG", DataFile({930101, 1}, {"Q.ARC"}));
  s.writeFile("TELIX.USE", DownloadsOf(kSixNames));
  RunUpdate(s);
  EXPECT_EQ(s.readFile("ALPHA.BAK"), DataFile({930415, 4}, {"E.ARC", "F.ZIP", "Q.ARC"}));
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({930415, 12}, {"A.ARC", "B.ZIP", "C.ARC", "D.ZIP",
                                                             "E.ARC", "F.ZIP", "Q.ARC"}));
}

// Three chunks, the last with only names already recorded, and the extension
// list off: the "no new entries" question waits with the first two on disk.
TEST(UpdateRunReuse, WhatWaitsIsWrittenBeforeTheNoNewEntriesQuestion) {
  StepOnScreen s;
  s.settings.sortByExtension = false;
  s.settings.logBufferLines = 7;
  s.writeFile("ALPHA.FLG", DataFile({930101, 1}, {"A.ARC"}));
  s.writeFile("TELIX.USE", DownloadsOf({"F.ZIP", "E.ARC", "D.ZIP", "C.ARC", "B.ZIP", "A.ARC"}));
  ASSERT_TRUE(RunUntilAQuestion(s));
  EXPECT_EQ(s.row(s.cursorRow()), "There are no new entries.  Hit <Enter>") << s.text();
  // The second chunk's last name (B.ZIP) has its "++ File" line at 00:00:10.
  EXPECT_EQ(s.readFile("ALPHA.FLG"),
            DataFile({930415, 10}, {"A.ARC", "B.ZIP", "C.ARC", "D.ZIP", "E.ARC", "F.ZIP"}));
}

// A name from the log that the data file cannot give back as it stands (a
// Ctrl-Z that ends the file is dropped when it is read) makes the next chunk
// read the file: it goes on from the list as the file gives it back.
TEST(UpdateRunReuse, ANameTheFileGivesBackChangedMakesTheNextChunkReadTheFile) {
  StepOnScreen s;
  s.settings.sortByExtension = false;
  s.settings.logBufferLines = 7;
  s.writeFile("ALPHA.FLG", DataFile({930101, 1}, {"C.ZIP"}));
  s.writeFile("TELIX.USE", DownloadsOf({"Z.ZIP\x1a", "B.ZIP", "D.ZIP"}));
  RunUpdate(s);

  EXPECT_EQ(s.files().count(FileOperation::Read, "ALPHA.FLG"), 2);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({930415, 6}, {"B.ZIP", "C.ZIP", "D.ZIP", "Z.ZIP"}));
}

}  // namespace
}  // namespace fl::test
