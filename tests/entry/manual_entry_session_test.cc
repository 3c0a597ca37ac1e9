// Main-menu choice 4 on the virtual screen, from the first screen to the
// review: the count line, the prompts and their slot numbers, the checks of a
// typed line, listings between names, and the limits of the list and of a
// session. Every test that leaves before the hand-over checks that the data
// files are as they were.
#include <gtest/gtest.h>

#include "entry/entry_fixture.h"

namespace fl::test {
namespace {

// The two help lines follow the count line at the start and come back under every directory
// listing, before the prompt for the same slot.
const std::string kHelp1 = "Enter DIR, GIF, ZIP, EXE, ARJ, ARC, DOC, or TXT for a directory,";
const std::string kHelp2 = "or enter your own path and file parameters. Ex., c:\\mysub\\*.zip/w";

// The slot is one past the names already on disk plus those typed this session, so 523 recorded
// names make the first prompt #524, and three typed after 997 take 998 to 1000.
std::string Prompt(long slot) {
  return "Input filename #" + std::to_string(slot) + " (or <Enter> to move on):";
}

// A catalogue of `count` names in both lists, under a capacity of `maximum`.
struct Catalogue {
  // Writes SETUP.FLG with the given capacity and both lists from the same sample names; the
  // default capacity of 1000 leaves room unless a test lowers it.
  explicit Catalogue(Scenario& s, int count, int maximum = 1000) {
    s.file("SETUP.FLG", SetupFile({.maxRecords = std::to_string(maximum)}));
    alpha = DataFile({930415, 93000}, SampleNames(count));
    exten = alpha;  // one extension: the same order
    s.file("ALPHA.FLG", alpha).file("EXTEN.FLG", exten);
  }
  // The check for every test that leaves before the hand-over: both lists byte for byte as written
  // at setup, and no TEMP.FLG.
  void expectUnchanged(const Scenario& s) const {
    EXPECT_EQ(s.readFile("ALPHA.FLG"), alpha);
    EXPECT_EQ(s.readFile("EXTEN.FLG"), exten);
    EXPECT_FALSE(s.hasFile("TEMP.FLG"));
  }
  // The bytes written at setup, kept for expectUnchanged.
  std::string alpha, exten;
};

// With 523 of 1000 recorded the screen shows the count, the help and the prompt for slot 524, and
// waits on row 8.
TEST(ManualEntryStart, CountsTheRecordedNamesAndAsksForTheNextSlot) {
  Scenario s;
  Catalogue files(s, 523);
  Outcome out = s.keys("4").run();
  EXPECT_EQ(out.rows(1, 9), (std::vector<std::string>{
                                " Fetchledger Manual Data Entry",
                                "",
                                "523 filenames have been recorded.  Current limit is 1000.",
                                "",
                                kHelp1,
                                kHelp2,
                                "",
                                Prompt(524),
                                "",
                            }));
  // The title's reverse video spans 31 cells, one past its 30 characters; the count line on row 3
  // has none.
  EXPECT_EQ(out.reverse(1), std::string(31, '#'));
  EXPECT_EQ(out.reverse(3), "");
  EXPECT_EQ(out.cursorRow(), 8);
  // The cursor waits one blank after the prompt, at its length plus two.
  EXPECT_EQ(out.cursorColumn(), static_cast<int>(Prompt(524).size()) + 2);
}

TEST(ManualEntryStart, AFullListHasNoRoomAndWritesNothing) {
  Scenario s;
  Catalogue files(s, 5, 5);
  // With 5 recorded and a limit of 5 no prompt appears at all; the cursor waits at column 13, two
  // past the 11 characters of Hit <Enter>.
  Outcome out = s.keys("4").run();
  EXPECT_EQ(out.rows(1, 11), (std::vector<std::string>{
                                 " Fetchledger Manual Data Entry",
                                 "",
                                 "5 filenames have been recorded.  Current limit is 5.",
                                 "",
                                 "",
                                 "Sorry, you have no more room.  Choose Configuration Setup",
                                 "from main menu to increase your data file limit.",
                                 "",
                                 "",
                                 "Hit <Enter>",
                                 "",
                             }));
  EXPECT_EQ(out.cursorColumn(), 13);
  // Enter on that screen is enough to return to the menu.
  EXPECT_TRUE(AtMainMenu(s.keys("4\r").run()));
  files.expectUnchanged(s);
}

TEST(ManualEntryStart, EnterAtTheFirstPromptGoesBackToTheMenuWithoutAWord) {
  Scenario s;
  Catalogue files(s, 3);
  // Enter on an empty first prompt returns straight to the main menu, without the review.
  Outcome out = s.keys("4\r").run();
  EXPECT_TRUE(AtMainMenu(out)) << out.text();
  // The prompt was the last wait before the menu's.
  ASSERT_FALSE(out.frames.empty());
  // The last wait recorded before the menu shows the prompt for slot 4, one past the 3 recorded
  // names.
  EXPECT_EQ(out.frames.back().screen.row(8), Prompt(4));
  files.expectUnchanged(s);
}

TEST(ManualEntryInput, RefusedLinesAskForTheSameSlotAgain) {
  Scenario s;
  // With an empty catalogue every refused line is asked again as slot 1. Each refusal takes four
  // rows, the echoed line, a blank, the error and a blank, and the error waits for the empty line
  // typed after it; A,B gets Redo from start with no such wait.
  Catalogue files(s, 0);
  // A leading dot, thirteen characters, a comma or a quote that a data file
  // would not give back, a line of two fields; then twelve characters.
  Outcome out =
      s.keys("4" + Typed({".ZIP", "", "ABCDEFGHI.ZIP", "", "\"AB,C\"", "", "AB\"C", "", "A,B"}))
          .run();
  // The last line asked again scrolls the screen up by one row.
  EXPECT_EQ(out.rows(7, 25), (std::vector<std::string>{
                                 Prompt(1) + " .ZIP",
                                 "",
                                 "ERROR: That filename is illegal.  Hit <Enter>:",
                                 "",
                                 Prompt(1) + " ABCDEFGHI.ZIP",
                                 "",
                                 "ERROR: Too many characters in filename.  Hit <Enter>:",
                                 "",
                                 Prompt(1) + " \"AB,C\"",
                                 "",
                                 "ERROR: That filename is illegal.  Hit <Enter>:",
                                 "",
                                 Prompt(1) + " AB\"C",
                                 "",
                                 "ERROR: That filename is illegal.  Hit <Enter>:",
                                 "",
                                 Prompt(1) + " A,B",
                                 "Redo from start",
                                 " (or <Enter> to move on):",
                             }));

  // Blanks kept by quotes at the edge of a name would be lost in the file.
  const std::vector<std::string> lines = {"  \" AB.ZIP\"", "", "abcdefgh.zip", "My File"};
  // Leading blanks and quotes around a name are refused; abcdefgh.zip, twelve characters, passes,
  // one fewer than the refused ABCDEFGHI.ZIP.
  out = s.keys("4" + Typed(lines)).run();
  EXPECT_EQ(out.rows(9, 14), (std::vector<std::string>{
                                 "",
                                 "ERROR: That filename is illegal.  Hit <Enter>:",
                                 "",
                                 Prompt(1) + " abcdefgh.zip",
                                 Prompt(2) + " My File",
                                 Prompt(3),
                             }));
  // Stored in upper case, blanks inside a name kept.
  out = s.keys("4" + Typed(lines) + "\r").run();
  // One more Enter at slot 3 ends the input and opens the review, numbered from 1.
  EXPECT_EQ(out.rows(1, 5),
            (std::vector<std::string>{"You've just input the following filename(s):", "",
                                      "1 ABCDEFGH.ZIP", "2 MY FILE", ""}))
      << out.text();
  // Nothing was confirmed, so neither list was touched.
  files.expectUnchanged(s);
}

TEST(ManualEntryInput, LinesThatOnlyLookLikeListingRequestsAreNames) {
  Scenario s;
  Catalogue files(s, 0);
  // Each of these lines is taken as a name and stored upper-cased; the final empty line opens the
  // review, which lists all seven.
  Outcome out =
      s.keys("4" + Typed({"e:\\x", "*.zip", "zip.gif", "a:", "dirs", "c:/", "gif.", ""})).run();
  EXPECT_EQ(out.rows(3, 10), (std::vector<std::string>{"1 E:\\X", "2 *.ZIP", "3 ZIP.GIF",
                                                       "4 A:", "5 DIRS", "6 C:/", "7 GIF.", ""}))
      << out.text();
}

TEST(ManualEntryInput, AListingBetweenNamesAsksForTheSameSlotBelowIt) {
  Scenario s;
  Catalogue files(s, 0);
  // The six characters written here are the 6 bytes the listing's summary reports.
  s.file("PIC.GIF", "GIF89a");
  // After one.zip takes slot 1, Gif lists the GIF files of the scenario folder on a cleared
  // screen, then the help lines and the prompt for slot 2 again, because a listing records no
  // name.
  Outcome out = s.keys("4" + Typed({"one.zip", "Gif"})).run();
  EXPECT_EQ(out.rows(1, 10), (std::vector<std::string>{
                                 " Fetchledger Manual Data Entry",
                                 " Directory of " + s.folder(),
                                 "",
                                 "PIC.GIF",
                                 "        1 file(s)              6 bytes",
                                 kHelp1,
                                 kHelp2,
                                 "",
                                 Prompt(2),
                                 "",
                             }));
  EXPECT_EQ(out.reverse(1), std::string(31, '#'));

  // Going on after the listing, two.zip takes slot 2 and the review holds only the two names.
  out = s.keys("4" + Typed({"one.zip", "Gif", "two.zip", ""})).run();
  EXPECT_EQ(out.rows(3, 5), (std::vector<std::string>{"1 ONE.ZIP", "2 TWO.ZIP", ""}));
  files.expectUnchanged(s);
}

TEST(ManualEntryInput, ATypedPathIsListedAsDataAndRunsNothing) {
  Scenario s;
  Catalogue files(s, 0);
  // Drive C stands for the scenario folder, so c:\sub reaches the folder created as Sub.
  ScopedEnvironment driveC("FETCHLEDGER_DRIVE_C", s.folder());
  s.file("Sub/ONE.ZIP", "1");
  // Text after the path is no redirection or second command: the directory
  // command takes it as part of the pattern, which names no file.
  Outcome out = s.keys("4" + Typed({"c:\\sub\\*.zip > alpha.flg & del exten.flg"})).run();
  // The tail after *.zip stays in the pattern, so the listing of C:\SUB finds no file and the
  // prompt for slot 1 comes back on row 8.
  EXPECT_EQ(out.row(2), " Directory of C:\\SUB");
  EXPECT_EQ(out.row(4), "File not found");
  EXPECT_EQ(out.row(8), Prompt(1));

  // The same folder typed in upper case with the /W switch lists ONE.ZIP.
  out = s.keys("4" + Typed({"C:\\SUB\\*.ZIP/W"})).run();
  EXPECT_EQ(out.row(4), "ONE.ZIP");
  // The lists in the folder that drive C stands for are unchanged, so neither the > nor the del in
  // the first line took effect.
  files.expectUnchanged(s);
}

TEST(ManualEntryLimits, FewSlotsLeftAreWarnedAboutUntilTheListIsFull) {
  Scenario s;
  Catalogue files(s, 997);
  // With 997 of 1000 recorded, a warning precedes each of the last prompts: 1000 - 997 = 3 before
  // slot 998, then 2 and 1; after slot 1000 the capacity message takes the place of the next
  // prompt.
  Outcome out = s.keys("4" + Typed({"a", "b", "c"})).run();
  EXPECT_EQ(out.rows(7, 21), (std::vector<std::string>{
                                 "",
                                 "",
                                 "WARNING: You have room for only 3 more filenames!",
                                 Prompt(998) + " a",
                                 "",
                                 "WARNING: You have room for only 2 more filenames!",
                                 Prompt(999) + " b",
                                 "",
                                 "WARNING: You have room for only 1 more filenames!",
                                 Prompt(1000) + " c",
                                 "",
                                 "The maximum file capacity of 1000 has been reached.",
                                 "Hit <Enter> to continue:",
                                 "",
                                 "",
                             }));

  // The review follows; More meets the same limit again.
  out = s.keys("4" + Typed({"a", "b", "c", ""}) + "m").run();
  // Enter passes the capacity message, the review lists A, B and C under slots 998 to 1000, and M
  // for more entries meets the same message with no new prompt.
  EXPECT_EQ(out.rows(1, 13), (std::vector<std::string>{
                                 "You've just input the following filename(s):",
                                 "",
                                 "998 A",
                                 "999 B",
                                 "1000 C",
                                 "",
                                 "Is everything correct? (Y/n)",
                                 "or (M)ore entries, (R)elist, or (A)bort: M",
                                 "",
                                 "",
                                 "The maximum file capacity of 1000 has been reached.",
                                 "Hit <Enter> to continue:",
                                 "",
                             }));
  files.expectUnchanged(s);
}

TEST(ManualEntryLimits, ASessionTakesAHundredAndFiftyNames) {
  Scenario s;
  // A capacity of 5000 keeps the list limit out of the way, so only the session limit of 150 names
  // applies.
  Catalogue files(s, 0, 5000);
  const std::vector<std::string> names = TypedNames(150);
  std::string first144 = Typed(std::vector<std::string>(names.begin(), names.begin() + 144));
  Outcome out = s.keys("4" + first144).run();
  // After 144 names the prompts have scrolled down to the bottom row, and slot 145 is asked with
  // no warning above it.
  EXPECT_EQ(out.rows(23, 25), (std::vector<std::string>{Prompt(143) + " N143.ZIP",
                                                        Prompt(144) + " N144.ZIP", Prompt(145)}));

  out = s.keys("4" + Typed(std::vector<std::string>(names.begin(), names.begin() + 149))).run();
  // Warnings start once five names remain for the session: after 145 typed, 150 - 145 = 5 appears
  // before slot 146, down to 1 before slot 150.
  auto warning = [](int left) {
    return "WARNING: You may add only " + std::to_string(left) +
           " more filenames for this session!";
  };
  EXPECT_EQ(out.rows(9, 25), (std::vector<std::string>{
                                 Prompt(144) + " N144.ZIP",
                                 Prompt(145) + " N145.ZIP",
                                 "",
                                 warning(5),
                                 Prompt(146) + " N146.ZIP",
                                 "",
                                 warning(4),
                                 Prompt(147) + " N147.ZIP",
                                 "",
                                 warning(3),
                                 Prompt(148) + " N148.ZIP",
                                 "",
                                 warning(2),
                                 Prompt(149) + " N149.ZIP",
                                 "",
                                 warning(1),
                                 Prompt(150),
                             }));

  const std::string limit = "The maximum input capacity of 150 has been reached.";
  out = s.keys("4" + Typed(names)).run();
  // The 150th name ends the input with the session-limit message and advice to save, then waits
  // for Enter.
  EXPECT_EQ(out.rows(18, 25), (std::vector<std::string>{
                                  Prompt(150) + " N150.ZIP",
                                  "",
                                  limit,
                                  "",
                                  "Save the data you've entered,",
                                  "and run the program again if you need to add more.",
                                  "",
                                  "Hit <Enter> to continue:",
                              }));

  // The review (seven pauses), then More: the limit again.
  out = s.keys("4" + Typed(names) + "\r" + std::string(7, '\r') + "m").run();
  // Enter after the limit message and seven more pauses run through the review, whose last page
  // shows entry 150 on row 12; M then meets the session limit again.
  EXPECT_EQ(out.row(12), "150 N150.ZIP");
  EXPECT_EQ(out.rows(15, 19), (std::vector<std::string>{
                                  "or (M)ore entries, (R)elist, or (A)bort: M",
                                  "",
                                  "",
                                  limit,
                                  "",
                              }));
  // None of these runs confirmed the names, so both lists stay as written.
  files.expectUnchanged(s);
}

}  // namespace
}  // namespace fl::test
