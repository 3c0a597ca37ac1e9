// The end of a manual entry on the virtual screen: the confirmed names go
// through both merges (through TEMP.FLG into the extension list), and the
// files, their stamps and the closing messages are read back for each ending.
#include <gtest/gtest.h>

#include "entry/entry_fixture.h"

namespace fl::test {
namespace {

// The two lists start with different stamps, so the byte comparisons after each merge show that
// every list kept its own stamp and took neither the other's nor a new one.
const LastEntryStamp kAlphaStamp{930415, 93000};
const LastEntryStamp kExtenStamp{930410, 120000};  // behind: each list keeps its own
// The review's last prompt with the confirming Y echoed; FromAnswer starts at the row holding this
// text, so what the hand-over prints is compared from there down.
const std::string kChoicesY = "or (M)ore entries, (R)elist, or (A)bort: Y";
// The closing line of a successful hand-over; the cursor is expected at its length plus two,
// column 39 for these 37 characters.
const std::string kCompleted = "Manual entry completed.  Hit any key:";

// Types the names, ends the input and confirms them at the review.
std::string Confirmed(const std::vector<std::string>& names) { return "4" + Typed(names) + "\ry"; }

// The rows from the review's answer down to the last one written.
std::vector<std::string> FromAnswer(const Outcome& out) {
  // Scans down from row 1 for the answer line; if no row holds it, first stops at 25 and the
  // result is row 25 alone, so the comparison fails showing whatever is there.
  int first = 1;
  while (first < 25 && out.row(first) != kChoicesY) ++first;
  // Trims trailing empty rows but never above first, so with the answer on row 14 and text down to
  // row 24 the result holds 11 rows, blank rows between texts included.
  int last = 25;
  while (last > first && out.row(last).empty()) --last;
  return out.rows(first, last);
}

// Typed names are stored in upper case and merged into each list in its own order: alphabetically
// A.ARC, A.ZIP, B.ZIP, C.GIF, and by extension ARC, GIF, ZIP.
TEST(HandOver, TypedNamesReachBothListsWithTheStampsTheyHad) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile(kAlphaStamp, {"A.ARC", "B.ZIP"}));
  s.file("EXTEN.FLG", DataFile(kExtenStamp, {"A.ARC", "B.ZIP"}));
  Outcome out = s.keys(Confirmed({"c.gif", "a.zip"})).run();
  // In every sorting line expected in this file, the dots after the message number two per new
  // entry: four for two names, two for one.
  EXPECT_EQ(FromAnswer(out), (std::vector<std::string>{
                                 kChoicesY,
                                 "",
                                 "Sorting 2 records on disk plus 2 new entries alphabetically....",
                                 "",
                                 "",
                                 "Reading EXTEN.FLG",
                                 "Sorting 2 records on disk plus 2 new entries by extension....",
                                 "",
                                 "",
                                 "",
                                 kCompleted,
                             }));
  EXPECT_EQ(out.cursorColumn(), static_cast<int>(kCompleted.size()) + 2);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kAlphaStamp, {"A.ARC", "A.ZIP", "B.ZIP", "C.GIF"}));
  EXPECT_EQ(s.readFile("EXTEN.FLG"), DataFile(kExtenStamp, {"A.ARC", "C.GIF", "A.ZIP", "B.ZIP"}));
  // Once both passes have finished, TEMP.FLG is gone.
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));

  // Any key goes back to the menu, without the display.
  s.file("ALPHA.FLG", DataFile(kAlphaStamp, {}));
  // A second run on the same scenario, with ALPHA.FLG emptied so that C.GIF is new to it again;
  // any key, here x, after the hand-over brings back the menu.
  EXPECT_TRUE(AtMainMenu(s.keys(Confirmed({"c.gif"}) + "x").run()));
}

TEST(HandOver, WithoutTheExtensionListOnlyTheAlphabeticalListIsWritten) {
  Scenario s;
  // With the extension sort disabled, no Reading EXTEN.FLG line is printed, EXTEN.FLG is never
  // created and no TEMP.FLG is left behind.
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", DataFile(kAlphaStamp, {"B.ZIP"}));
  Outcome out = s.keys(Confirmed({"a.zip"})).run();
  EXPECT_EQ(FromAnswer(out), (std::vector<std::string>{
                                 kChoicesY,
                                 "",
                                 "Sorting 1 records on disk plus 1 new entry alphabetically..",
                                 "",
                                 "",
                                 "",
                                 kCompleted,
                             }));
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kAlphaStamp, {"A.ZIP", "B.ZIP"}));
  EXPECT_FALSE(s.hasFile("EXTEN.FLG"));
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));
}

// a.zip is already in both lists once upper-cased, so each pass reports it with DuplicateRow and
// neither file changes; the two settings differ only in how the run ends.
TEST(HandOver, EveryTypedNameRecordedAlreadyWritesNeitherList) {
  struct Case {
    const char* sortByExtension;
    std::vector<std::string> ending;
  } cases[] = {
      {"ENABLED",
       {"Reading EXTEN.FLG", "Sorting 2 records on disk plus 1 new entry by extension..", "",
        DuplicateRow("A.ZIP", 0), "", "No new filenames were encountered.  Hit any key:"}},
      {"DISABLED", {"", "There are no new entries.  Hit <Enter>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sortByExtension);
    Scenario s;
    s.file("SETUP.FLG", SetupFile({.sortByExtension = c.sortByExtension}));
    const std::string alpha = DataFile(kAlphaStamp, {"A.ZIP", "B.ARC"});
    const std::string exten = DataFile(kExtenStamp, {"B.ARC", "A.ZIP"});
    s.file("ALPHA.FLG", alpha).file("EXTEN.FLG", exten);
    Outcome out = s.keys(Confirmed({"a.zip"})).run();
    std::vector<std::string> expected = {
        kChoicesY,
        "",
        "Sorting 2 records on disk plus 1 new entry alphabetically..",
        "",
        DuplicateRow("A.ZIP", 0),
        ""};
    // The rows of the alphabetical pass are the same for both settings; each case appends its own
    // ending.
    expected.insert(expected.end(), c.ending.begin(), c.ending.end());
    EXPECT_EQ(FromAnswer(out), expected);
    EXPECT_EQ(s.readFile("ALPHA.FLG"), alpha);
    EXPECT_EQ(s.readFile("EXTEN.FLG"), exten);
    EXPECT_FALSE(s.hasFile("TEMP.FLG"));
    // Enter serves both endings, the one asking for any key and the one asking for Enter, and
    // returns to the menu.
    EXPECT_TRUE(AtMainMenu(s.keys(Confirmed({"a.zip"}) + "\r").run()));
  }
}

// Each list holds A.ZIP twice; the merge writes it once, and C.ZIP still counts as new, so the run
// ends with the completion message rather than the no-new-names one.
TEST(HandOver, DuplicatesAlreadyOnDiskDoNotHideATypedName) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile(kAlphaStamp, {"A.ZIP", "A.ZIP", "B.ZIP"}));
  s.file("EXTEN.FLG", DataFile(kExtenStamp, {"A.ZIP", "A.ZIP", "B.ZIP"}));
  Outcome out = s.keys(Confirmed({"c.zip"})).run();
  // out.text() prints the whole screen when the row at the cursor differs.
  EXPECT_EQ(out.row(out.cursorRow()), kCompleted) << out.text();
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kAlphaStamp, {"A.ZIP", "B.ZIP", "C.ZIP"}));
  EXPECT_EQ(s.readFile("EXTEN.FLG"), DataFile(kExtenStamp, {"A.ZIP", "B.ZIP", "C.ZIP"}));
}

// TEMP.FLG carries the typed names, in the order typed, from the alphabetical
// pass to the extension pass; a failure between the two leaves it in place.
TEST(HandOver, TheTypedNamesWaitInTempFlgInTheOrderTyped) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile(kAlphaStamp, {"B.ZIP"}));  // and no EXTEN.FLG
  // Without EXTEN.FLG the extension pass stops with the error after the alphabetical pass has
  // already written ALPHA.FLG.
  Outcome out = s.recordEveryRow().keys(Confirmed({"z.zip", "c.gif", "a.arc"})).run();
  EXPECT_TRUE(out.everShown("ERROR: File not found.")) << out.text();
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kAlphaStamp, {"A.ARC", "B.ZIP", "C.GIF", "Z.ZIP"}));
  // TEMP.FLG holds only the names, upper-cased, one per CRLF line, in typed order Z, C, A, with
  // none of the header lines a data file has.
  EXPECT_EQ(s.readFile("TEMP.FLG"), Crlf({"Z.ZIP", "C.GIF", "A.ARC"}));
}

// With a capacity of 5, ALPHA.FLG takes 3 + 2 = 5 names and is written, while EXTEN.FLG would need
// 5 + 2 = 7 and stays as it was; unlike the run without EXTEN.FLG, TEMP.FLG is removed here.
TEST(HandOver, NamesThatDoNotFitTheExtensionListStopAtTheCapacityScreen) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.maxRecords = "5"}));
  // The extension list holds more than the alphabetical one: the typed names
  // fit in the one but not in the other.
  s.file("ALPHA.FLG", DataFile(kAlphaStamp, {"A.ZIP", "B.ZIP", "C.ZIP"}));
  const std::string exten = DataFile(kExtenStamp, {"A.ZIP", "B.ZIP", "C.ZIP", "D.ZIP", "E.ZIP"});
  s.file("EXTEN.FLG", exten);
  Outcome out = s.keys(Confirmed({"x.zip", "y.zip"})).run();
  EXPECT_EQ(out.rows(1, 6), (std::vector<std::string>{
                                "The data file capacity of 5 has been exceeded.",
                                "Choose Configuration Setup from the main menu to",
                                "allow for more records.",
                                "",
                                "Hit <Enter>",
                                "",
                            }));
  EXPECT_EQ(s.readFile("ALPHA.FLG"),
            DataFile(kAlphaStamp, {"A.ZIP", "B.ZIP", "C.ZIP", "X.ZIP", "Y.ZIP"}));
  EXPECT_EQ(s.readFile("EXTEN.FLG"), exten);
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));
  // Enter on the capacity screen returns to the menu.
  EXPECT_TRUE(AtMainMenu(s.keys(Confirmed({"x.zip", "y.zip"}) + "\r").run()));
}

TEST(HandOver, BothListsAreBackedUpUnderTheNamesGiven) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.backupBeforeUpdate = "YES"}));
  const std::string alpha = DataFile(kAlphaStamp, {"B.ZIP"});
  const std::string exten = DataFile(kExtenStamp, {"B.ZIP"});
  s.file("ALPHA.FLG", alpha).file("EXTEN.FLG", exten);
  // After confirming, an empty answer backs ALPHA.FLG up as ALPHA.BAK and OLDEXT.BAK is typed as
  // the extension list's backup name; each backup holds its list as it was before the merge.
  Outcome out = s.keys(Confirmed({"a.zip"}) + Typed({"", "OLDEXT.BAK"})).run();
  EXPECT_EQ(out.row(out.cursorRow()), kCompleted) << out.text();
  EXPECT_EQ(s.readFile("ALPHA.BAK"), alpha);
  EXPECT_EQ(s.readFile("OLDEXT.BAK"), exten);
  // Only the names of the new EXTEN.FLG are compared, not its header lines.
  EXPECT_EQ(NamesIn(s.readFile("EXTEN.FLG")), (std::vector<std::string>{"A.ZIP", "B.ZIP"}));
}

TEST(HandOver, AFullDiskLeavesBothListsAsTheyWere) {
  Scenario s;
  const std::string alpha = DataFile(kAlphaStamp, SampleNames(50));
  s.file("ALPHA.FLG", alpha).file("EXTEN.FLG", alpha);
  // Both lists start from the same 50 sample names; the disk fills while ALPHA.FLG is written, and
  // each file must still match its starting bytes.
  s.diskFullAfter(100);  // TEMP.FLG fits, ALPHA.FLG does not
  Outcome out = s.keys(Confirmed({"a.zip", "b.zip"})).run();
  std::vector<std::string> rows = FromAnswer(out);
  // Asserted first so the slice below never starts past the end; the slice skips the answer, a
  // blank and the sorting line, whose text carries the sample count.
  ASSERT_EQ(rows.size(), 11u) << out.text();
  EXPECT_EQ(
      std::vector<std::string>(rows.begin() + 3, rows.end()),
      (std::vector<std::string>{"", "", "", "ERROR: Disk full.", "", "", "", "Hit any key:"}));
  EXPECT_EQ(s.readFile("ALPHA.FLG"), alpha);
  EXPECT_EQ(s.readFile("EXTEN.FLG"), alpha);
}

}  // namespace
}  // namespace fl::test
