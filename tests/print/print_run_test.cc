// The print run as the user meets it: from main-menu choice 6 through the
// three questions to the report file, its back-up and the printer. The screens
// are read at each key wait; the end of a run, which the main menu clears at
// once, is read by calling PrintRun directly.
#include "print/print_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl {
namespace {

using test::DataFile;
using test::Outcome;
using test::Scenario;
using test::ScopedEnvironment;
using test::SetupFile;
using test::StepOnScreen;
using test::TempFolder;

// The stamp written into every data file here; no assertion reads it back.
const LastEntryStamp kStamp{931210, 134510};
const std::vector<std::string> kAlphaNames = {"A.ZIP", "B.ARC", "C.TXT"};
// The extension list holds the same names in another order, so the first record line tells which
// list was printed: "1 A.ZIP" for the alphabetical one, "1 B.ARC" for the extension one.
const std::vector<std::string> kExtenNames = {"B.ARC", "C.TXT", "A.ZIP"};
const std::string kMenuPrompt = std::string(32, ' ') + "Enter choice:";
// The copy messages, indented eight spaces, as the back-up copy and the printer copy show them.
const std::string kOneCopied = "        1 file(s) copied";
const std::string kNoneCopied = "        0 file(s) copied";
// CRLF-terminated, so the file can be compared byte for byte after a refusal or a failed write.
const std::string kPreviousReport = "previous report\r\n";

// Rows 1 to 8 at the list question. The last row is 26 characters long, so the cursor waits at
// column 27. The reverse bar on row 1 is one wider than the 25-character title, which makes 26.
const std::vector<std::string> kListQuestion = {
    " Fetchledger Data Printer",
    "",
    "",
    "Print which list?",
    "1. Alphabetical list",
    "2. Extension list",
    "",
    "Enter choice (Default = 1)",
};

// A folder with both lists, so that either can be printed.
void WithBothLists(Scenario& s) {
  s.file("ALPHA.FLG", DataFile(kStamp, kAlphaNames))
      .file("EXTEN.FLG", DataFile(kStamp, kExtenNames));
}

// The report's record lines start on its fourth line (no top margin).
std::string RecordLine(const std::string& report, int index) {
  // Each find moves past one CRLF. For index 0 the loop skips three lines and returns the fourth,
  // which is the first record. The report must hold at least 4 + index lines.
  std::size_t at = 0;
  for (int line = 0; line < 3 + index; ++line) at = report.find("\r\n", at) + 2;
  return report.substr(at, report.find("\r\n", at) - at);
}

TEST(PrintQuestions, TheListQuestionOnATitledScreen) {
  Scenario s;
  WithBothLists(s);
  // The keys end at the list question, so the outcome shows that screen while it waits.
  Outcome out = s.keys("6").run();
  EXPECT_EQ(out.rows(1, 8), kListQuestion);
  EXPECT_EQ(out.reverse(1), std::string(26, '#'));
  EXPECT_EQ(out.reverse(4), "");
  EXPECT_EQ(out.cursorRow(), 8);
  EXPECT_EQ(out.cursorColumn(), 27);
}

TEST(PrintQuestions, KeysWithoutADigitValueChooseTheAlphabeticalList) {
  for (std::string key : {"1", "\r", "0", "x", " "}) {
    Scenario s;
    WithBothLists(s);
    // The trailing "2" answers the destination question, which brings up the output line. If the
    // key had picked the extension list, that line would name EXTENPRN.FLG.
    Outcome out = s.keys("6" + key + "2").run();
    EXPECT_EQ(out.row(8), "Enter choice (Default = 1) 1") << "key " << int(key[0]);
    // Row 17 follows from the layout: the answer echoed on row 8, the destination question on rows
    // 11 to 15, then a blank row and the output line.
    EXPECT_EQ(out.row(17), "Output file is ALPHAPRN.FLG in ASCII format.") << "key " << int(key[0]);
  }
}

TEST(PrintQuestions, AnotherDigitAtTheListQuestionBeepsAndStartsAgainOnAClearedScreen) {
  Scenario s;
  WithBothLists(s);
  Outcome out = s.keys("639").run();
  // After "9" the keys run out at the list question's third wait. That wait adds no frame, but it
  // leaves the same screen, as the next lines check.
  ASSERT_EQ(out.frames.size(), 3u);  // the menu, the list question before "3" and "9"
  EXPECT_EQ(out.frames[2].screen, out.frames[1].screen);
  EXPECT_EQ(out.screen, out.frames[1].screen);  // and once more, waiting
  EXPECT_EQ(out.bells, 2);
  // A cleared screen below the question, so a wrong digit leaves no trace of itself.
  EXPECT_EQ(out.rows(9, 24), std::vector<std::string>(16, ""));
}

// The destination and margin questions follow below the list question; after
// a wrong digit they beep and are asked again below, the screen scrolling up
// once the bottom row is reached.
TEST(PrintQuestions, TheLaterQuestionsFollowBelowAndAreAskedAgainAfterAWrongDigit) {
  // The keys, the bells they cause, and the screen rows expected from firstRow down to the row
  // where the cursor waits.
  const struct {
    const char* keys;
    int bells;
    int firstRow;
    std::vector<std::string> rows;
  } cases[] = {
      {"621",
       0,
       8,
       {
           "Enter choice (Default = 1) 2",
           "",
           "",
           "Send output where?",
           "1. Printer (LPT1) and disk",
           "2. Disk only",
           "",
           "Enter choice (Default = 1) 1",
           "",
           "Output file is EXTENPRN.FLG in ASCII format.",
           "",
           "Enter top margin (0-6 lines) or (A)bort:",
       }},
      {"613",
       1,
       15,
       {
           "Enter choice (Default = 1) 3",
           "",
           "",
           "Send output where?",
           "1. Printer (LPT1) and disk",
           "2. Disk only",
           "",
           "Enter choice (Default = 1)",
       }},
      {"6132",
       1,
       21,
       {
           "Enter choice (Default = 1) 2",
           "",
           "Output file is ALPHAPRN.FLG in ASCII format.",
           "",
           "Enter top margin (0-6 lines) or (A)bort:",
       }},
      {"6127",
       1,
       19,
       {
           "Enter top margin (0-6 lines) or (A)bort: 7",
           "",
           "Enter top margin (0-6 lines) or (A)bort:",
       }},
  };
  for (const auto& c : cases) {
    Scenario s;
    WithBothLists(s);
    Outcome out = s.keys(c.keys).run();
    // For "621", twelve rows from row 8 end on row 19.
    const int lastRow = c.firstRow + static_cast<int>(c.rows.size()) - 1;
    EXPECT_EQ(out.rows(c.firstRow, lastRow), c.rows) << c.keys << "\n" << out.text();
    EXPECT_EQ(out.cursorRow(), lastRow) << c.keys;
    // The cursor waits just past the last row's text.
    EXPECT_EQ(out.cursorColumn(), static_cast<int>(c.rows.back().size()) + 1) << c.keys;
    EXPECT_EQ(out.bells, c.bells) << c.keys;
    // Every case stops before a margin is accepted, so no report file may exist yet.
    EXPECT_FALSE(s.hasFile("ALPHAPRN.FLG") || s.hasFile("EXTENPRN.FLG")) << c.keys;
  }
}

TEST(PrintQuestions, AbortAtTheMarginReturnsToTheMenuTouchingNoFile) {
  for (std::string key : {"a", "A"}) {
    Scenario s;
    // With no data file, this test also shows that abort comes before any list is loaded.
    s.file("ALPHAPRN.FLG", kPreviousReport);  // and no data file at all
    Outcome out = s.keys("612" + key).run();
    EXPECT_EQ(out.row(22), kMenuPrompt) << out.text();
    EXPECT_EQ(out.bells, 0);
    EXPECT_EQ(s.readFile("ALPHAPRN.FLG"), kPreviousReport);
    EXPECT_FALSE(s.hasFile("ALPHAPRN.BAK"));
  }
}

TEST(PrintQuestions, TheMarginKeyIsEchoedAsANumber) {
  // PrintRun is called directly, so the screen is read before the main menu could clear it. Even
  // the abort key "a" is echoed as the number 0 before the run returns.
  StepOnScreen s("12a");
  PrintRun(s.services(), s.settings, s.records);
  EXPECT_EQ(s.row(19), "Enter top margin (0-6 lines) or (A)bort: 0");
  EXPECT_EQ(s.cursorRow(), 20);
  EXPECT_EQ(s.keysLeft(), 0u);
}

// Enter at a refusal's prompt leads back to the menu; the previous report is
// neither replaced nor backed up.
void ExpectMenuAndPreviousReportKept(Scenario& s) {
  // List 1, disk only, margin 0, then Enter at the refusal's "Hit <Enter>" prompt.
  Outcome back = s.keys("6120\r").run();
  EXPECT_EQ(back.row(22), kMenuPrompt);
  EXPECT_EQ(s.readFile("ALPHAPRN.FLG"), kPreviousReport);
  EXPECT_FALSE(s.hasFile("ALPHAPRN.BAK"));
}

TEST(PrintRefusals, AnotherVersionsFileIsRefusedWithTheLoadsScreen) {
  Scenario s;
  // The header names another version, so loading the list refuses it.
  s.file("ALPHA.FLG", DataFile(kStamp, kAlphaNames, "Fetchledger v1.9"))
      .file("ALPHAPRN.FLG", kPreviousReport);
  Outcome out = s.keys("6120").run();
  EXPECT_EQ(out.rows(1, 5), (std::vector<std::string>{
                                "The current data file is not compatible with version 2.4.",
                                "Select Configuration Setup from the main menu to",
                                "configure the data file.",
                                "",
                                "Hit <Enter>",
                            }));
  ExpectMenuAndPreviousReportKept(s);
}

TEST(PrintRefusals, AListBeyondTheCapacityIsRefusedInPrintsOwnWords) {
  Scenario s;
  // 1500 records, more than the maximum the default settings allow, as the message on row 7
  // confirms.
  std::vector<std::string> names(1500, "A.ZIP");
  s.file("ALPHA.FLG", DataFile(kStamp, names)).file("ALPHAPRN.FLG", kPreviousReport);
  Outcome out = s.keys("6120").run();
  // The refusal leaves six empty rows above its text and rings one bell.
  EXPECT_EQ(out.rows(1, 6), std::vector<std::string>(6, ""));
  EXPECT_EQ(out.rows(7, 10),
            (std::vector<std::string>{
                "ALPHA.FLG contains 1500 records -- more than your current maximum.",
                "Choose Configuration Setup from the menu to increase your maximum.",
                "",
                "Hit <Enter>",
            }));
  EXPECT_EQ(out.bells, 1);
  ExpectMenuAndPreviousReportKept(s);
}

TEST(PrintRefusals, AListAtTheCapacityIsPrinted) {
  Scenario s;
  // A maximum of 3 against exactly three names: a list at the limit is accepted. Keys "6220"
  // choose the extension list, disk only, margin 0.
  s.file("SETUP.FLG", SetupFile({.maxRecords = "3"}))
      .file("EXTEN.FLG", DataFile(kStamp, kExtenNames));
  s.keys("6220").run();
  EXPECT_EQ(RecordLine(s.readFile("EXTENPRN.FLG"), 0), "1 B.ARC");
}

TEST(PrintRefusals, AMissingExtensionListIsReportedBelowTheQuestions) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile(kStamp, kAlphaNames));
  // There is no EXTEN.FLG, so the error appears only once the file is opened after the questions.
  Outcome out = s.keys("6220").run();
  // The report follows the questions on the same screen.
  const std::string screen = out.text();
  std::size_t question = screen.find("Output file is EXTENPRN.FLG in ASCII format.");
  std::size_t report = screen.find("ERROR: File not found.");
  ASSERT_NE(report, std::string::npos) << screen;
  EXPECT_LT(question, report) << screen;
  // "Hit any key: " is 13 characters long, so the cursor waits at column 14.
  EXPECT_EQ(out.cursorColumn(), 14) << screen;  // behind "Hit any key: "
  EXPECT_FALSE(s.hasFile("EXTENPRN.FLG"));
}

TEST(PrintReport, EachListGoesToItsOwnReportFile) {
  Scenario s;
  WithBothLists(s);
  s.keys("6120").run();
  s.keys("6220").run();
  EXPECT_EQ(RecordLine(s.readFile("ALPHAPRN.FLG"), 0), "1 A.ZIP");
  EXPECT_EQ(RecordLine(s.readFile("EXTENPRN.FLG"), 0), "1 B.ARC");
  // The report ends with a count line that names the list it came from.
  EXPECT_NE(s.readFile("ALPHAPRN.FLG").find("3 files in alphabetical list."), std::string::npos);
  EXPECT_NE(s.readFile("EXTENPRN.FLG").find("3 files in extension list."), std::string::npos);
}

TEST(PrintReport, ASecondRunKeepsThePreviousReportAsTheBackUp) {
  Scenario s;
  WithBothLists(s);
  // At 0:05 the clock reads 12:05 a.m. in the report header. The month is written without a
  // leading zero.
  s.clock({1994, 1, 5, 0, 5, 0}).keys("6220").run();
  const std::string first = s.readFile("EXTENPRN.FLG");
  // On the first run there is nothing to back up.
  EXPECT_FALSE(s.hasFile("EXTENPRN.BAK"));

  s.file("EXTEN.FLG", DataFile(kStamp, {"D.DOC"}));
  s.clock({1994, 1, 6, 13, 5, 0}).keys("6220").run();
  // The second run copies the earlier report aside before writing the new one with D.DOC.
  EXPECT_EQ(s.readFile("EXTENPRN.BAK"), first);
  EXPECT_NE(first.find("created on 1-05-1994 at 12:05 a.m."), std::string::npos);
  EXPECT_NE(s.readFile("EXTENPRN.FLG").find("created on 1-06-1994 at 1:05 p.m."),
            std::string::npos);
  EXPECT_EQ(RecordLine(s.readFile("EXTENPRN.FLG"), 0), "1 D.DOC");
  // Only the report of the list that was printed gets a back-up.
  EXPECT_FALSE(s.hasFile("ALPHAPRN.BAK"));
}

TEST(PrintReport, AFullDiskKeepsThePreviousReportWhole) {
  Scenario s;
  WithBothLists(s);
  s.file("ALPHAPRN.FLG", kPreviousReport);
  // The disk fills after 40 bytes, partway through writing the new report.
  Outcome out = s.diskFullAfter(40).keys("6120").run();
  EXPECT_NE(out.text().find("ERROR: Disk full."), std::string::npos) << out.text();
  EXPECT_EQ(s.readFile("ALPHAPRN.FLG"), kPreviousReport);
}

// The end of a run, before the main menu clears it.
class PrintRunEnd : public testing::Test {
 protected:
  // Only the alphabetical list exists, so every run of this fixture prints that list.
  PrintRunEnd() { step_.writeFile("ALPHA.FLG", DataFile(kStamp, kAlphaNames)); }
  // Runs the print of the alphabetical list with the destination key given
  // (and any keys after it).
  void print(const std::string& destination) {
    // The keys are the list, the destination's first key, margin 0, then any further keys. For
    // example, print("1x") sends "110x", where the "x" answers "Press any key".
    step_.keys("1" + destination.substr(0, 1) + "0" + destination.substr(1));
    PrintRun(step_.services(), step_.settings, step_.records);
    // Every key is consumed, which proves that each prompt scripted here was actually reached.
    EXPECT_EQ(step_.keysLeft(), 0u);
  }
  std::string printed() const { return step_.folder() / "PRINTED"; }

  StepOnScreen step_;
};

TEST_F(PrintRunEnd, TheFirstRunSaysThereWasNoPreviousReportThenWritesTheReport) {
  // The copy of a missing previous report fails with the file name in lower case and reports 0
  // files copied. The report is written anyway.
  print("2");
  EXPECT_EQ(step_.rows(20, 25), (std::vector<std::string>{
                                    "",
                                    "File not found - alphaprn.flg",
                                    kNoneCopied,
                                    "",
                                    "",
                                    "",
                                }));
  EXPECT_EQ(step_.cursorRow(), 25);
  EXPECT_TRUE(step_.hasFile("ALPHAPRN.FLG"));
  EXPECT_FALSE(step_.hasFile("ALPHAPRN.BAK"));
}

TEST_F(PrintRunEnd, ThePrinterIsSentTheReportFileForTheFirstDestinationOnly) {
  // The printer command comes from FETCHLEDGER_PRINTER. Since dd has no if= operand, it reads
  // standard input, so PRINTED holds whatever the run feeds the command.
  ScopedEnvironment printer("FETCHLEDGER_PRINTER", "dd status=none of=" + printed());
  print("2");
  EXPECT_FALSE(step_.hasFile("PRINTED"));

  // The second run has the same list and the same clock, so its back-up and its new report are
  // identical.
  print("1");
  ASSERT_TRUE(step_.hasFile("PRINTED"));
  EXPECT_EQ(step_.readFile("PRINTED"), step_.readFile("ALPHAPRN.FLG"));
  EXPECT_EQ(step_.readFile("ALPHAPRN.BAK"), step_.readFile("ALPHAPRN.FLG"));
  // The back-up copy, two empty lines, the printer copy.
  EXPECT_EQ(step_.rows(20, 24), (std::vector<std::string>{
                                    "",
                                    kOneCopied,
                                    "",
                                    "",
                                    kOneCopied,
                                }));
}

// A printer that cannot print says so and waits for a key, so that the
// message is read before the main menu comes back.
TEST_F(PrintRunEnd, WithoutAPrinterTheRunSaysSoAndEndsNormally) {
  // With no printer variable and an empty PATH, no printer command can be found.
  TempFolder emptyPath;
  ScopedEnvironment noPrinter("FETCHLEDGER_PRINTER", std::nullopt);
  ScopedEnvironment path("PATH", emptyPath.path());
  print("1x");
  EXPECT_EQ(step_.rows(21, 24), (std::vector<std::string>{
                                    "",
                                    "",
                                    "No printer is set up (set FETCHLEDGER_PRINTER).",
                                    "Press any key to continue . . .",
                                }));
  EXPECT_TRUE(step_.hasFile("ALPHAPRN.FLG"));
}

TEST_F(PrintRunEnd, AFailingPrinterCommandCopiesNothingAndTheRunEndsNormally) {
  // false exits with a failure status. The run names the command, reports 0 files copied and still
  // waits for a key.
  ScopedEnvironment printer("FETCHLEDGER_PRINTER", "false");
  print("1x");
  EXPECT_EQ(step_.rows(20, 24), (std::vector<std::string>{
                                    "",
                                    "",
                                    "The printer command false did not print the file.",
                                    kNoneCopied,
                                    "Press any key to continue . . .",
                                }));
  EXPECT_TRUE(step_.hasFile("ALPHAPRN.FLG"));
}

}  // namespace
}  // namespace fl
