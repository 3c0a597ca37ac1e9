// The data display on the virtual screen. Most cases run the whole program from
// main-menu choice 2 and read the screen at each key wait (one frame per wait,
// before the key); the entries after an update run drive DataDisplay directly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/data_display.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl {
namespace {

using test::DataFile;
using test::Outcome;
using test::SampleNames;
using test::Scenario;
using test::SetupFile;
using test::SetupValues;

// The two files get different stamps, so each header shows which file was read.
const LastEntryStamp kAlphaStamp{930415, 103015};
const LastEntryStamp kExtenStamp{10415, 134510};
// The blank runs make every header exactly 80 characters, so the date text ends at column 80. Here
// that is 15 + 24 + 41, and the extension header is 15 + 25 + 40.
const std::string kAlphaHeader =
    "Fetchledger 2.4" + std::string(24, ' ') + "Date of last entry: 4-15-93 at 10:30 a.m.";
const std::string kExtenHeader =
    "Fetchledger 2.4" + std::string(25, ' ') + "Date of last entry: 4-15-01 at 1:45 p.m.";
const std::string kAlphaEnd =
    "End of alphabetical list.  (M)ain Menu, or any other key for extension list:";
const std::string kMainMenuTitle = " Fetchledger, Version 2.4";

// "ENABLED" keeps the extension list, and the data display then asks its two questions. "DISABLED"
// goes straight to the alphabetical list.
std::string SetupWith(const std::string& sortByExtension, const std::string& maxRecords = "1000") {
  SetupValues values;
  values.sortByExtension = sortByExtension;
  values.maxRecords = maxRecords;
  return SetupFile(values);
}

// Names in the extension list's order are not needed here; any other names
// show which file a page came from.
std::vector<std::string> ExtensionNames(int count) {
  return test::NumberedNames("EXT", count, 5, "ARC");
}

// Returns true only if every row from first to last, both included, is empty.
bool RowsEmpty(const Screen& screen, int first, int last) {
  for (int r = first; r <= last; ++r) {
    if (!screen.row(r).empty()) return false;
  }
  return true;
}

TEST(DataDisplayQuestions, TitleAndQuestionWhenTheExtensionListIsKept) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)));
  // The question is 45 characters plus a blank, so the run stops at that wait with the cursor at
  // column 47. The title is on row 1, rows 2 to 5 are empty, and the question is on row 6.
  Outcome out = s.keys("2").run();
  EXPECT_EQ(out.row(1), " Fetchledger Data Display");
  EXPECT_EQ(out.reverse(1), std::string(26, '#'));
  EXPECT_TRUE(RowsEmpty(out.screen, 2, 5));
  EXPECT_EQ(out.row(6), "View the contents of alphabetical list? (Y/n)");
  EXPECT_EQ(out.reverse(6), "");
  EXPECT_EQ(out.cursorRow(), 6);
  EXPECT_EQ(out.cursorColumn(), 47);
}

TEST(DataDisplayQuestions, LowerCaseNAsksAboutTheExtensionListAndEchoesUpperCase) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)));
  // The N is echoed in upper case. The extension question comes three rows lower, on row 9, and
  // its 42 characters put the cursor at column 44.
  Outcome out = s.keys("2n").run();
  EXPECT_EQ(out.row(6), "View the contents of alphabetical list? (Y/n) N");
  EXPECT_TRUE(RowsEmpty(out.screen, 7, 8));
  EXPECT_EQ(out.row(9), "View the contents of extension list? (Y/n)");
  EXPECT_EQ(out.cursorColumn(), 44);
}

TEST(DataDisplayQuestions, YesToTheExtensionQuestionShowsEXTENWithItsOwnStamp) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)))
      .file("EXTEN.FLG", DataFile(kExtenStamp, ExtensionNames(2)));
  // The third key answers the extension question, and the list then comes from EXTEN.FLG under its
  // own header.
  Outcome out = s.keys("2ny").run();
  EXPECT_EQ(out.row(1), kExtenHeader);
  EXPECT_EQ(out.row(3), "1   EXT00001.ARC");
  EXPECT_EQ(out.row(4), "2   EXT00002.ARC");
  EXPECT_EQ(out.row(24), "End of extension list.  Hit any key:");
}

TEST(DataDisplayQuestions, NToBothQuestionsReturnsToTheMenu) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)));
  // Three frames: the menu, the first question and the second question. After the second N the
  // menu is shown again.
  Outcome out = s.keys("2nn").run();
  EXPECT_EQ(out.row(1).substr(0, kMainMenuTitle.size()), kMainMenuTitle);
  ASSERT_EQ(out.frames.size(), 3u);
  EXPECT_EQ(out.frames[2].screen.row(9), "View the contents of extension list? (Y/n)");
}

TEST(DataDisplayQuestions, EnterAndOtherKeysMeanYes) {
  // Every key other than n or N counts as yes.
  for (std::string key : {"\r", "Y", "x", " "}) {
    Scenario s;
    s.file("SETUP.FLG", SetupWith("ENABLED"))
        .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)));
    Outcome out = s.keys("2" + key).run();
    EXPECT_EQ(out.row(1), kAlphaHeader) << "key " << int(key[0]);
    EXPECT_EQ(out.row(5), "3   NAME0003.ZIP") << "key " << int(key[0]);
  }
}

TEST(DataDisplayQuestions, NoQuestionFromTheMenuWhenOnlyTheAlphabeticalListIsKept) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("DISABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)));
  // Without the extension list there is no question, and the list follows the menu choice
  // directly. One more key at its end prompt returns to the menu.
  Outcome out = s.keys("2").run();
  EXPECT_EQ(out.row(1), kAlphaHeader);
  EXPECT_EQ(out.reverse(1), "");
  EXPECT_EQ(out.row(3), "1   NAME0001.ZIP");
  EXPECT_EQ(out.row(24), "End of alphabetical list.  Hit any key:");
  Outcome after = s.keys("2x").run();
  EXPECT_EQ(after.row(1).substr(0, kMainMenuTitle.size()), kMainMenuTitle);
}

TEST(DataDisplayPages, EmptyListShowsTheHeaderAndTheEndPromptAtOnce) {
  Scenario s;
  // The zero stamp gives the header shown. The end prompt sits on row 24, with the cursor one
  // blank past it.
  s.file("SETUP.FLG", SetupWith("ENABLED")).file("ALPHA.FLG", DataFile({0, 0}, {}));
  Outcome out = s.keys("2y").run();
  EXPECT_EQ(out.row(1),
            "Fetchledger 2.4" + std::string(26, ' ') + "Date of last entry: - 0-0 at 12:00 a.m.");
  EXPECT_TRUE(RowsEmpty(out.screen, 2, 23));
  EXPECT_EQ(out.row(24), kAlphaEnd);
  EXPECT_EQ(out.cursorColumn(), static_cast<int>(kAlphaEnd.size()) + 2);
}

TEST(DataDisplayPages, EightyNamesFillOnePageWithoutCountOrPagePrompt) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(80)));
  // Eighty names exactly fill four columns of 20 rows, rows 3 to 22. Nothing follows them, so
  // there is no page prompt and no count.
  Outcome out = s.keys("2y").run();
  EXPECT_EQ(out.row(1), kAlphaHeader);
  EXPECT_EQ(out.row(2), "");
  EXPECT_EQ(out.row(3),
            "1   NAME0001.ZIP     21  NAME0021.ZIP     41  NAME0041.ZIP     61  NAME0061.ZIP");
  EXPECT_EQ(out.row(12),
            "10  NAME0010.ZIP     30  NAME0030.ZIP     50  NAME0050.ZIP     70  NAME0070.ZIP");
  EXPECT_EQ(out.row(22),
            "20  NAME0020.ZIP     40  NAME0040.ZIP     60  NAME0060.ZIP     80  NAME0080.ZIP");
  EXPECT_EQ(out.row(23), "");
  EXPECT_EQ(out.row(24), kAlphaEnd);
  EXPECT_EQ(out.frames.size(), 2u);  // menu and question; the end prompt waits
}

TEST(DataDisplayPages, EightyOneNamesBreakThePageWithTheCountText) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(81)));
  // Name 81 forces a break after the first 80. The 38-character prompt leaves the cursor at column
  // 39, and 10 blanks push the 32-character count text to end at column 80. The blank key then
  // shows the next page.
  Outcome out = s.keys("2y ").run();
  ASSERT_EQ(out.frames.size(), 3u) << out.text();
  const Screen& pageBreak = out.frames[2].screen;
  EXPECT_EQ(pageBreak.row(22),
            "20  NAME0020.ZIP     40  NAME0040.ZIP     60  NAME0060.ZIP     80  NAME0080.ZIP");
  EXPECT_EQ(pageBreak.row(23), "");
  EXPECT_EQ(pageBreak.row(24), "(M)ain, (E)xt list, or any other key: " + std::string(10, ' ') +
                                   "81 records sorted alphabetically");
  EXPECT_EQ(pageBreak.cursorRow(), 24);
  EXPECT_EQ(pageBreak.cursorColumn(), 39);

  // The next page holds name 81 alone, under the same header.
  EXPECT_EQ(out.row(1), kAlphaHeader);
  EXPECT_EQ(out.row(3), "81  NAME0081.ZIP");
  EXPECT_TRUE(RowsEmpty(out.screen, 4, 23));
  EXPECT_EQ(out.row(24), kAlphaEnd);
}

// Pages 13 and 14 of 1,050 names: numbers from 1000 on put their names one
// column further right, and name 1040 fills the fourth column up to column 80
// without pushing the cursor down two rows.
TEST(DataDisplayPages, NamesFromOneThousandOnStandOneColumnFurtherRight) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("DISABLED", "2000"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(1050)));
  // Thirteen blanks pass 13 page breaks. With no question, the frames are the menu plus 13 breaks,
  // so frames[13] is the break after names 961 to 1040.
  Outcome out = s.keys("2" + std::string(13, ' ')).run();
  ASSERT_EQ(out.frames.size(), 14u) << out.text();
  const Screen& page13 = out.frames[13].screen;
  EXPECT_EQ(page13.row(1), kAlphaHeader);
  EXPECT_EQ(page13.row(3),
            "961 NAME0961.ZIP     981 NAME0981.ZIP     1001 NAME1001.ZIP    1021 NAME1021.ZIP");
  EXPECT_EQ(page13.row(21),
            "979 NAME0979.ZIP     999 NAME0999.ZIP     1019 NAME1019.ZIP    1039 NAME1039.ZIP");
  // Name 1040 starts its number at column 64 and its name at 69, so the name ends exactly at
  // column 80.
  EXPECT_EQ(page13.row(22),
            "980 NAME0980.ZIP     1000 NAME1000.ZIP    1020 NAME1020.ZIP    1040 NAME1040.ZIP");
  EXPECT_EQ(page13.row(23), "");
  // 31 + 15 + 34 characters end the count text at column 80.
  EXPECT_EQ(page13.row(24), "(M)ain Menu, or any other key: " + std::string(15, ' ') +
                                "1050 records sorted alphabetically");

  EXPECT_EQ(out.row(3), "1041 NAME1041.ZIP");
  EXPECT_EQ(out.row(12), "1050 NAME1050.ZIP");
  EXPECT_TRUE(RowsEmpty(out.screen, 13, 23));
  EXPECT_EQ(out.row(24), "End of alphabetical list.  Hit any key:");
}

// Five-digit numbers keep a blank before their names, and a name that would run
// past column 80 in the fourth column is cut there instead of wrapping.
TEST(DataDisplayPages, FiveDigitNumbersKeepABlankAndTheFourthColumnIsCutAtEighty) {
  const std::vector<std::string> names = test::NumberedNames("F", 10001, 7, "ZIP");
  Scenario s;
  s.file("SETUP.FLG", SetupWith("DISABLED", "20000"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, names));
  // 125 breaks of 80 names pass 10,000 names, so the last page holds name 10001 alone.
  Outcome out = s.keys("2" + std::string(125, ' ')).run();
  ASSERT_EQ(out.frames.size(), 126u) << out.text();
  const Screen& page125 = out.frames[125].screen;
  EXPECT_EQ(page125.row(21),
            "9939 F0009939.ZIP    9959 F0009959.ZIP    9979 F0009979.ZIP    9999 F0009999.ZIP");
  // Number 10000 starts at column 64 and its name at 70, keeping a blank. Only 11 characters fit
  // before column 80, so the name is cut.
  EXPECT_EQ(page125.row(22),
            "9940 F0009940.ZIP    9960 F0009960.ZIP    9980 F0009980.ZIP    10000 F0010000.ZI");
  EXPECT_EQ(page125.row(23), "");
  EXPECT_EQ(page125.row(24), "(M)ain Menu, or any other key: " + std::string(14, ' ') +
                                 "10001 records sorted alphabetically");
  EXPECT_EQ(out.row(3), "10001 F0010001.ZIP");
}

TEST(DataDisplayPrompts, MAtAPageBreakReturnsToTheMenu) {
  for (std::string key : {"m", "M"}) {
    Scenario s;
    s.file("SETUP.FLG", SetupWith("ENABLED"))
        .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(200)));
    // At the first page break, m or M returns to the menu at once. That leaves three frames: the
    // menu, the question and the break.
    Outcome out = s.keys("2y" + key).run();
    EXPECT_EQ(out.row(1).substr(0, kMainMenuTitle.size()), kMainMenuTitle) << key;
    EXPECT_EQ(out.frames.size(), 3u) << key;
  }
}

TEST(DataDisplayPrompts, EAtTheFirstPageBreakSwitchesToTheExtensionList) {
  for (std::string key : {"e", "E"}) {
    Scenario s;
    s.file("SETUP.FLG", SetupWith("ENABLED"))
        .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(200)))
        .file("EXTEN.FLG", DataFile(kExtenStamp, ExtensionNames(81)));
    // At the page break the key switches to EXTEN.FLG. That list's prompt has no E choice: 31 + 19
    // + 30 characters end the count at column 80.
    Outcome out = s.keys("2y" + key).run();
    EXPECT_EQ(out.row(1), kExtenHeader) << key;
    EXPECT_EQ(out.row(3),
              "1   EXT00001.ARC     21  EXT00021.ARC     41  EXT00041.ARC     61  EXT00061.ARC");
    // The extension list offers no switch: E there is just another key.
    EXPECT_EQ(out.row(24), "(M)ain Menu, or any other key: " + std::string(19, ' ') +
                               "81 records sorted by extension");
    // The extra "e" at the extension list's break only pages on, showing name 81.
    Outcome next = s.keys("2y" + key + "e").run();
    EXPECT_EQ(next.row(1), kExtenHeader);
    EXPECT_EQ(next.row(3), "81  EXT00081.ARC");
    EXPECT_EQ(next.row(24), "End of extension list.  Hit any key:");
  }
}

TEST(DataDisplayPrompts, EAtTheSecondPageBreakOfTheAlphabeticalListStillSwitches) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(200)))
      .file("EXTEN.FLG", DataFile(kExtenStamp, ExtensionNames(5)));
  // The blank passes the first break and E at the second still switches, giving four frames: the
  // menu, the question and two breaks.
  Outcome out = s.keys("2y E").run();
  ASSERT_EQ(out.frames.size(), 4u);
  EXPECT_EQ(out.frames[3].screen.row(3),
            "81  NAME0081.ZIP     101 NAME0101.ZIP     121 NAME0121.ZIP     141 NAME0141.ZIP");
  EXPECT_EQ(out.row(1), kExtenHeader);
  EXPECT_EQ(out.row(7), "5   EXT00005.ARC");
}

TEST(DataDisplayPrompts, AnyKeyButMAtTheAlphabeticalEndShowsTheExtensionList) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(2)))
      .file("EXTEN.FLG", DataFile(kExtenStamp, ExtensionNames(2)));
  // Any key but m at the alphabetical end moves to the extension list. A key at that list's end
  // returns to the menu, and m at the alphabetical end returns at once.
  Outcome out = s.keys("2yz").run();
  EXPECT_EQ(out.row(1), kExtenHeader);
  EXPECT_EQ(out.row(4), "2   EXT00002.ARC");
  EXPECT_EQ(out.row(24), "End of extension list.  Hit any key:");

  Outcome leave = s.keys("2yzq").run();
  EXPECT_EQ(leave.row(1).substr(0, kMainMenuTitle.size()), kMainMenuTitle);

  Outcome menu = s.keys("2ym").run();
  EXPECT_EQ(menu.row(1).substr(0, kMainMenuTitle.size()), kMainMenuTitle);
  EXPECT_EQ(menu.frames.size(), 3u);
}

TEST(DataDisplayPrompts, WithoutTheExtensionListEIsJustAnotherKey) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("DISABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(81)));
  // With the extension list disabled, e at the break just shows the next page.
  Outcome out = s.keys("2e").run();
  EXPECT_EQ(out.row(3), "81  NAME0081.ZIP");
  EXPECT_EQ(out.row(24), "End of alphabetical list.  Hit any key:");
}

TEST(DataDisplayFailures, MissingExtensionFileIsReportedAsNotFound) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(2)));
  // Answering yes to the extension question with no EXTEN.FLG puts the not-found message in the
  // output.
  Outcome out = s.keys("2ny").run();
  EXPECT_NE(out.text().find("ERROR: File not found."), std::string::npos) << out.text();
}

// The capacity is checked only when a list is loaded for the menu; a re-read
// of a longer list stops at the first name beyond the room, with code 9.
TEST(DataDisplayFailures, ReReadingAListLongerThanTheCapacityIsFatalWithCode9) {
  for (std::string keys : {"2ny", "2yx"}) {
    Scenario s;
    s.file("SETUP.FLG", SetupWith("ENABLED", "10"))
        .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(5)))
        .file("EXTEN.FLG", DataFile(kExtenStamp, ExtensionNames(11)));
    // With room for 10, five alphabetical names load, but the 11 extension names read for display
    // end the program with status 1 and code 9. The failure is the same whether that list is
    // reached from the question or from the alphabetical end.
    Outcome out = s.keys(keys).run();
    EXPECT_EQ(out.status, 1) << keys;
    EXPECT_NE(out.text().find("Error code = 9\n"), std::string::npos) << out.text();
  }
}

TEST(DataDisplayFailures, ReReadingAListOfExactlyTheCapacityShowsIt) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("ENABLED", "10"))
      .file("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(5)))
      .file("EXTEN.FLG", DataFile(kExtenStamp, ExtensionNames(10)));
  // Exactly 10 names fit: the tenth stands on row 12.
  Outcome out = s.keys("2ny").run();
  EXPECT_EQ(out.row(12), "10  EXT00010.ARC");
}

// After an update run the display continues on the run's screen and reads
// the lists from disk, whatever the run left in memory.
class DataDisplayAfterARun : public ::testing::Test {
 protected:
  // frames holds the waits seen before each key. returned is set only when DataDisplay comes back
  // rather than stopping at a wait with no key left.
  struct Run {
    std::vector<Frame> frames;  // one per key consumed
    Screen last;                // at the last wait, or as DataDisplay returned
    bool returned = false;
  };

  // Runs DataDisplay on the step's screen after printing a run's output. ScriptExhausted is caught
  // and means the display stopped at a wait.
  Run display(bool sortByExtension, const std::string& keys) {
    step_.keys(keys);
    step_.settings.sortByExtension = sortByExtension;
    // The leftover name and zero stamp would show on screen if the display used the records
    // instead of the file on disk.
    step_.records.names = {"LEFTOVER.TXT"};
    step_.records.stamp = {0, 0};
    step_.console.printText("Sorting 3 records on disk plus 1 new entry alphabetically");
    // The output line ends on row 1 and this empty line leaves row 2 empty. The question then
    // lands on row 4, with rows 2 and 3 empty.
    step_.console.printText("");
    Run run;
    try {
      DataDisplay(
          step_.services(), step_.settings, step_.records,
          {.firstQuestion = FirstQuestion::BelowOutput, .alphabeticalListInRecords = false});
      run.returned = true;
    } catch (const ScriptExhausted&) {
    }
    // The waits come from the step and the final screen from the console, because the last wait is
    // not among the frames.
    run.frames = step_.waits;
    run.last = step_.console.screen();
    return run;
  }

  test::StepOnScreen step_;
};

TEST_F(DataDisplayAfterARun, AsksBelowTheRunsOutputAfterOneEmptyLine) {
  step_.writeFile("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)));
  // With no keys the display stops at the first question, so DataDisplay never returns.
  Run run = display(true, "");
  EXPECT_FALSE(run.returned);
  const Screen& screen = run.last;
  EXPECT_EQ(screen.row(1), "Sorting 3 records on disk plus 1 new entry alphabetically");
  EXPECT_TRUE(RowsEmpty(screen, 2, 3));
  EXPECT_EQ(screen.row(4), "View the contents of alphabetical list? (Y/n)");
  EXPECT_EQ(screen.cursorColumn(), 47);
}

TEST_F(DataDisplayAfterARun, ShowsTheAlphabeticalListAsOnDisk) {
  step_.writeFile("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)));
  Run run = display(true, "y");
  const Screen& page = run.last;
  EXPECT_EQ(page.row(1), kAlphaHeader);
  EXPECT_EQ(page.row(3), "1   NAME0001.ZIP");
  EXPECT_EQ(page.row(5), "3   NAME0003.ZIP");
  EXPECT_EQ(page.row(24), kAlphaEnd);
}

TEST_F(DataDisplayAfterARun, AsksEvenWithoutTheExtensionListAndNLeaves) {
  step_.writeFile("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)));
  // Unlike the menu path, this path asks even without the extension list. N then returns after a
  // single wait.
  Run run = display(false, "n");
  EXPECT_TRUE(run.returned);
  ASSERT_EQ(run.frames.size(), 1u);
  EXPECT_EQ(run.frames[0].screen.row(4), "View the contents of alphabetical list? (Y/n)");
}

TEST_F(DataDisplayAfterARun, NThenYesShowsTheExtensionList) {
  step_.writeFile("ALPHA.FLG", DataFile(kAlphaStamp, SampleNames(3)))
      .writeFile("EXTEN.FLG", DataFile(kExtenStamp, ExtensionNames(3)));
  // An upper-case N also declines. The extension question comes three rows below, on row 7, and
  // "y" shows EXTEN.FLG.
  Run run = display(true, "Ny");
  ASSERT_EQ(run.frames.size(), 2u);
  EXPECT_EQ(run.frames[1].screen.row(4), "View the contents of alphabetical list? (Y/n) N");
  EXPECT_EQ(run.frames[1].screen.row(7), "View the contents of extension list? (Y/n)");
  const Screen& page = run.last;
  EXPECT_EQ(page.row(1), kExtenHeader);
  EXPECT_EQ(page.row(3), "1   EXT00001.ARC");
  EXPECT_EQ(page.row(24), "End of extension list.  Hit any key:");
}

}  // namespace
}  // namespace fl
