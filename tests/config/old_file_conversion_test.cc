// The conversion of an old data file through the whole program: its screen,
// the lists it writes, the refusals, the report of a file that cannot be
// opened and the question for another, and the failures that must leave the
// lists whole.
#include "config/old_file_conversion.h"

#include <gtest/gtest.h>

#include "base/host_error.h"
#include "config/setup_fixture.h"
#include "support/log_fixture.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

const std::vector<std::string> kOldNames = {"zoo.gif", "ALPHA.ZIP", "zoo.gif", "Mid.Txt"};

void Prepare(Scenario& s, const SetupValues& setup = {}) { PrepareConversion(s, kOldNames, setup); }

TEST(OldFileConversion, AsksForTheOldFileAndAbortsToTheSetupMenu) {
  Scenario s;
  Prepare(s);
  Outcome out = s.keys("35").run();
  EXPECT_EQ(out.rows(1, 5), (std::vector<std::string>{
                                "Reconfigure an old data file",
                                "",
                                "Enter path and/or name of old file:",
                                "(A)bort (Default = FTLG.FLG in current directory)",
                                "",
                            }));
  EXPECT_EQ(out.cursorRow(), 3);
  EXPECT_EQ(out.cursorColumn(), 37);

  for (const char* abort : {"a\r", "A\r", " a\r"}) {
    Outcome back = s.keys(std::string("35") + abort).run();
    EXPECT_EQ(back.row(17), kSetupMenuPrompt) << abort;
  }
  EXPECT_EQ(s.readFile("ALPHA.FLG"), kAlphaBefore);
}

// The names go into ALPHA.FLG as read: not sorted, not upper-cased, duplicates
// kept, no download recorded; EXTEN.FLG becomes the same file.
TEST(OldFileConversion, WritesTheNamesAsReadToBothLists) {
  struct Case {
    const char* keys;  // after "35"
    std::string oldFileName, contents;
  } cases[] = {
      {"\r", "FTLG.FLG", OldDataFile(kOldNames)},  // the default name, in any case
      {"ftlg.flg\r", "FTLG.FLG", OldDataFile(kOldNames)},
      {"old\\v15.dat\r", "OLD/V15.DAT", OldDataFile(kOldNames)},
      {"cr.dat\r", "CR.DAT", "old\r 4 \rzoo.gif\rALPHA.ZIP\rzoo.gif\rMid.Txt\r"},  // CR alone
      {"quoted.dat\r", "QUOTED.DAT",
       "\"old, quoted\"\r\n4\r\nzoo.gif\r\nALPHA.ZIP\r\n"
       "zoo.gif\r\n\"Mid.Txt\"\r\n"},
  };
  for (const Case& c : cases) {
    Scenario s;
    Prepare(s);
    s.file(c.oldFileName, c.contents);
    Outcome out = s.keys(std::string("35") + c.keys).run();
    std::string at = std::string(c.keys) + "\n" + out.text();
    EXPECT_EQ(out.row(17), kSetupMenuPrompt) << at;  // back on the menu, no message
    EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({0, 0}, kOldNames)) << at;
    EXPECT_EQ(s.readFile("EXTEN.FLG"), s.readFile("ALPHA.FLG")) << at;
    EXPECT_EQ(s.readFile(c.oldFileName), c.contents) << at;
    EXPECT_FALSE(s.hasFile("ALPHA.BAK")) << at;  // back-ups are off
  }
}

// A quoted old name may hold a comma or edge blanks: the lists keep it in
// quotes, so that it reads back as one name and no other name is lost, also
// after the lists are next merged.
TEST(OldFileConversion, ANameThatHoldsACommaStaysOneName) {
  Scenario s;
  Prepare(s);
  s.file("FTLG.FLG", Crlf({"old", " 3 ", "\"A,B.ZIP\"", "\" LEAD.ARC\"", "Z.GIF"}));
  s.keys("35\r").run();
  EXPECT_EQ(s.readFile("ALPHA.FLG"), Crlf({"Fetchledger v2.4", " 0 ", " 0 ", " 3 ", "\"A,B.ZIP\"",
                                           "\" LEAD.ARC\"", "Z.GIF"}));
  Outcome shown = s.keys("\r2y").run();
  EXPECT_EQ(shown.rows(3, 6),
            (std::vector<std::string>{"1   A,B.ZIP", "2    LEAD.ARC", "3   Z.GIF", ""}));

  s.keys("x4m.zip\r\ry").run();  // a name typed by hand, merged in
  EXPECT_EQ(s.readFile("ALPHA.FLG"), Crlf({"Fetchledger v2.4", " 0 ", " 0 ", " 4 ", "\" LEAD.ARC\"",
                                           "\"A,B.ZIP\"", "M.ZIP", "Z.GIF"}));
}

TEST(OldFileConversion, FileAlreadyInTheCurrentFormatIsNotConverted) {
  for (std::string name : {"alpha.flg", "NEWER.FLG"}) {
    Scenario s;
    Prepare(s);
    s.file("NEWER.FLG", DataFile({}, {"X.ZIP"}, "Fetchledger v2.9"));
    Outcome out = s.keys("35" + name + "\r").run();
    EXPECT_EQ(out.rows(1, 6), (std::vector<std::string>{
                                  "",
                                  "",
                                  "",
                                  "This data file is already compatible with version 2.4!",
                                  "",
                                  "Hit <Enter>",
                              }))
        << name;
    Outcome back = s.keys("35" + name + "\r\r").run();
    EXPECT_EQ(back.row(17), kSetupMenuPrompt) << name;
    EXPECT_EQ(s.readFile("ALPHA.FLG"), kAlphaBefore) << name;
    EXPECT_EQ(s.readFile("EXTEN.FLG"), kExtenBefore) << name;
  }
}

// The capacity in memory counts, a change not saved yet included.
TEST(OldFileConversion, OldFileMustFitTheCapacity) {
  struct Case {
    int names;
    std::string before;  // keys on the setup menu before the conversion
    bool converted;
  } cases[] = {
      {100, "", true},
      {101, "", false},
      {101, "2101\r", true},
  };
  for (const Case& c : cases) {
    Scenario s;
    Prepare(s, {.maxRecords = "100"});
    s.file("FTLG.FLG", OldDataFile(SampleNames(c.names)));
    Outcome out = s.keys("3" + c.before + "5\r").run();
    std::string at = std::to_string(c.names) + " names after '" + c.before + "'\n" + out.text();
    if (c.converted) {
      EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({0, 0}, SampleNames(c.names))) << at;
      continue;
    }
    EXPECT_EQ(out.rows(4, 7),
              (std::vector<std::string>{
                  "The old data file has 101 records, more than the current maximum.",
                  "Go back and allow for at least 101 records.", "", "Hit <Enter>"}))
        << at;
    EXPECT_EQ(s.readFile("ALPHA.FLG"), kAlphaBefore) << at;
    Outcome back = s.keys("35\r\r").run();
    EXPECT_EQ(back.row(17), kSetupMenuPrompt) << at;
  }
}

// Nothing is written before every name has been read: an old file that ends
// early, or whose count is no whole number, is fatal and leaves the lists.
TEST(OldFileConversion, DamagedOldFileIsFatalAndChangesNothing) {
  const std::string cases[] = {
      OldDataFile({"A.ZIP", "B.ZIP"}, " 3 "), OldDataFile({"A.ZIP", "B.ZIP"}, " 2.5 "),
      OldDataFile({"A.ZIP"}, " -1 "),         OldDataFile({"A.ZIP"}, "many"),
      Crlf({"FTLG data file v1.5"}),
  };
  for (const std::string& contents : cases) {
    Scenario s;
    Prepare(s, {.backupBeforeUpdate = "YES", .askBackupName = "no"});
    s.file("FTLG.FLG", contents);
    Outcome out = s.keys("35\r").run();
    EXPECT_EQ(out.status, 1) << contents << out.text();
    EXPECT_EQ(out.row(3), "ERROR: And it's a fatal error!") << contents << out.text();
    EXPECT_EQ(out.row(9), "Error code = 62") << contents << out.text();
    EXPECT_EQ(s.readFile("ALPHA.FLG"), kAlphaBefore) << contents;
    EXPECT_EQ(s.readFile("EXTEN.FLG"), kExtenBefore) << contents;
    EXPECT_FALSE(s.hasFile("ALPHA.BAK")) << contents;
  }
}

// An old file that cannot be opened is reported and asked for again below the
// old-file screen, as often as it takes; "A" there leaves for the
// main menu, not the setup menu.
TEST(OldFileConversion, OldFileThatCannotBeOpenedIsAskedForAgain) {
  Scenario s;
  Prepare(s);
  Outcome out = s.keys("35nofile.flg\r").run();
  EXPECT_EQ(out.bells, 1);
  EXPECT_EQ(out.rows(3, 12), (std::vector<std::string>{
                                 "Enter path and/or name of old file: nofile.flg",
                                 "(A)bort (Default = FTLG.FLG in current directory)",
                                 "",
                                 "ERROR: File not found.",
                                 "",
                                 "If you're trying to configure an old data file, make sure",
                                 "the path and/or the filename you've input are correct.",
                                 "",
                                 "Enter path and/or name of old file:",
                                 "(A)bort (Default = FTLG.FLG in current directory)",
                             }));
  EXPECT_EQ(out.cursorRow(), 11);
  EXPECT_EQ(out.cursorColumn(), 37);

  struct Case {
    std::string keys;  // after "35nofile.flg\r"
    bool converted;
    std::string lastPrompt;  // the menu the run ends on
    int bells;
  } cases[] = {
      {"old.dat\r", true, kSetupMenuPrompt, 1},
      {"\r", true, kSetupMenuPrompt, 1},  // Enter: FTLG.FLG
      {"a\r", false, kMainMenuPrompt, 1},
      {"A\r", false, kMainMenuPrompt, 1},
      {"still.not\ra\r", false, kMainMenuPrompt, 2},
      {"bad*name\rold.dat\r", true, kSetupMenuPrompt, 2},
  };
  for (const Case& c : cases) {
    Scenario t;
    Prepare(t);
    t.file("OLD.DAT", OldDataFile(kOldNames));
    Outcome end = t.keys("35nofile.flg\r" + c.keys).run();
    std::string at = c.keys + "\n" + end.text();
    EXPECT_EQ(end.bells, c.bells) << at;
    EXPECT_EQ(c.lastPrompt == kSetupMenuPrompt ? end.row(17) : end.row(22), c.lastPrompt) << at;
    EXPECT_EQ(t.readFile("ALPHA.FLG"), c.converted ? DataFile({0, 0}, kOldNames) : kAlphaBefore)
        << at;
  }
}

TEST(OldFileConversion, OldFileNameTheSystemRefusesIsAskedForAgain) {
  Scenario s;
  Prepare(s);
  Outcome out = s.keys("35a<b\r").run();
  EXPECT_EQ(out.rows(5, 10), (std::vector<std::string>{
                                 "",
                                 "ERROR: Bad file name.",
                                 "",
                                 "",
                                 "Enter path and/or name of old file:",
                                 "(A)bort (Default = FTLG.FLG)",
                             }));
  EXPECT_EQ(out.cursorRow(), 9);
  EXPECT_EQ(out.cursorColumn(), 37);
  Outcome end = s.keys("35a<b\r\r").run();
  EXPECT_EQ(end.row(17), kSetupMenuPrompt) << end.text();
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({0, 0}, kOldNames));
}

TEST(OldFileConversion, CapacityNoMemoryCanHoldIsOutOfMemory) {
  Scenario s;
  Prepare(s, {.maxRecords = "3000000000"});
  Outcome out = s.keys("35\r").run();
  EXPECT_EQ(out.row(6), "ERROR: Out of memory.") << out.text();
  EXPECT_EQ(out.row(19), "Hit any key:") << out.text();
  Outcome back = s.keys("35\rx").run();
  EXPECT_EQ(back.row(22), kMainMenuPrompt);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), kAlphaBefore);
}

TEST(OldFileConversion, FullDiskWhileWritingKeepsTheOldLists) {
  Scenario s;
  Prepare(s);
  s.file("FTLG.FLG", OldDataFile(SampleNames(50)));
  s.diskFullAfter(s.folder().size() + 2 + 100);  // CURDIR.FLG, then part of ALPHA.FLG
  Outcome out = s.keys("35\r").run();
  EXPECT_EQ(out.rows(4, 10), (std::vector<std::string>{
                                 "(A)bort (Default = FTLG.FLG in current directory)",
                                 "",
                                 "ERROR: Disk full.",
                                 "",
                                 "",
                                 "",
                                 "Hit any key:",
                             }))
      << out.text();
  EXPECT_EQ(s.readFile("ALPHA.FLG"), kAlphaBefore);
  EXPECT_EQ(s.readFile("EXTEN.FLG"), kExtenBefore);
}

// The copy to EXTEN.FLG replaces it whole or not at all.
TEST(OldFileConversion, CopyToTheExtensionListOnAFullDiskLeavesItWhole) {
  StepOnScreen s("\r");
  s.writeFile("ALPHA.FLG", kAlphaBefore).writeFile("EXTEN.FLG", kExtenBefore);
  s.writeFile("FTLG.FLG", OldDataFile(kOldNames));
  const std::string converted = DataFile({0, 0}, kOldNames);
  s.files().diskFullAfter(converted.size() + 10);
  EXPECT_EQ(ConvertOldDataFile(s.services(), s.settings), ConversionEnd::BackToSetup);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), converted);
  EXPECT_EQ(s.readFile("EXTEN.FLG"), kExtenBefore);
  // The copy's report stands where the cursor was, over the old-file screen.
  EXPECT_EQ(s.row(4).substr(0, 23), "Insufficient disk space");
  EXPECT_EQ(s.row(5), "        0 file(s) copied");
  EXPECT_EQ(s.folder().entries(), (std::set<std::string>{"ALPHA.FLG", "EXTEN.FLG", "FTLG.FLG"}));
}

// Every conversion starts from an empty list of its own.
TEST(OldFileConversion, SecondConversionInOneVisitStartsAfresh) {
  Scenario s;
  Prepare(s);
  s.file("SHORT.DAT", OldDataFile({"ONLY.ZIP"}));
  s.keys("35\r5short.dat\r").run();
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({0, 0}, {"ONLY.ZIP"}));
  EXPECT_EQ(s.readFile("EXTEN.FLG"), DataFile({0, 0}, {"ONLY.ZIP"}));
}

// A converted list keeps the old file's order, case and duplicates; the next
// update still records its new names and cleans the lists.
TEST(OldFileConversion, UpdateAfterAConversionRecordsItsNewNames) {
  Scenario s;
  Prepare(s);
  LogBuilder log("93-04-15");
  log.others(1).batch({"NEW.ZIP"}).others(3);
  s.file("TELIX.USE", log.text());
  s.keys("35\r\r").run();
  ASSERT_EQ(s.readFile("EXTEN.FLG"), DataFile({0, 0}, kOldNames));

  s.keys("1").run();
  EXPECT_EQ(s.readFile("ALPHA.FLG"),
            DataFile({930415, 2}, {"ALPHA.ZIP", "Mid.Txt", "NEW.ZIP", "zoo.gif"}));
  EXPECT_EQ(s.readFile("EXTEN.FLG"),
            DataFile({930415, 2}, {"Mid.Txt", "ALPHA.ZIP", "NEW.ZIP", "zoo.gif"}));
}

// Back on the menu a failure reports as the menu's do, without the
// conversion's extra empty line.
TEST(OldFileConversion, MenuFailuresAfterAConversionOpenAsBefore) {
  Scenario s;
  Prepare(s);
  s.file("FTLG.FLG", OldDataFile({"A"}));
  const std::size_t converted = DataFile({0, 0}, {"A"}).size();
  s.diskFullAfter(s.folder().size() + 2 + 2 * converted + 10);  // the save finds the disk full
  Outcome out = s.keys("35\r6").run();
  EXPECT_EQ(out.row(17), kSetupMenuPrompt + " 6") << out.text();
  EXPECT_EQ(out.row(18), "ERROR: Disk full.") << out.text();
}

}  // namespace
}  // namespace fl::test
