// The review of a manual entry session and the fix of an entry, driven from
// the main menu on the virtual screen: the listing and its pauses, the fix
// question and its range, a new text typed over the old one, refusals,
// deletes, and the ways out that write nothing.
#include <gtest/gtest.h>

#include "base/ascii_text.h"
#include "entry/entry_fixture.h"

namespace fl::test {
namespace {

// Shown on the first screen of the listing and again after R; each later screen of the same
// listing carries kHeadingCont instead.
const std::string kHeading = "You've just input the following filename(s):";
const std::string kHeadingCont = "You've just input the following filenames: (cont.)";
// These two rows close the review; the typed choice is echoed after kChoices, as in kChoices + "
// N".
const std::string kCorrect = "Is everything correct? (Y/n)";
const std::string kChoices = "or (M)ore entries, (R)elist, or (A)bort:";

// A session over 523 recorded names: the typed names take 524 onwards.
class Review : public ::testing::Test {
 protected:
  // Both lists start with the same 523 names, so the first typed name is number 524, and
  // expectNothingWritten can compare each file against the one string alpha_.
  void SetUp() override {
    alpha_ = DataFile({930415, 93000}, SampleNames(523));
    s_.file("ALPHA.FLG", alpha_).file("EXTEN.FLG", alpha_);
  }
  // Types the names, ends the input, then presses the keys.
  Outcome after(const std::vector<std::string>& names, const std::string& keys) {
    // "4" picks manual entry at the main menu, and the lone "\r" answers the filename prompt with
    // an empty line to end the input, so the keys reach the review.
    return s_.keys("4" + Typed(names) + "\r" + keys).run();
  }
  // No test here confirms with Y. So both lists must keep their original bytes, and no TEMP.FLG
  // may be left behind.
  void expectNothingWritten() {
    EXPECT_EQ(s_.readFile("ALPHA.FLG"), alpha_);
    EXPECT_EQ(s_.readFile("EXTEN.FLG"), alpha_);
    EXPECT_FALSE(s_.hasFile("TEMP.FLG"));
  }

  Scenario s_;
  std::string alpha_;
};

// Numbers rows from first on: first 524 with {"A.ZIP", "B.ZIP"} gives "524 A.ZIP" and "525 B.ZIP".
std::vector<std::string> Listed(long first, const std::vector<std::string>& names) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < names.size(); ++i) {
    rows.push_back(std::to_string(first + static_cast<long>(i)) + " " + names[i]);
  }
  return rows;
}

// Appends the blocks in the order given, so one expected screen can be built from its heading, its
// names and its footer.
std::vector<std::string> Joined(std::vector<std::vector<std::string>> blocks) {
  std::vector<std::string> rows;
  for (auto& block : blocks) rows.insert(rows.end(), block.begin(), block.end());
  return rows;
}

// A screen holds 25 rows: heading, blank, 20 names, blank, prompt, blank. So the names 524-543 go
// on the first screen, 544-563 on the second, and 564-568 on the last, which ends with the
// question in place of a pause.
TEST_F(Review, FortyFiveNamesPauseAfterTheTwentiethAndTheFortieth) {
  const std::vector<std::string> names = TypedNames(45);
  // Takes names[from, to) numbered from 524 + from, so part(20, 40) starts at "544 N021.ZIP".
  auto part = [&](int from, int to) {
    return Listed(524 + from, std::vector<std::string>(names.begin() + from, names.begin() + to));
  };
  Outcome out = after(names, "");
  EXPECT_EQ(out.rows(1, 25),
            Joined({{kHeading, ""}, part(0, 20), {"", "Hit <Enter> to continue:", ""}}));
  out = after(names, "\r");
  EXPECT_EQ(out.rows(1, 25),
            Joined({{kHeadingCont, ""}, part(20, 40), {"", "Hit <Enter> to continue:", ""}}));
  out = after(names, "\r\r");
  EXPECT_EQ(out.rows(1, 10), Joined({{kHeadingCont, ""}, part(40, 45), {"", kCorrect, kChoices}}));
  EXPECT_EQ(out.cursorRow(), 10);
  // The cursor column counts from 1, so it waits one space after the colon of kChoices.
  EXPECT_EQ(out.cursorColumn(), static_cast<int>(kChoices.size()) + 2);

  // R lists them again from the first screen.
  out = after(names, "\r\rr");
  // R starts over with kHeading and number 524, not with kHeadingCont.
  EXPECT_EQ(out.rows(1, 3), (std::vector<std::string>{kHeading, "", "524 N001.ZIP"}));
  expectNothingWritten();
}

// Exactly 20 names fill rows 3-22, which leaves rows 24 and 25 for the question, so no pause
// prompt comes before it.
TEST_F(Review, TwentyNamesFillTheScreenWithoutAPause) {
  Outcome out = after(TypedNames(20), "");
  EXPECT_EQ(out.row(1), kHeading);
  EXPECT_EQ(out.rows(22, 25), (std::vector<std::string>{"543 N020.ZIP", "", kCorrect, kChoices}));
}

TEST_F(Review, AbortDropsTheNamesAndWritesNothing) {
  Outcome out = after({"a.zip", "b.zip"}, "a");
  EXPECT_TRUE(AtMainMenu(out)) << out.text();
  // With two names the review fills rows 1-7: heading, blank, 524, 525, blank, kCorrect, then
  // kChoices on row 7.
  EXPECT_EQ(out.frames.back().screen.row(7), kChoices);
  expectNothingWritten();
}

// With three names typed the only valid answers are 524-526.
TEST_F(Review, FixQuestionTakesOnlyTheSessionsNumbers) {
  const std::vector<std::string> names = {"a.zip", "b.zip", "c.zip"};
  const std::string question = "Fix which entry? (524-526, or <Enter> for no change)";
  // Below, above, letters, then a number in range.
  Outcome out = after(names, "n" + Typed({"523", "527", "x"}));
  EXPECT_EQ(out.rows(8, 16), (std::vector<std::string>{
                                 kChoices + " N",
                                 "",
                                 question + " 523",
                                 "",
                                 question + " 527",
                                 "",
                                 question + " x",
                                 "Redo from start",
                                 ")",
                             }));
  EXPECT_EQ(out.cursorColumn(), 3);

  // Enter or 0: back to the review as it was.
  for (const char* answer : {"", "0"}) {
    out = after(names, "n" + Typed({answer}));
    EXPECT_EQ(out.rows(1, 6),
              (std::vector<std::string>{kHeading, "", "524 A.ZIP", "525 B.ZIP", "526 C.ZIP", ""}))
        << answer;
    EXPECT_EQ(out.row(8), kChoices);
  }
  expectNothingWritten();
}

// The old entry is shown after its number with the cursor at column 5, on its first character.
// Typing replaces characters in place, so "tr" over "GAME.ZIP" shows "trME.ZIP".
TEST_F(Review, TheNewTextIsTypedOverTheOld) {
  const std::vector<std::string> names = {"a.zip", "game.zip", "c.zip"};
  Outcome out = after(names, "n525\r");
  EXPECT_EQ(out.rows(10, 13), (std::vector<std::string>{
                                  "Fix which entry? (524-526, or <Enter> for no change) 525",
                                  "",
                                  "Enter new data for record #525, or hit <Enter> to delete it.",
                                  "525 GAME.ZIP",
                              }));
  EXPECT_EQ(out.cursorRow(), 13);
  EXPECT_EQ(out.cursorColumn(), 5);

  out = after(names, "n525\rtr");
  EXPECT_EQ(out.row(13), "525 trME.ZIP");

  // A fraction picks the nearest number; the entry is stored in upper case.
  out = after(names, "n524.6\rtr\r");
  EXPECT_EQ(out.rows(1, 6),
            (std::vector<std::string>{kHeading, "", "524 A.ZIP", "525 TR", "526 C.ZIP", ""}));
  expectNothingWritten();
}

// Each refusal waits for Enter and then asks again for the same record 524. The next text is typed
// over what the row showed before, which is why "fghi.zip" remains after "x,y".
TEST_F(Review, AFixRefusesAnIllegalOrTooLongTextAndAsksForTheSameEntry) {
  // One name: no question. Then too long, a comma, and a leading dot, which a
  // fix accepts, as it accepts a listing word.
  Outcome out = after({"a.zip"}, "n" + Typed({"abcdefghi.zip", "", "\"x,y\"", ""}));
  EXPECT_EQ(out.rows(5, 19), (std::vector<std::string>{
                                 kCorrect,
                                 kChoices + " N",
                                 "",
                                 "Enter new data for record #524, or hit <Enter> to delete it.",
                                 "524 abcdefghi.zip",
                                 "ERROR: Filename has too many characters.  Hit <Enter>",
                                 "",
                                 "",
                                 "Enter new data for record #524, or hit <Enter> to delete it.",
                                 "524 \"x,y\"fghi.zip",
                                 "ERROR: That filename is illegal.  Hit <Enter>",
                                 "",
                                 "",
                                 "Enter new data for record #524, or hit <Enter> to delete it.",
                                 "524 x,y",
                             }));
  EXPECT_EQ(out.cursorRow(), 19);
  EXPECT_EQ(out.cursorColumn(), 5);

  // Both texts pass at the fix: ".zip" is accepted here though it is refused at the filename
  // prompt, and "dir" passes as a listing word. Each is stored in upper case.
  for (const char* text : {".zip", "dir"}) {
    out = after({"a.zip"}, "n" + Typed({text}));
    EXPECT_EQ(out.row(3), "524 " + UpperCase(text));
  }
  expectNothingWritten();
}

// Deleting 525 moves C.ZIP down to 525, and the next name after M gets 526, not 527.
TEST_F(Review, DeletingAnEntryClosesTheGap) {
  Outcome out = after({"a.zip", "b.zip", "c.zip"}, "n525\r\r");
  EXPECT_EQ(out.rows(1, 8), (std::vector<std::string>{kHeading, "", "524 A.ZIP", "525 C.ZIP", "",
                                                      kCorrect, kChoices, ""}));
  // The next name typed after More takes the number after them.
  out = after({"a.zip", "b.zip", "c.zip"}, "n525\r\rm");
  EXPECT_EQ(out.rows(7, 9),
            (std::vector<std::string>{kChoices + " M", "",
                                      "Input filename #526 (or <Enter> to move on):"}));
  expectNothingWritten();
}

TEST_F(Review, DeletingTheOnlyEntryLeavesNoDataAndOffersANewSession) {
  const std::string menuOrMore = "(M)ore manual entry, or any other key for Main Menu:";
  // With a single name no fix question is asked. So the "\r" after N is the new data, and empty
  // data deletes 524.
  Outcome out = after({"a.zip"}, "n\r");
  EXPECT_EQ(out.rows(8, 14), (std::vector<std::string>{
                                 "Enter new data for record #524, or hit <Enter> to delete it.",
                                 "524 A.ZIP",  // Enter alone types nothing over it
                                 "",
                                 "You've input a net total of no data.",
                                 "",
                                 menuOrMore,
                                 "",
                             }));
  out = after({"a.zip"}, "n\rm");
  // M starts a new session from the count still on disk, 523, so the next name is again #524.
  EXPECT_EQ(out.rows(1, 8),
            (std::vector<std::string>{
                " Fetchledger Manual Data Entry",
                "",
                "523 filenames have been recorded.  Current limit is 1000.",
                "",
                "Enter DIR, GIF, ZIP, EXE, ARJ, ARC, DOC, or TXT for a directory,",
                "or enter your own path and file parameters. Ex., c:\\mysub\\*.zip/w",
                "",
                "Input filename #524 (or <Enter> to move on):",
            }));
  out = after({"a.zip"}, "n\rq");
  EXPECT_TRUE(AtMainMenu(out));
  EXPECT_EQ(out.frames.back().screen.row(13), menuOrMore);
  expectNothingWritten();
}

}  // namespace
}  // namespace fl::test
