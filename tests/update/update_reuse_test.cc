// Between the chunks of a pass the update run keeps the list it has just
// written instead of reading the file back. Strategy: count the reads through
// the fault-injecting files, and check that what the next chunk starts from is
// still what the file would have given back, also for names it would not.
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

TEST(UpdateRunReuse, EachPassReadsItsListFileOnceWhateverTheChunks) {
  StepOnScreen s;
  s.settings.logBufferLines = 7;  // three chunks of two, three and one name
  s.writeFile("ALPHA.FLG", DataFile({930101, 1}, {"B.ZIP", "Q.ARC"}));
  s.writeFile("EXTEN.FLG", DataFile({930101, 1}, {"Q.ARC", "B.ZIP"}));
  s.writeFile("TELIX.USE", DownloadsOf(kSixNames));
  RunUpdate(s);

  // Every chunk wrote its list; only the first of each pass read it (EXTEN.FLG
  // once more for its stamp).
  EXPECT_EQ(s.files().count(FileOperation::Write, "ALPHA.FLG"), 3) << s.text();
  EXPECT_EQ(s.files().count(FileOperation::Write, "EXTEN.FLG"),
            s.files().count(FileOperation::Write, "ALPHA.FLG"));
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
