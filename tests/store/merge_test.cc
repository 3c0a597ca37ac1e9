// The merges on the virtual screen. Each test puts a loaded list and its new
// names into a pass, calls AlphaMerge or ExtenMerge as the update run or the
// manual entry does, and reads back the rows, the bells and the files written.
#include "store/merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

const LastEntryStamp kLoaded{930401, 90500};
const LastEntryStamp kNewer{930415, 101010};

// Builds the run of progress dots a merge prints on its rows, so an expected row reads as the
// message plus a count, e.g. Dots(3) is three periods.
std::string Dots(int count) { return std::string(static_cast<std::size_t>(count), '.'); }

// The merges as their callers run them: the alphabetical one after its
// "Sorting" line; the extension one written even when nothing is new (as an
// update's is) or not (as a manual entry's).
MergeResult Alpha(StepOnScreen& s, MergeSession& session, long k, bool moreFollows,
                  LastEntryStamp stamp) {
  // The records already hold the loaded names followed by the k new ones, so the on-disk figure is
  // the total less k: two recorded and two added names give a count of 4 and print "Sorting 2
  // records on disk plus 2 new entries". The call also adds k to the session's running count,
  // which the duplicate rows show later.
  PrintSortingMessage(s.console, session, s.records.count() - k, k, false);
  // Only the new count, moreFollows and the stamp are set here; writeWhenNothingNew and holdIn
  // keep whatever MergeOptions gives them by default.
  return AlphaMerge(s.services(), s.settings, s.records, session,
                    MergeOptions{.newCount = k, .moreFollows = moreFollows, .stampToWrite = stamp});
}

// Named so that the Exten calls say which caller they stand for: an update run passes the first, a
// manual entry the second.
constexpr bool kWrittenWhenNothingNew = true;
constexpr bool kNotWrittenWhenNothingNew = false;

// Unlike Alpha, no Sorting line is printed first, which is why the extension tests find only dots
// on row 1.
MergeResult Exten(StepOnScreen& s, MergeSession& session, long k, bool moreFollows,
                  LastEntryStamp stamp, bool writeWhenNothingNew) {
  return ExtenMerge(s.services(), s.settings, s.records, session,
                    MergeOptions{.newCount = k,
                                 .moreFollows = moreFollows,
                                 .stampToWrite = stamp,
                                 .writeWhenNothingNew = writeWhenNothingNew});
}

// ---- The "Sorting" line. --------------------------------------------------

TEST(SortingMessage, SaysEntryForOneAndEntriesForMore) {
  struct Case {
    long onDisk, k;
    bool byExtension;
    std::string row;
  } cases[] = {
      {523, 3, false, "Sorting 523 records on disk plus 3 new entries alphabetically"},
      {523, 1, false, "Sorting 523 records on disk plus 1 new entry alphabetically"},
      {0, 2, true, "Sorting 0 records on disk plus 2 new entries by extension"},
      {10, 1, true, "Sorting 10 records on disk plus 1 new entry by extension"},
  };
  // A fresh screen for each case so that row 1 holds only this case's message.
  for (const Case& c : cases) {
    StepOnScreen s("");
    MergeSession session;
    // Starting from 4 rather than zero shows the message adds k to the count instead of setting
    // it.
    session.runningNewCount = 4;
    PrintSortingMessage(s.console, session, c.onDisk, c.k, c.byExtension);
    EXPECT_EQ(s.row(1), c.row);
    // No line end: the dots follow on the same line.
    EXPECT_EQ(s.cursorRow(), 1);
    // The cursor is left just past the last character so the merge's dots continue the same row.
    EXPECT_EQ(s.cursorColumn(), static_cast<int>(c.row.size()) + 1);
    EXPECT_EQ(session.runningNewCount, 4 + c.k);
  }
}

TEST(SortingMessage, PrintsNothingForNoNewName) {
  StepOnScreen s("");
  MergeSession session;
  session.runningNewCount = 4;
  // With k of zero nothing is printed and the running count is untouched, so a chunk with no new
  // names leaves the screen as it was.
  PrintSortingMessage(s.console, session, 523, 0, false);
  EXPECT_EQ(s.row(1), "");
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(session.runningNewCount, 4);
}

// ---- AlphaMerge: dots, order, what is written. ----------------------------

TEST(AlphaMerge, OneDotPerNewNameThenOnePerOrderingPass) {
  // dots is the whole count on row 1 after the message: one per added name, then one per ordering
  // pass. "AD" at the end gives 1 + 1 = 2, and "B","A" on an empty list give 2 + 2 = 4.
  struct Case {
    const char* what;
    std::vector<std::string> recorded, added, written;
    int dots;
  } cases[] = {
      {"a name that belongs at the end", {"AA", "AB", "AC"}, {"AD"}, {"AA", "AB", "AC", "AD"}, 2},
      {"placed in front of its neighbour, one swap",
       {"AA", "AB", "AC"},
       {"ACZ"},
       {"AA", "AB", "AC", "ACZ"},
       3},
      {"two names that find no slot, in reverse",
       {"AA", "AB", "AC"},
       {"ZZ", "ZA"},
       {"AA", "AB", "AC", "ZA", "ZZ"},
       4},
      {"nothing recorded yet", {}, {"B", "A"}, {"A", "B"}, 4},
  };
  for (const Case& c : cases) {
    StepOnScreen s("");
    s.holds(c.recorded, c.added);
    MergeSession session;
    // k is also what the Sorting line counts and what the session must carry on to the extension
    // pass.
    long k = static_cast<long>(c.added.size());
    MergeResult result = Alpha(s, session, k, false, kNewer);
    EXPECT_EQ(result, MergeResult::Written) << c.what;
    std::string sorting = "Sorting " + std::to_string(c.recorded.size()) +
                          " records on disk plus " + std::to_string(k) +
                          (k == 1 ? " new entry" : " new entries") + " alphabetically";
    // Row 2 stays empty and the cursor ends at row 3, column 1, so the merge closes its dotted row
    // with one empty line.
    EXPECT_EQ(s.row(1), sorting + Dots(c.dots)) << c.what;
    EXPECT_EQ(s.row(2), "") << c.what;
    EXPECT_EQ(s.cursorRow(), 3) << c.what;
    EXPECT_EQ(s.cursorColumn(), 1) << c.what;
    EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kNewer, c.written)) << c.what;
    EXPECT_EQ(session.carriedCount, k) << c.what;
  }
}

TEST(AlphaMerge, DotsRunOnToTheNextRow) {
  std::vector<std::string> added;
  // Thirty names from N39 down to N10, each smaller than all before it, so the smallest needs the
  // most ordering passes.
  for (int i = 29; i >= 0; --i) added.push_back(std::string("N").append(std::to_string(10 + i)));
  StepOnScreen s("");
  s.holds({}, added);
  MergeSession session;
  Alpha(s, session, 30, false, kNewer);
  // 30 placement dots and 30 passes (the smallest name stands behind 29 greater).
  std::string line = "Sorting 0 records on disk plus 30 new entries alphabetically" + Dots(60);
  EXPECT_EQ(s.row(1), line.substr(0, 80));
  EXPECT_EQ(s.row(2), line.substr(80));
  EXPECT_EQ(s.row(3), "");
  EXPECT_EQ(s.cursorRow(), 4);
}

// ---- Duplicates. ----------------------------------------------------------

TEST(AlphaMerge, ReportsADuplicateWithTheRunningCountAtColumn64) {
  StepOnScreen s("");
  // The sorted list holds B.ZIP twice, one recorded and one new.
  s.holds({"A.ZIP", "B.ZIP"}, {"B.ZIP", "C.ZIP"});
  MergeSession session;
  EXPECT_EQ(Alpha(s, session, 2, false, kNewer), MergeResult::Written);
  // Three dots: two added names placed, then one ordering pass.
  EXPECT_EQ(s.row(1), "Sorting 2 records on disk plus 2 new entries alphabetically" + Dots(3));
  EXPECT_EQ(s.row(2), "");
  EXPECT_EQ(s.row(3), DuplicateRow("B.ZIP", 1));
  EXPECT_EQ(s.row(4), "");  // after the reports
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kNewer, {"A.ZIP", "B.ZIP", "C.ZIP"}));
  // The Sorting line raised the running count by 2 and the one removal lowered it, giving 1, the
  // figure printed in the report.
  EXPECT_EQ(session.runningNewCount, 1);
  EXPECT_EQ(session.carriedCount, 2);  // as it was before the removal
}

TEST(AlphaMerge, ReportsDuplicatesFromTheEndOfTheListBackwards) {
  StepOnScreen s("");
  // Sorted, the list is A A B B B C. The running count starts at 4 and drops by one per removal,
  // so the reports read 3, 2, 1 as they move from the last B back to A.
  s.holds({"A", "B"}, {"A", "B", "B", "C"});
  MergeSession session;
  Alpha(s, session, 4, false, kNewer);
  EXPECT_EQ(s.row(3), DuplicateRow("B", 3));
  EXPECT_EQ(s.row(4), DuplicateRow("B", 2));
  EXPECT_EQ(s.row(5), DuplicateRow("A", 1));
  EXPECT_EQ(s.row(6), "");
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kNewer, {"A", "B", "C"}));
}

TEST(AlphaMerge, TwoNewCopiesOfARecordedNameAreBothRemoved) {
  StepOnScreen s("");
  // Both new copies are removed, one report each, with the count going from 3 to 2 and then 1.
  s.holds({"GAME.ZIP"}, {"GAME.ZIP", "GAME.ZIP", "ZED.ZIP"});
  MergeSession session;
  Alpha(s, session, 3, false, kNewer);
  EXPECT_EQ(s.row(3), DuplicateRow("GAME.ZIP", 2));
  EXPECT_EQ(s.row(4), DuplicateRow("GAME.ZIP", 1));
  EXPECT_EQ(s.row(5), "");
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kNewer, {"GAME.ZIP", "ZED.ZIP"}));
}

TEST(AlphaMerge, KeepsDuplicatesWhileMoreOfTheLogFollows) {
  StepOnScreen s("");
  s.holds({"A.ZIP"}, {"A.ZIP"});
  MergeSession session;
  // With moreFollows set the repeat is kept on disk, no report row is printed, and the cursor
  // stays at row 3.
  EXPECT_EQ(Alpha(s, session, 1, true, kNewer), MergeResult::Written);
  EXPECT_EQ(s.row(3), "");
  EXPECT_EQ(s.cursorRow(), 3);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kNewer, {"A.ZIP", "A.ZIP"}));
}

// ---- Nothing new. ---------------------------------------------------------

TEST(AlphaMerge, EveryNameRecordedWithoutTheExtensionListAsksForEnter) {
  // The only key queued is Enter, which answers the closing prompt; keysLeft() at zero below
  // proves it was read.
  StepOnScreen s("\r");
  s.settings.sortByExtension = false;
  const std::string onDisk = DataFile(kLoaded, {"A.ZIP", "B.ZIP"});
  s.writeFile("ALPHA.FLG", onDisk);
  // TEMP.FLG is written here so that its removal can be checked when the merge goes back to the
  // menu.
  s.writeFile("TEMP.FLG", Crlf({"B.ZIP"}));
  s.holds({"A.ZIP", "B.ZIP"}, {"B.ZIP"});
  MergeSession session;
  EXPECT_EQ(Alpha(s, session, 1, false, kNewer), MergeResult::BackToMenu);
  EXPECT_EQ(s.row(1), "Sorting 2 records on disk plus 1 new entry alphabetically" + Dots(2));
  // The single new name was a duplicate, so the running count falls from 1 to 0.
  EXPECT_EQ(s.row(3), DuplicateRow("B.ZIP", 0));
  EXPECT_EQ(s.row(4), "");
  EXPECT_EQ(s.row(5), "");
  const std::string prompt = "There are no new entries.  Hit <Enter> ";
  ASSERT_EQ(s.waits.size(), 1u);
  // waits[0] is the screen as it stood while the key was awaited; the cursor sits just past the
  // prompt, trailing space included.
  EXPECT_EQ(s.waits[0].screen.cursorRow(), 6);
  EXPECT_EQ(s.waits[0].screen.cursorColumn(), static_cast<int>(prompt.size()) + 1);
  EXPECT_EQ(s.row(6), "There are no new entries.  Hit <Enter>");
  EXPECT_EQ(s.keysLeft(), 0u);
  // ALPHA.FLG keeps its old stamp and names: nothing is written when nothing is new and no
  // extension list follows.
  EXPECT_EQ(s.readFile("ALPHA.FLG"), onDisk);
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));
}

TEST(AlphaMerge, EveryNameRecordedWithTheExtensionListGoesOnToPass2Unwritten) {
  StepOnScreen s("");
  s.holds({"A.ZIP", "B.ZIP"}, {"B.ZIP", "A.ZIP"});
  MergeSession session;
  // Here the alphabetical list is not written and there is no key wait; the result tells the
  // caller to go on to the extension pass.
  EXPECT_EQ(Alpha(s, session, 2, false, kNewer), MergeResult::NothingNewPass2);
  EXPECT_EQ(s.row(3), DuplicateRow("B.ZIP", 1));
  EXPECT_EQ(s.row(4), DuplicateRow("A.ZIP", 0));
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_TRUE(s.waits.empty());
  EXPECT_FALSE(s.hasFile("ALPHA.FLG"));
}

// Whether anything is new is decided by the list, not by the count of new
// names left: duplicates already on disk must not hide a new name.
TEST(AlphaMerge, AnOldDuplicateOnDiskDoesNotHideANewName) {
  StepOnScreen s("");
  s.settings.sortByExtension = false;
  // A.ZIP is repeated before any new name comes, so removing it drops the running count from 1 to
  // 0 while C.ZIP is still new.
  s.holds({"A.ZIP", "A.ZIP", "B.ZIP"}, {"C.ZIP"});
  MergeSession session;
  EXPECT_EQ(Alpha(s, session, 1, false, kNewer), MergeResult::Written);
  // The old duplicate is reported with the same running count, here 0, even though it was not a
  // new name.
  EXPECT_EQ(s.row(3), DuplicateRow("A.ZIP", 0));  // the count still says what it always said
  EXPECT_EQ(s.row(4), "");
  EXPECT_TRUE(s.waits.empty());
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kNewer, {"A.ZIP", "B.ZIP", "C.ZIP"}));
}

TEST(AlphaMerge, ADuplicateWrittenByAnEarlierChunkDoesNotHideANewName) {
  const LastEntryStamp firstChunk{930410, 80000};
  StepOnScreen s("");
  s.holds({"A.ZIP"}, {"B.ZIP", "A.ZIP"});
  MergeSession session;
  // moreFollows keeps the repeated A.ZIP, so the first chunk's file holds it twice under the first
  // chunk's stamp.
  Alpha(s, session, 2, true, firstChunk);
  ASSERT_EQ(s.readFile("ALPHA.FLG"), DataFile(firstChunk, {"A.ZIP", "A.ZIP", "B.ZIP"}));

  s.records.names.pushBack("C.ZIP");  // the last chunk's name
  EXPECT_EQ(Alpha(s, session, 1, false, kNewer), MergeResult::Written);
  // The second Sorting line starts on row 3, below the first chunk's row and its empty row; it
  // counts the three names then on disk.
  EXPECT_EQ(s.row(3), "Sorting 3 records on disk plus 1 new entry alphabetically" + Dots(2));
  // The running count rose by 2 and then by 1, giving 3, and the removal of the old repeat prints
  // 2.
  EXPECT_EQ(s.row(5), DuplicateRow("A.ZIP", 2));
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kNewer, {"A.ZIP", "B.ZIP", "C.ZIP"}));
}

// The update run hands the list a chunk's merge left on to the next chunk's
// merge rather than loading it again; what the first merge knew of repeated
// names must then decide "nothing new" just as examining the list does.
TEST(AlphaMerge, AListHandedOnToTheNextChunkIsJudgedAsIfLoaded) {
  const LastEntryStamp firstChunk{930410, 80000};
  struct Case {
    const char* what;
    std::vector<std::string> recorded, firstNames, lastNames;
    MergeResult result;
    std::vector<std::string> onDisk;  // after the last chunk
  } cases[] = {
      {"nothing repeats: the last chunk brings nothing new",
       {"A", "B"},
       {"C"},
       {"A"},
       MergeResult::NothingNewPass2,
       {"A", "B", "C"}},
      {"the first chunk repeated a recorded name",
       {"A", "B"},
       {"B"},
       {"A"},
       MergeResult::Written,
       {"A", "B"}},
      {"the first chunk brought a name twice",
       {"A", "B"},
       {"C", "C"},
       {"C"},
       MergeResult::Written,
       {"A", "B", "C"}},
      {"a name repeated on disk before the run",
       {"A", "A", "B"},
       {"C"},
       {"B"},
       MergeResult::Written,
       {"A", "B", "C"}},
  };
  for (const Case& c : cases) {
    // Each case is run once with the list marked as handed on and once with it examined afresh;
    // the outcome must be the same either way.
    for (bool handedOn : {true, false}) {
      StepOnScreen s("");
      s.holds(c.recorded, c.firstNames);
      MergeSession session;
      // The first chunk keeps its repeats, since moreFollows is true, and is written with the
      // first chunk's stamp.
      Alpha(s, session, static_cast<long>(c.firstNames.size()), true, firstChunk);
      session.recordsHoldLastList = handedOn;
      for (const std::string& name : c.lastNames) s.records.names.pushBack(name);
      EXPECT_EQ(Alpha(s, session, static_cast<long>(c.lastNames.size()), false, kNewer), c.result)
          << c.what << (handedOn ? ", handed on" : ", examined");
      // When the last chunk brings nothing new, the file keeps what the first chunk wrote, stamp
      // included; otherwise it carries the new stamp.
      LastEntryStamp written = c.result == MergeResult::Written ? kNewer : firstChunk;
      EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(written, c.onDisk)) << c.what;
    }
  }
}

TEST(AlphaMerge, AListFreedOfDuplicatesAndHandedOnHoldsNoRepeats) {
  StepOnScreen s("");
  s.holds({"A", "A"}, {"B"});
  MergeSession session;
  // This merge removes the old repeat of A and writes A, B, so the list handed on holds no
  // repeats.
  ASSERT_EQ(Alpha(s, session, 1, false, kLoaded), MergeResult::Written);
  session.recordsHoldLastList = true;
  s.records.names.pushBack("A");
  EXPECT_EQ(Alpha(s, session, 1, false, kNewer), MergeResult::NothingNewPass2);
  // The file still has kLoaded, which shows the second merge wrote nothing.
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kLoaded, {"A", "B"}));
}

// A list handed on from chunk to chunk is freed of duplicates by looking only
// at the names merged since it held no repeats; examined afresh at the last
// chunk, it is freed by looking at every pair. Both must report the same lines
// and leave the same list, in either order.
TEST(AlphaMerge, DuplicatesOfTheMergedNamesAreThoseOfEveryPair) {
  // A fixed seed makes the forty rounds the same on every run.
  std::mt19937 random(5);
  auto name = [&random] {
    static const char* kNames[] = {"A.ZIP", "B.ARC", "C", "C.ZIP", "D.EXE", "E.ARC", "F.ZIP"};
    return std::string(kNames[random() % 7]);
  };
  for (int round = 0; round < 40; ++round) {
    // Short lists are freed of repeats by looking at every pair, long ones
    // (with the same few names among many others) by the merged names.
    std::vector<std::string> recorded =
        round % 2 == 0 ? std::vector<std::string>() : SampleNames(3000);
    // Zero to four names from the small set go in as well, so recorded and new names can coincide.
    for (int n = static_cast<int>(random() % 5); n > 0; --n) recorded.push_back(name());
    // Two or three chunks of one to four names each.
    std::vector<std::vector<std::string>> chunks(2 + random() % 2);
    for (auto& chunk : chunks) {
      for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) chunk.push_back(name());
    }
    for (SortOrder order : {SortOrder::Alphabetical, SortOrder::ByExtension}) {
      std::sort(
          recorded.begin(), recorded.end(),
          [order](const std::string& a, const std::string& b) { return SortsBefore(a, b, order); });
      // After sorting in this order, adjacent equal names are dropped, so the recorded list starts
      // with no repeats.
      recorded.erase(std::unique(recorded.begin(), recorded.end()), recorded.end());
      std::string screens[2];
      NameList lists[2];
      for (int handedOn = 0; handedOn < 2; ++handedOn) {
        StepOnScreen s("");
        s.holds(recorded);
        MergeSession session;
        HeldList held;  // the lists wait in memory: only the merges are compared
        for (std::size_t c = 0; c < chunks.size(); ++c) {
          for (const std::string& added : chunks[c]) s.records.names.pushBack(added);
          const bool last = c + 1 == chunks.size();
          // The first chunk always examines its list. Middle chunks are always handed on, and only
          // at the last chunk does handedOn decide.
          session.recordsHoldLastList = c > 0 && (handedOn == 1 || !last);
          MergeOptions options{.newCount = static_cast<long>(chunks[c].size()),
                               .moreFollows = !last,
                               .stampToWrite = kNewer,
                               .writeWhenNothingNew = true,
                               .holdIn = &held};
          if (order == SortOrder::Alphabetical) {
            AlphaMerge(s.services(), s.settings, s.records, session, options);
          } else {
            ExtenMerge(s.services(), s.settings, s.records, session, options);
          }
        }
        // The whole screen text and the final list are compared, so reports must match line for
        // line as well as in their result.
        screens[handedOn] = s.text();
        lists[handedOn] = s.records.names;
      }
      EXPECT_EQ(screens[1], screens[0]) << ::testing::PrintToString(recorded);
      EXPECT_EQ(lists[1], lists[0]) << ::testing::PrintToString(recorded);
    }
  }
}

// What a merge knew of its list in one order says nothing of the other order.
TEST(ExtenMerge, AListLeftInAlphabeticalOrderIsExaminedAgain) {
  StepOnScreen s("");
  s.holds({"A.ZIP", "B.ARC"}, {"C.EXE"});
  MergeSession session;
  // The alphabetical merge leaves the records in alphabetical order.
  Alpha(s, session, 1, true, kNewer);
  // The flag is set as if handed on, yet the extension merge must still sort and examine the list
  // in its own order.
  session.recordsHoldLastList = true;
  s.records.names.pushBack("D.ARC");
  Exten(s, session, 1, false, kNewer, kWrittenWhenNothingNew);
  // ARC names come first, then EXE, then ZIP, whatever order the list was handed over in.
  EXPECT_EQ(s.readFile("EXTEN.FLG"), DataFile(kNewer, {"B.ARC", "D.ARC", "C.EXE", "A.ZIP"}));
}

TEST(AlphaMerge, AListCleanedOfOldDuplicatesIsWritten) {
  StepOnScreen s("");
  s.settings.sortByExtension = false;
  s.holds({"A", "A", "B"}, {"B"});
  MergeSession session;
  EXPECT_EQ(Alpha(s, session, 1, false, kNewer), MergeResult::Written);
  // The new B is a duplicate, taking the count from 1 to 0; the old repeat of A takes it to -1,
  // since the count is not held at zero.
  EXPECT_EQ(s.row(3), DuplicateRow("B", 0));
  EXPECT_EQ(s.row(4), DuplicateRow("A", -1));
  // Removing the old repeat changed the list, so it is written even though no name was new.
  EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile(kNewer, {"A", "B"}));
}

// ---- Manual entry. --------------------------------------------------------

TEST(AlphaMerge, CarriesTheCountOfNewNamesForTheExtensionPass) {
  struct Case {
    bool sortByExtension;
    std::vector<std::string> added;
    MergeResult result;
  } cases[] = {
      {true, {"Z.ZIP", "B.ZIP"}, MergeResult::Written},
      {true, {"A.ZIP"}, MergeResult::NothingNewPass2},
      {false, {"Z.ZIP", "B.ZIP"}, MergeResult::Written},
  };
  for (const Case& c : cases) {
    StepOnScreen s("");
    s.settings.sortByExtension = c.sortByExtension;
    s.holds({"A.ZIP"}, c.added);
    MergeSession session;
    long k = static_cast<long>(c.added.size());
    EXPECT_EQ(Alpha(s, session, k, false, kLoaded), c.result);
    // carriedCount equals k in every case, whether or not an extension pass follows and whether or
    // not anything was new.
    EXPECT_EQ(session.carriedCount, k);
    // TEMP.FLG is the manual entry's own affair.
    EXPECT_FALSE(s.hasFile("TEMP.FLG"));
  }
}

// ---- ExtenMerge. ----------------------------------------------------------

TEST(ExtenMerge, OrdersByExtensionThenByWholeName) {
  struct Case {
    const char* what;
    std::vector<std::string> recorded, added, written;
    int dots;
  } cases[] = {
      {"no extension first, then ARC before ZIP, equal extensions by name",
       {"A.ARC", "B.ZIP"},
       {"README.", "Z.ARC", "A.ZIP", "README", "GAME", "GAME.ZIP"},
       {"GAME", "README", "README.", "A.ARC", "Z.ARC", "A.ZIP", "B.ZIP", "GAME.ZIP"},
       8},
      {"a list copied from the alphabetical one",
       {"A.ZIP", "B.ARC", "C.EXE"},
       {"D.ARC"},
       {"B.ARC", "D.ARC", "C.EXE", "A.ZIP"},
       4},
  };
  for (const Case& c : cases) {
    StepOnScreen s("");
    s.holds(c.recorded, c.added);
    MergeSession session;
    long k = static_cast<long>(c.added.size());
    // With kWrittenWhenNothingNew set the result is Written in both cases.
    EXPECT_EQ(Exten(s, session, k, false, kNewer, kWrittenWhenNothingNew), MergeResult::Written);
    EXPECT_EQ(s.row(1), Dots(c.dots)) << c.what;
    EXPECT_EQ(s.row(2), "") << c.what;
    // Row 2 ends the dotted row, and row 3 is a further empty line printed when the list is
    // written.
    EXPECT_EQ(s.row(3), "") << c.what;  // the list writer's empty line
    EXPECT_EQ(s.cursorRow(), 4) << c.what;
    // These lists stay below the size that rings the bell.
    EXPECT_EQ(s.bells(), 0) << c.what;
    EXPECT_EQ(s.readFile("EXTEN.FLG"), DataFile(kNewer, c.written)) << c.what;
  }
}

TEST(ExtenMerge, BeepsForALongListOnTheLastChunk) {
  struct Case {
    int recorded;
    bool moreFollows;
    int bells;
  } cases[] = {{500, false, 1}, {500, true, 0}, {499, false, 0}};
  for (const Case& c : cases) {
    StepOnScreen s("");
    s.holds(SampleNames(c.recorded), {"ZZZ.ZIP"});
    MergeSession session;
    Exten(s, session, 1, c.moreFollows, kNewer, kWrittenWhenNothingNew);
    // The message shows the total of names, recorded and new together.
    EXPECT_EQ(s.bells(), c.bells) << c.recorded + 1 << " names";
  }
}

TEST(ExtenMerge, AnUpdateWritesTheListEvenWhenEveryNameWasRecorded) {
  StepOnScreen s("");
  s.holds({"A.ZIP"}, {"A.ZIP"});
  MergeSession session;
  // Printed by hand, since Exten prints no Sorting line of its own; it raises the running count to
  // 1.
  PrintSortingMessage(s.console, session, 1, 1, true);
  EXPECT_EQ(Exten(s, session, 1, false, kNewer, kWrittenWhenNothingNew), MergeResult::Written);
  // Two dots are one placement and one pass. The duplicate leaves the count at 0, then come the
  // dotted row's empty line and the list writer's empty line, and the cursor ends at row 6.
  EXPECT_EQ(s.rows(1, 5), (std::vector<std::string>{
                              "Sorting 1 records on disk plus 1 new entry by extension" + Dots(2),
                              "",
                              DuplicateRow("A.ZIP", 0),
                              "",
                              "",
                          }));
  EXPECT_EQ(s.cursorRow(), 6);
  EXPECT_EQ(s.readFile("EXTEN.FLG"), DataFile(kNewer, {"A.ZIP"}));  // the stamp moves on
}

TEST(ExtenMerge, AManualEntryWithEveryNameRecordedWritesNothing) {
  StepOnScreen s("");
  const std::string onDisk = DataFile(kLoaded, {"A.ZIP", "B.ARC"});
  s.writeFile("EXTEN.FLG", onDisk);
  s.holds({"B.ARC", "A.ZIP"}, {"A.ZIP"});
  MergeSession session;
  // No Sorting line was printed, so the running count is still at its start when the duplicate is
  // removed.
  EXPECT_EQ(Exten(s, session, 1, false, kLoaded, kNotWrittenWhenNothingNew),
            MergeResult::NoNewFilenames);
  // The removal takes the count one below its start, and the row shows -1.
  EXPECT_EQ(s.row(3), DuplicateRow("A.ZIP", -1));
  EXPECT_EQ(s.cursorRow(), 4);
  // The file on disk is left exactly as it was: same names and the old stamp.
  EXPECT_EQ(s.readFile("EXTEN.FLG"), onDisk);
}

// ---- Failures. ------------------------------------------------------------

TEST(AlphaMerge, AFullDiskLeavesTheOldListWhole) {
  StepOnScreen s("");
  const std::string onDisk = DataFile(kLoaded, {"A.ZIP"});
  s.writeFile("ALPHA.FLG", onDisk);
  s.holds({"A.ZIP"}, {"B.ZIP"});
  // The injected failure makes the write run out of space, so the merge fails partway through
  // writing.
  s.files().diskFullAfter(20);
  MergeSession session;
  try {
    Alpha(s, session, 1, false, kNewer);
    ADD_FAILURE() << "the write did not fail";
  } catch (const HostError& error) {
    // The failure reaches the caller as a HostError with the disk-full code, and the merge does
    // not catch it.
    EXPECT_EQ(error.code(), ErrorCode::kDiskFull);
  }
  // The earlier ALPHA.FLG survives unchanged, so a failed write never leaves a partial list in its
  // place.
  EXPECT_EQ(s.readFile("ALPHA.FLG"), onDisk);
}

}  // namespace
}  // namespace fl::test
