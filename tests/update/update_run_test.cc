// Main-menu choice 1 from end to end on the virtual screen: a real-looking log
// in a temporary folder, the keys a user types, and the screens and list files
// that come out. The reader's and the merge's own rules are tested beside them;
// here it is how the chunks and passes of a run fit together.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/log_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

// The names of a data file, without its four header lines.
std::vector<std::string> NamesIn(const std::string& file) {
  // Splits the file at each CR LF; a last piece with no CR LF after it is still taken, and a file
  // that ends in CR LF adds no empty line, because start then lands exactly on the size. For
  // example, four header lines followed by "A.ARC\r\nB.ZIP\r\n" give six lines and return
  // {"A.ARC", "B.ZIP"}. A file of four lines or fewer gives no names.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find("\r\n", start);
    if (end == std::string::npos) end = file.size();
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines.size() > 4 ? std::vector<std::string>(lines.begin() + 4, lines.end())
                          : std::vector<std::string>{};
}

// Returns the second and third lines together with the CR LF between them, which are the date and
// the time of the stamp. The time is kept as a plain hhmmss number, so 00:00:06 is written " 6 "
// and 12:00:00 is written " 120000 ".
std::string StampIn(const std::string& file) {
  auto first = file.find("\r\n") + 2;
  auto second = file.find("\r\n", first) + 2;
  auto third = file.find("\r\n", second);
  return file.substr(first, third - first);  // " date \r\n time "
}

// A data file with no stamp and no names. It is used both as a starting list and as the expected
// contents when a run must not write.
const std::string kEmptyList = DataFile({}, {});

TEST(UpdateRun, TypicalRunWritesBothListsAndOffersTheDisplay) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("EXTEN.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  LogBuilder log("93-04-15");
  // The path before C.GIF is dropped and the lowercase d.arc is stored as D.ARC, as the expected
  // lists below show.
  log.others(1).batch({"C:\\TELIX\\DL\\C.GIF"}).batch({"d.arc"}).batch({"E.TXT"}).others(3);
  s.file("TELIX.USE", log.text());

  // The key "1" chooses the update from the main menu. Status 3 is the ending when the keys run
  // out, which here happens while the program waits at the viewing question.
  Outcome out = s.keys("1").run();
  ASSERT_EQ(out.status, 3) << out.text();
  EXPECT_EQ(out.row(1), "Reading EXTEN.FLG and TELIX.USE");
  EXPECT_EQ(out.row(2), "Working...");
  EXPECT_EQ(out.row(3), "");
  // Three placements and two ordering passes.
  EXPECT_EQ(out.row(4), "Sorting 2 records on disk plus 3 new entries by extension.....");
  for (int row = 5; row <= 8; ++row) EXPECT_EQ(out.row(row), "") << out.text();
  EXPECT_EQ(out.row(9), "View the contents of alphabetical list? (Y/n)");
  // The cursor waits on the question's own row.
  EXPECT_EQ(out.cursorRow(), 9);
  EXPECT_EQ(out.cursorColumn(), 47);

  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")),
            (std::vector<std::string>{"A.ARC", "B.ZIP", "C.GIF", "D.ARC", "E.TXT"}));
  // By extension the ARC names come first (A, then D), followed by GIF, TXT and ZIP.
  EXPECT_EQ(NamesIn(s.readFile("EXTEN.FLG")),
            (std::vector<std::string>{"A.ARC", "D.ARC", "C.GIF", "E.TXT", "B.ZIP"}));
  // The stamp of the last name taken: E.TXT's "++ File" line, at 00:00:06.
  EXPECT_EQ(StampIn(s.readFile("ALPHA.FLG")), " 930415 \r\n 6 ");
  EXPECT_EQ(StampIn(s.readFile("EXTEN.FLG")), " 930415 \r\n 6 ");
}

// Files written on a machine that ended lines with CR alone are read line by
// line: a log of that kind gives its names, and lists of that kind load.
TEST(UpdateRun, LogAndListsWithLoneCrLineEndsAreReadLineByLine) {
  auto crOnly = [](std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "\r\n") == 0) ++i;  // CR LF becomes CR
      out += text[i];
    }
    return out;
  };
  Scenario s;
  s.file("ALPHA.FLG", crOnly(DataFile({930101, 120000}, {"A.ARC", "B.ZIP"})));
  s.file("EXTEN.FLG", crOnly(DataFile({930101, 120000}, {"A.ARC", "B.ZIP"})));
  LogBuilder log("93-04-15");
  log.others(1).batch({"C.GIF"}).batch({"D.ARC"}).others(3);
  s.file("TELIX.USE", crOnly(log.text()));

  Outcome out = s.keys("1").run();
  EXPECT_EQ(out.row(9), "View the contents of alphabetical list? (Y/n)") << out.text();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")),
            (std::vector<std::string>{"A.ARC", "B.ZIP", "C.GIF", "D.ARC"}));
  EXPECT_EQ(NamesIn(s.readFile("EXTEN.FLG")),
            (std::vector<std::string>{"A.ARC", "D.ARC", "C.GIF", "B.ZIP"}));
}

// A name logged with blanks before it is stored as the data file gives it
// back, without them; a "++ File" line with no name records nothing and does
// not move the stamp.
TEST(UpdateRun, LeadingBlanksAreDroppedAndABlankNameRecordsNothing) {
  Scenario s;
  // With the extension list disabled, only ALPHA.FLG is read and written.
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"B.ZIP"}));
  LogBuilder log("93-04-15");
  // The second name has a blank between its path and the name. The third batch's name is nothing
  // but blanks.
  log.others(1).batch({"  LEAD.ZIP"}).batch({"C:\\DL\\ SUB.ARC"}).batch({"   "}).others(3);
  s.file("TELIX.USE", log.text());

  Outcome out = s.keys("1").run();
  EXPECT_EQ(out.status, 3) << out.text();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")),
            (std::vector<std::string>{"B.ZIP", "LEAD.ZIP", "SUB.ARC"}));
  // SUB.ARC's "++ File" line, the fifth line of the log (00:00:04).
  EXPECT_EQ(StampIn(s.readFile("ALPHA.FLG")), " 930415 \r\n 4 ");
}

// Bytes no editor would type (a Ctrl-Z, control codes) inside a logged name
// are kept as they are, and the list gives the name back whole when it is read
// again for the next update.
TEST(UpdateRun, ControlBytesInsideANameAreKeptAndReadBack) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"B.ZIP"}));
  // The string is split into two literals so that the E is not read as part of the hex escape
  // before it.
  const std::string odd =
      "QMO\x1a"
      "E\v.ZIP";
  LogBuilder log("93-04-15");
  log.others(1).batch({"C:\\DL\\" + odd}).others(3);
  s.file("TELIX.USE", log.text());
  s.keys("1").run();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), (std::vector<std::string>{"B.ZIP", odd}));

  LogBuilder later("93-04-16");
  later.others(1).batch({"A.ZIP"}).others(3);
  // The old log is given again, followed by a newer day. Its first part is not newer than the
  // stamp the first run wrote, so only A.ZIP is added, and the odd name read back from the list
  // must still sort and compare whole.
  s.file("TELIX.USE", log.text() + later.text());
  s.keys("1").run();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), (std::vector<std::string>{"A.ZIP", "B.ZIP", odd}));
}

TEST(UpdateRun, NothingNewerThanTheStampWritesNothing) {
  Scenario s;
  // The stamp is the last second of 93-04-15, so no entry logged on that day counts as newer.
  std::string alpha = DataFile({930415, 235959}, {"A.ARC"});
  s.file("ALPHA.FLG", alpha).file("EXTEN.FLG", alpha);
  LogBuilder log("93-04-15");
  log.others(1).batch({"OLD.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());

  Outcome out = s.keys("1").run();
  EXPECT_EQ(out.rows(1, 6), (std::vector<std::string>{
                                "Reading ALPHA.FLG and TELIX.USE",
                                "Working",
                                "",
                                "All downloads in TELIX.USE have been accounted for.",
                                "",
                                "Hit <Enter> to continue:",
                            }));
  // The files must stay byte for byte as they were, so no rewrite may happen even with an
  // unchanged list.
  EXPECT_EQ(s.readFile("ALPHA.FLG"), alpha);
  EXPECT_EQ(s.readFile("EXTEN.FLG"), alpha);

  // Enter answers the notice, and the run leaves for the main menu, whose prompt stands on row 22.
  Outcome back = s.keys("1\r").run();
  EXPECT_EQ(back.row(22), std::string(32, ' ') + "Enter choice:");
}

TEST(UpdateRun, EmptyLogIsNothingNew) {
  // Three logs with no downloads in them: an empty log, one of line ends only, and a lone Ctrl-Z
  // tail, which the log reader drops.
  for (std::string text : {"", "\r\n\r\n", "\x1a"}) {
    Scenario s;
    s.file("ALPHA.FLG", kEmptyList).file("EXTEN.FLG", kEmptyList).file("TELIX.USE", text);
    Outcome out = s.keys("1").run();
    EXPECT_EQ(out.row(4), "All downloads in TELIX.USE have been accounted for.") << out.text();
    EXPECT_EQ(s.readFile("ALPHA.FLG"), kEmptyList);
  }
}

TEST(UpdateRun, ExtensionListBehindIsCaughtUp) {
  Scenario s;
  LogBuilder log("93-04-15");
  log.others(1).batch({"ONE.ZIP"}).batch({"TWO.ARJ"}).others(3);
  s.file("TELIX.USE", log.text());
  // ALPHA.FLG already holds both names with the stamp of TWO.ARJ; EXTEN.FLG only ONE.ZIP.
  s.file("ALPHA.FLG", DataFile({930415, 4}, {"ONE.ZIP", "TWO.ARJ"}));
  s.file("EXTEN.FLG", DataFile({930415, 2}, {"ONE.ZIP"}));

  Outcome out = s.keys("1").run();
  EXPECT_EQ(out.row(1), "Reading EXTEN.FLG and TELIX.USE") << out.text();
  EXPECT_EQ(out.row(9), "View the contents of alphabetical list? (Y/n)") << out.text();
  // ARJ sorts before ZIP, and the stamp moves up to TWO.ARJ's time of 4.
  EXPECT_EQ(NamesIn(s.readFile("EXTEN.FLG")), (std::vector<std::string>{"TWO.ARJ", "ONE.ZIP"}));
  EXPECT_EQ(StampIn(s.readFile("EXTEN.FLG")), " 930415 \r\n 4 ");
}

TEST(UpdateRun, DisabledExtensionListNeedsNoExtensionFile) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", kEmptyList);
  LogBuilder log("93-04-15");
  // A single batch of two names in reverse order, merged onto an empty list: 0 records on disk
  // plus 2 new entries.
  log.others(1).batch({"B.ZIP", "A.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());

  Outcome out = s.keys("1").run();
  EXPECT_EQ(out.row(1), "Reading ALPHA.FLG and TELIX.USE") << out.text();
  EXPECT_EQ(out.row(2), "Working.");
  EXPECT_EQ(out.row(3), "Sorting 0 records on disk plus 2 new entries alphabetically....");
  for (int row = 4; row <= 6; ++row) EXPECT_EQ(out.row(row), "") << out.text();
  EXPECT_EQ(out.row(7), "View the contents of alphabetical list? (Y/n)") << out.text();
  // With the extension list disabled, EXTEN.FLG is never created.
  EXPECT_FALSE(s.hasFile("EXTEN.FLG"));
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), (std::vector<std::string>{"A.ZIP", "B.ZIP"}));
}

TEST(UpdateRun, NoToTheQuestionLeavesForTheMenuEvenWhenDisabled) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", kEmptyList);
  s.file("TELIX.USE", LogBuilder().others(1).batch({"A.ZIP"}).others(3).text());
  // The key "n" at the viewing question returns to the main menu.
  Outcome out = s.keys("1n").run();
  EXPECT_EQ(out.row(22), std::string(32, ' ') + "Enter choice:");
}

// Five single downloads between a line of other events and three more: 19 lines.
std::string FiveDownloads() {
  LogBuilder log("93-04-15");
  log.others(1);
  for (const char* name : {"E.ZIP", "D.ZIP", "C.ZIP", "B.ZIP", "A.ZIP"}) log.batch({name});
  return log.others(3).text();
}

TEST(UpdateRun, LongLogIsWorkedInChunksEachWrittenWithoutClearingTheScreen) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.logBufferLines = "12", .sortByExtension = "DISABLED"}));
  // The stamp is empty, so every download counts as new, including C.ZIP, which is already on the
  // list.
  s.file("ALPHA.FLG", DataFile({}, {"C.ZIP"}));
  s.file("TELIX.USE", FiveDownloads());

  // The first chunk (12 lines) takes three names and leaves the entry in its
  // next-to-last line for the second, which reaches the end of the log and
  // removes the duplicate.
  Outcome out = s.keys("1").run();
  ASSERT_EQ(out.status, 3);
  // The first chunk merges E, D and C onto C.ZIP and keeps both copies of C, which leaves 1 + 3 =
  // 4 records on disk for the second chunk. Only that last chunk removes the repeat, so 5 names
  // minus the duplicate gives New entries: 4.
  const char* expected[] = {
      "Reading ALPHA.FLG and TELIX.USE",
      "Working...",
      "Sorting 1 records on disk plus 3 new entries alphabetically.....",
      "",
      "Reading ALPHA.FLG and TELIX.USE",
      "Working..",
      "Sorting 4 records on disk plus 2 new entries alphabetically...",
      "",
      "C.ZIP is already recorded; duplicate has been removed.         New entries: 4",
      "",
      "",
      "",
      "View the contents of alphabetical list? (Y/n)",
  };
  for (int row = 1; row <= 13; ++row) EXPECT_EQ(out.row(row), expected[row - 1]) << out.text();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")),
            (std::vector<std::string>{"A.ZIP", "B.ZIP", "C.ZIP", "D.ZIP", "E.ZIP"}));
}

TEST(UpdateRun, NewPartFillingTheBufferExactlyEndsWithAnEmptyChunk) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.logBufferLines = "10", .sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", kEmptyList);
  s.file("TELIX.USE", FiveDownloads());

  Outcome out = s.keys("1").run();
  // A second chunk is still read, finds nothing, and ends with the accounted-for notice. The list
  // already holds all five names from the first chunk.
  EXPECT_EQ(out.row(9), "Reading ALPHA.FLG and TELIX.USE") << out.text();
  EXPECT_EQ(out.row(12), "All downloads in TELIX.USE have been accounted for.") << out.text();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")),
            (std::vector<std::string>{"A.ZIP", "B.ZIP", "C.ZIP", "D.ZIP", "E.ZIP"}));
}

TEST(UpdateRun, TooManyNamesForTheCapacityWritesNothing) {
  Scenario s;
  // One name on disk plus two new names makes three, which is over the capacity of 2.
  s.file("SETUP.FLG", SetupFile({.maxRecords = "2"}));
  std::string alpha = DataFile({}, {"A.ZIP"});
  s.file("ALPHA.FLG", alpha).file("EXTEN.FLG", alpha);
  LogBuilder log("93-04-15");
  log.others(1).batch({"B.ZIP", "C.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());

  Outcome out = s.keys("1").run();
  EXPECT_EQ(out.rows(1, 5), (std::vector<std::string>{
                                "The data file capacity of 2 has been exceeded.",
                                "Choose Configuration Setup from the main menu to",
                                "allow for more records.",
                                "",
                                "Hit <Enter>",
                            }));
  EXPECT_EQ(s.readFile("ALPHA.FLG"), alpha);
}

TEST(UpdateRun, MissingLogOrExtensionFileGoesToTheErrorHandler) {
  {
    Scenario s;
    s.file("ALPHA.FLG", kEmptyList).file("EXTEN.FLG", kEmptyList);
    Outcome out = s.keys("1").run();
    EXPECT_EQ(out.row(3), "ERROR: File not found.") << out.text();
    EXPECT_EQ(out.row(13), "Current usage log name  -->  TELIX.USE");
  }
  {
    Scenario s;
    s.file("ALPHA.FLG", kEmptyList).file("TELIX.USE", LogBuilder().others(4).text());
    Outcome out = s.keys("1").run();
    EXPECT_EQ(out.row(3), "ERROR: File not found.") << out.text();
  }
}

TEST(UpdateRun, DiskFullWhileWritingKeepsTheOldListWhole) {
  Scenario s;
  // 200 names make the list long enough for the injected full disk to stop its rewrite partway
  // through.
  std::string before = DataFile({930101, 0}, SampleNames(200));
  s.file("ALPHA.FLG", before).file("EXTEN.FLG", before);
  LogBuilder log("93-04-15");
  log.others(1).batch({"NEW.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());

  Outcome out = s.diskFullAfter(1000).keys("1").run();
  EXPECT_EQ(out.row(3), "ERROR: Disk full.") << out.text();
  EXPECT_EQ(out.row(7), "Hit any key:");
  EXPECT_EQ(s.readFile("ALPHA.FLG"), before);
  EXPECT_EQ(s.readFile("EXTEN.FLG"), before);
  // A rewrite in progress lives in a hidden file whose name starts with a dot, so none may be left
  // in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(s.folder())) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
  }
}

TEST(UpdateRun, DownloadsFromTheYears2000AreNewerThanA1990sStamp) {
  Scenario s;
  // The log's 01-03-02 date is stored as 10302, which is smaller than 991231, yet it must still
  // count as newer.
  std::string alpha = DataFile({991231, 235959}, {"OLD.ZIP"});
  s.file("ALPHA.FLG", alpha).file("EXTEN.FLG", alpha);
  LogBuilder log("99-12-31");
  log.others(1).date("01-03-02").batch({"NEW2001.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());

  s.keys("1").run();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), (std::vector<std::string>{"NEW2001.ZIP", "OLD.ZIP"}));
  EXPECT_EQ(NamesIn(s.readFile("EXTEN.FLG")), (std::vector<std::string>{"NEW2001.ZIP", "OLD.ZIP"}));
  // The new stamp is written with the date of 2001, not left at the 1999 stamp.
  EXPECT_EQ(StampIn(s.readFile("ALPHA.FLG")), " 10302 \r\n 2 ");
}

TEST(UpdateRun, LongStretchWithoutADownloadDoesNotEndThePass) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.logBufferLines = "10"}));
  s.file("ALPHA.FLG", kEmptyList).file("EXTEN.FLG", kEmptyList);
  LogBuilder log("93-04-15");
  // 25 lines of other events fill more than one 10-line buffer before the only download, so chunks
  // without a download must not end the pass.
  log.others(25).batch({"LATE.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());

  Outcome out = s.keys("1").run();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), std::vector<std::string>{"LATE.ZIP"}) << out.text();
  EXPECT_EQ(NamesIn(s.readFile("EXTEN.FLG")), std::vector<std::string>{"LATE.ZIP"});
}

TEST(UpdateRun, MoreThan150NamesInOneChunkAreAllRecorded) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.logBufferLines = "2000"}));
  s.file("ALPHA.FLG", kEmptyList).file("EXTEN.FLG", kEmptyList);
  LogBuilder log("93-04-15");
  log.others(1);
  std::vector<std::string> batch;
  // F1001.ZIP to F1160.ZIP are already in alphabetical order, so the expected list is the batch
  // itself.
  for (int i = 1; i <= 160; ++i) batch.push_back("F" + std::to_string(1000 + i) + ".ZIP");
  // The cap of 150 falls inside the second batch.
  log.batch(std::vector<std::string>(batch.begin(), batch.begin() + 100));
  log.batch(std::vector<std::string>(batch.begin() + 100, batch.end()));
  log.others(3);
  s.file("TELIX.USE", log.text());

  Outcome out = s.keys("1").run();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), batch) << out.text();
  EXPECT_EQ(NamesIn(s.readFile("EXTEN.FLG")).size(), 160u);
}

TEST(UpdateRun, OldDuplicatesOnDiskDoNotHideANewName) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  // The list on disk already holds A.ZIP twice. B.ZIP arrives again, and C.ZIP is new and must
  // still be added, while the repeats collapse to one each.
  s.file("ALPHA.FLG", DataFile({}, {"A.ZIP", "A.ZIP", "B.ZIP"}));
  LogBuilder log("93-04-15");
  log.others(1).batch({"B.ZIP", "C.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());

  Outcome out = s.keys("1").run();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), (std::vector<std::string>{"A.ZIP", "B.ZIP", "C.ZIP"}))
      << out.text();
}

TEST(UpdateRun, LongNameFromTheLogIsRenamedOnTheSpot) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", kEmptyList);
  LogBuilder log("93-04-15");
  log.others(1).batch({"C:\\DL\\AVERYLONGNAME.ZIP", "OK.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());

  // The run stops at the rename question with one bell. The Scenario keeps its files, so the next
  // run starts from the same list and log.
  Outcome asked = s.keys("1").run();
  EXPECT_EQ(asked.row(2), "Working.");
  EXPECT_EQ(asked.row(4), "AVERYLONGNAME.ZIP is too long to be a filename.");
  EXPECT_EQ(asked.row(6), "Please rename it:");
  EXPECT_EQ(asked.bells, 1);

  // The typed lowercase name is stored in upper case as SHORT.ZIP.
  s.keys("1short.zip\r").run();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), (std::vector<std::string>{"OK.ZIP", "SHORT.ZIP"}));
}

TEST(UpdateRun, BackupsAreMadeOncePerListBeforeTheFirstWrite) {
  Scenario s;
  s.file("SETUP.FLG",
         SetupFile({.logBufferLines = "10", .backupBeforeUpdate = "YES", .askBackupName = "no"}));
  std::string before = DataFile({}, {"OLD.ZIP"});
  s.file("ALPHA.FLG", before).file("EXTEN.FLG", before);
  LogBuilder log("93-04-15");
  log.others(1);
  for (const char* name : {"E.ZIP", "D.ZIP", "C.ZIP", "B.ZIP", "A.ZIP"}) log.batch({name});
  log.others(3);
  s.file("TELIX.USE", log.text());

  s.keys("1").run();
  EXPECT_EQ(s.readFile("ALPHA.BAK"), before);
  EXPECT_EQ(s.readFile("EXTEN.BAK"), before);
  // OLD.ZIP plus the five new names makes six.
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")).size(), 6u);
}

}  // namespace
}  // namespace fl::test
