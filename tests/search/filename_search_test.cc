// The filename search as the user meets it: whole runs from main-menu choice 5
// on the virtual screen, reading the screen at each key wait (one frame per
// wait, before its key) and SETUP.FLG afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scenario.h"
#include "support/test_console.h"

namespace fl::test {
namespace {

using Rows = std::vector<std::string>;

// Sorted as a catalogue holds them. The entries are prefixes of one another (A, AB, ABC, ABCDEF),
// include one name of twelve characters, and include "ZIP" without a dot. Each match length and
// pattern case therefore picks out a different set.
const std::vector<std::string> kNames = {
    "A",       "AB",   "AB.ZIP", "ABC",     "ABC.ARC", "ABCDEF", "ABCDEFGH.ZIP",
    "ABX.ZIP", "AQUA", "B.ZIP",  "BAB.ZIP", "ZIP",
};
// The leading blank belongs to the title, and ShowsMainMenu compares only this prefix of row 1.
const std::string kMainMenuTitle = " Fetchledger, Version 2.4";
const std::string kArgumentPrompt = "Input argument to search for, or (N)arrow/Broaden search:";
const std::string kLengthPrompt = "How many characters must match for a record to be displayed?";
const std::string kEndPrompt = "(M)ain Menu, or any other key for another search:";
const std::string kPagePrompt = "(S)earch Menu, (M)ain Menu, or any other key:";
const std::string kTitle = "Fetchledger Filename Search to match";

// Sets only the match length and the record limit. Every other setting keeps the SetupValues
// default, so tests can compare SETUP.FLG after a run against the same call.
std::string SetupWith(const std::string& matchLength, const std::string& maxRecords = "1000") {
  SetupValues values;
  values.matchLength = matchLength;
  values.maxRecords = maxRecords;
  return SetupFile(values);
}

// The search screen with the given help line and what was typed at the prompt.
Rows SearchScreen(const std::string& helpLine, const std::string& typed = "") {
  // Rows 1 to 10 of the search screen. Only row 7 changes with the match length. What was typed
  // follows the prompt after one blank, which is why the cursor of an empty prompt stands at its
  // length + 2.
  return {" Fetchledger Filename Search",
          "",
          "",
          "You may search for a whole filename, a partial filename, or an",
          "extension.  Enter a filename argument, and the entire argument",
          "will be searched for, as well as other records that match the",
          helpLine,
          "for a wildcard.  Hit <Enter> alone to exit.",
          "",
          typed.empty() ? kArgumentPrompt : kArgumentPrompt + " " + typed};
}
// The help line for a match length of 8. Every test that writes no SETUP.FLG of its own expects
// it.
const std::string kHelpFor8 = "argument's first 8 characters.  Or you may use the asterisk";

bool ShowsMainMenu(const Screen& screen) {
  // Compares a prefix, so the menu row may go on past the title.
  return screen.row(1).substr(0, kMainMenuTitle.size()) == kMainMenuTitle;
}

// The screens at the waits for a single key (menu, messages, prompts), in
// order; the waits of typed lines, one per character, are left out.
std::vector<Screen> KeyWaits(const Outcome& out) {
  // Element 0 is always the main menu's wait before "5". Each later element is the screen shown
  // when the program stopped for a single key, before that key arrived.
  std::vector<Screen> screens;
  for (const Frame& frame : out.frames) {
    if (frame.kind == WaitKind::Key) screens.push_back(frame.screen);
  }
  return screens;
}

TEST(SearchScreen, TitleHelpLinesAndPrompt) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile({}, kNames));
  Outcome out = s.keys("5").run();
  EXPECT_EQ(out.rows(1, 10), SearchScreen(kHelpFor8));
  // The reverse mask covers the first 29 columns of row 1 and nothing on any other row.
  EXPECT_EQ(out.reverse(1), std::string(29, '#'));
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(out.reverse(r), "") << "row " << r;
  EXPECT_EQ(out.rows(11, 25), Rows(15, ""));
  EXPECT_EQ(out.cursorRow(), 10);
  // The prompt has 57 characters, so column 59 leaves one blank after it.
  EXPECT_EQ(out.cursorColumn(), 59);
}

TEST(SearchScreen, HelpLineNamesTheMatchLengthAsLoaded) {
  struct Case {
    std::string onDisk;
    std::string helpLine;
  };
  // The text is kept as loaded, so "2.5" appears as typed. A length of 1 is worded in the
  // singular, and values below 1 or above 12 read as 1 or 12.
  const Case cases[] = {
      {"1", "argument's first character.  Or you may use the asterisk"},
      {"3", "argument's first 3 characters.  Or you may use the asterisk"},
      {"12", "argument's first 12 characters.  Or you may use the asterisk"},
      {"2.5", "argument's first 2.5 characters.  Or you may use the asterisk"},
      // Outside 1 to 12 the nearest of them.
      {"0", "argument's first character.  Or you may use the asterisk"},
      {"40", "argument's first 12 characters.  Or you may use the asterisk"},
  };
  for (const Case& c : cases) {
    Scenario s;
    s.file("SETUP.FLG", SetupWith(c.onDisk)).file("ALPHA.FLG", DataFile({}, kNames));
    Outcome out = s.keys("5").run();
    EXPECT_EQ(out.row(7), c.helpLine) << "match length " << c.onDisk;
  }
}

TEST(SearchScreen, EnterAloneReturnsToTheMainMenu) {
  // A line of blanks counts as Enter alone.
  for (std::string typed : {"", "   "}) {
    Scenario s;
    s.file("ALPHA.FLG", DataFile({}, kNames));
    Outcome out = s.keys("5" + typed + "\r").run();
    EXPECT_TRUE(ShowsMainMenu(out.screen)) << out.text();
  }
}

TEST(SearchRefusals, DotAndArgumentsOfMoreThanTwelveCharacters) {
  struct Case {
    std::string typed;
    std::string message;
  };
  // The asterisk counts towards the twelve characters, so "ABCDEFGH.ZIP*" (13) is refused like a
  // 13-character name.
  const Case cases[] = {
      {".", "Argument is illegal.  Hit any key"},
      {"ABCDEFGHI.ZIP", "Argument is too long.  Hit any key"},
      {"ABCDEFGH.ZIP*", "Argument is too long.  Hit any key"},
  };
  for (const Case& c : cases) {
    Scenario s;
    s.file("ALPHA.FLG", DataFile({}, kNames));
    Outcome out = s.keys("5" + c.typed + "\rx").run();
    // Two single-key waits: the main menu's and the one under the refusal message. The typed
    // line's own waits are filtered out.
    ASSERT_EQ(KeyWaits(out).size(), 2u) << c.typed;
    const Screen refused = KeyWaits(out)[1];
    // The expected screen keeps the typed argument on row 10, with a blank row 11 and the message
    // on row 12.
    EXPECT_EQ(RowsOf(refused, 1, 12), [&] {
      Rows rows = SearchScreen(kHelpFor8, c.typed);
      rows.push_back("");
      rows.push_back(c.message);
      return rows;
    }()) << c.typed;
    EXPECT_EQ(refused.cursorRow(), 12);
    EXPECT_EQ(refused.cursorColumn(), static_cast<int>(c.message.size()) + 2);
    // Any key gives a fresh search screen.
    EXPECT_EQ(out.rows(1, 10), SearchScreen(kHelpFor8)) << c.typed;
    EXPECT_EQ(out.rows(11, 25), Rows(15, ""));
  }
}

TEST(SearchRefusals, MoreThanOneAsteriskIsRefusedBelowTheSearchScreen) {
  // Two asterisks anywhere are refused, whether they are adjacent or around letters.
  for (std::string typed : {"A*B*", "**", "*A*"}) {
    Scenario s;
    s.file("ALPHA.FLG", DataFile({}, kNames));
    Outcome out = s.keys("5" + typed + "\r\r").run();
    ASSERT_EQ(KeyWaits(out).size(), 2u) << typed;
    const Screen refused = KeyWaits(out)[1];
    EXPECT_EQ(RowsOf(refused, 1, 10), SearchScreen(kHelpFor8, typed));
    EXPECT_EQ(RowsOf(refused, 11, 15), Rows(5, ""));
    EXPECT_EQ(RowsOf(refused, 16, 18),
              (Rows{"Only one wildcard allowed per argument, please.", "", "Hit any key:"}));
    EXPECT_EQ(refused.cursorRow(), 18);
    // "Hit any key:" has 12 characters, so the cursor stands one blank after it.
    EXPECT_EQ(refused.cursorColumn(), 14);
    // Enter was the key: the search screen again, not the main menu.
    EXPECT_EQ(out.rows(1, 10), SearchScreen(kHelpFor8)) << typed;
  }
}

// With match length 3, only "ABC" is compared, so every name that begins with ABC qualifies. The
// typed argument is lowercase, but the title and the reverse match use uppercase.
TEST(SearchResults, WholeNameWithMatchLengthThreeShowsTheExactMatchInReverse) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("3")).file("ALPHA.FLG", DataFile({}, kNames));
  Outcome out = s.keys("5abcdef\r").run();
  EXPECT_EQ(out.rows(1, 7), (Rows{
                                kTitle + " 1st 3 characters of ABCDEF",
                                "",
                                "1 ABC",
                                "2 ABC.ARC",
                                "3 ABCDEF",
                                "4 ABCDEFGH.ZIP",
                                "",
                            }));
  EXPECT_EQ(out.reverse(1), "");
  EXPECT_EQ(out.reverse(4), "");
  // Only the name is reversed: two columns for "3 " and then the six characters of ABCDEF.
  EXPECT_EQ(out.reverse(5), "  ######");
  EXPECT_EQ(out.reverse(6), "");
  EXPECT_EQ(out.rows(8, 23), Rows(16, ""));
  EXPECT_EQ(out.row(24), kEndPrompt);
  EXPECT_EQ(out.cursorRow(), 24);
  EXPECT_EQ(out.cursorColumn(), static_cast<int>(kEndPrompt.size()) + 2);
}

TEST(SearchResults, LeadingCharactersAndPatterns) {
  struct Case {
    std::string matchLength;
    std::string typed;
    Rows rows;                   // from row 1
    std::string exactMask = "";  // reverse mask of the exact match's row, if any
    int exactRow = 0;
  };
  // The cases exercise length 1 (every A name), length 12 (the whole argument) and two patterns,
  // which mark no row. With ten results or more, the numbers 1 to 9 get a second blank.
  const Case cases[] = {
      {"1",
       "ABC",
       {kTitle + " A", "", "1 A", "2 AB", "3 AB.ZIP", "4 ABC", "5 ABC.ARC", "6 ABCDEF",
        "7 ABCDEFGH.ZIP", "8 ABX.ZIP", "9 AQUA", ""},
       "  ###",
       6},
      {"12",
       "ABC",
       {kTitle + " ABC", "", "1 ABC", "2 ABC.ARC", "3 ABCDEF", "4 ABCDEFGH.ZIP", ""},
       "  ###",
       3},
      {"8",
       "*.ZIP",
       {kTitle + " *.ZIP", "", "1 AB.ZIP", "2 ABCDEFGH.ZIP", "3 ABX.ZIP", "4 B.ZIP", "5 BAB.ZIP",
        ""}},
      {"8", "AB*.ZIP", {kTitle + " AB*.ZIP", "", "1 AB.ZIP", "2 ABCDEFGH.ZIP", "3 ABX.ZIP", ""}},
      // Ten results and more: the names stand one column further right.
      {"8",
       "*",
       {kTitle, "", "1  A", "2  AB", "3  AB.ZIP", "4  ABC", "5  ABC.ARC", "6  ABCDEF",
        "7  ABCDEFGH.ZIP", "8  ABX.ZIP", "9  AQUA", "10 B.ZIP", "11 BAB.ZIP", "12 ZIP", ""}},
  };
  for (const Case& c : cases) {
    Scenario s;
    s.file("SETUP.FLG", SetupWith(c.matchLength)).file("ALPHA.FLG", DataFile({}, kNames));
    Outcome out = s.keys("5" + c.typed + "\r").run();
    const int last = static_cast<int>(c.rows.size());
    EXPECT_EQ(out.rows(1, last), c.rows) << c.typed << " with match length " << c.matchLength;
    // Every row between the results and row 23 must be blank, so stray output below the list
    // fails.
    EXPECT_EQ(out.rows(last + 1, 23), Rows(static_cast<std::size_t>(23 - last), "")) << c.typed;
    EXPECT_EQ(out.row(24), kEndPrompt);
    // Exactly one row, the exact match's, may carry reverse video. Pattern cases leave exactRow at
    // 0, so no row carries it.
    for (int r = 1; r <= 23; ++r) {
      EXPECT_EQ(out.reverse(r), r == c.exactRow ? c.exactMask : "") << c.typed << " row " << r;
    }
  }
}

TEST(SearchResults, ATrailingAsteriskSearchesAsTheArgumentWithoutIt) {
  // Both runs start from the main menu with the same files, so the screens can be compared whole.
  Scenario s;
  s.file("SETUP.FLG", SetupWith("3")).file("ALPHA.FLG", DataFile({}, kNames));
  Outcome with = s.keys("5ABCDEF*\r").run();
  Outcome without = s.keys("5ABCDEF\r").run();
  EXPECT_EQ(with.row(1), kTitle + " 1st 3 characters of ABCDEF");
  EXPECT_EQ(with.screen, without.screen) << with.text() << "\n---\n" << without.text();
}

TEST(SearchResults, NothingFoundSaysSoOnRowEight) {
  // The argument is compared from the start of the name, so ".ZIP" finds nothing, even though five
  // names end in it.
  for (std::string typed : {"XYZ", ".ZIP"}) {
    Scenario s;
    s.file("ALPHA.FLG", DataFile({}, kNames));
    Outcome out = s.keys("5" + typed + "\r").run();
    EXPECT_EQ(out.row(1), kTitle + " " + typed);
    EXPECT_EQ(out.rows(2, 7), Rows(6, ""));
    EXPECT_EQ(out.row(8), "No record in ALPHA.FLG meets the search criterion.");
    EXPECT_EQ(out.rows(9, 23), Rows(15, ""));
    EXPECT_EQ(out.row(24), kEndPrompt);
  }
}

TEST(SearchResults, TwelveCharactersAreTakenAndAnEmptyListFindsNothing) {
  // A twelve-character argument is accepted and shown whole in the title. An empty data file still
  // gives the message on row 8.
  Scenario s;
  s.file("ALPHA.FLG", DataFile({}, {}));
  Outcome out = s.keys("5ABCDEFGH.ZIP\r").run();
  EXPECT_EQ(out.row(1), kTitle + " 1st 8 characters of ABCDEFGH.ZIP");
  EXPECT_EQ(out.row(8), "No record in ALPHA.FLG meets the search criterion.");
}

TEST(SearchPages, EightyResultsFillOneScreenWithoutCountOrPagePrompt) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile({}, SampleNames(80)));
  // 80 results are exactly four columns of 20 rows, on rows 3 to 22.
  Outcome out = s.keys("5*\r").run();
  EXPECT_EQ(KeyWaits(out).size(), 1u);  // the menu's; the end prompt waits for the next key
  EXPECT_EQ(
      out.rows(1, 3),
      (Rows{kTitle, "",
            "1  NAME0001.ZIP      21 NAME0021.ZIP      41 NAME0041.ZIP      61 NAME0061.ZIP"}));
  EXPECT_EQ(
      out.rows(11, 12),
      (Rows{"9  NAME0009.ZIP      29 NAME0029.ZIP      49 NAME0049.ZIP      69 NAME0069.ZIP",
            "10 NAME0010.ZIP      30 NAME0030.ZIP      50 NAME0050.ZIP      70 NAME0070.ZIP"}));
  EXPECT_EQ(out.rows(22, 24),
            (Rows{"20 NAME0020.ZIP      40 NAME0040.ZIP      60 NAME0060.ZIP      80 NAME0080.ZIP",
                  "", kEndPrompt}));
}

TEST(SearchPages, EightyOneResultsBreakThePageWithTheCountOfQualifyingRecords) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile({}, SampleNames(81)));
  // The "x" answers the page break, so the final screen is the second page.
  Outcome out = s.keys("5*\rx").run();
  ASSERT_EQ(KeyWaits(out).size(), 2u) << out.text();
  const Screen pageBreak = KeyWaits(out)[1];
  EXPECT_EQ(pageBreak.row(22),
            "20 NAME0020.ZIP      40 NAME0040.ZIP      60 NAME0060.ZIP      80 NAME0080.ZIP");
  EXPECT_EQ(pageBreak.row(23), "");
  // The 45-character prompt, 16 blanks and the 19-character count fill all 80 columns.
  EXPECT_EQ(pageBreak.row(24), kPagePrompt + std::string(16, ' ') + "81 records qualify.");
  EXPECT_EQ(pageBreak.cursorRow(), 24);
  // The cursor stands one blank after the 45-character prompt.
  EXPECT_EQ(pageBreak.cursorColumn(), 47);

  // The next screen: the title again and result 81 alone at row 3, column 1,
  // its name four columns right of the number.
  EXPECT_EQ(out.row(1), kTitle);
  EXPECT_EQ(out.row(3), "81  NAME0081.ZIP");
  EXPECT_EQ(out.rows(4, 23), Rows(20, ""));
  EXPECT_EQ(out.row(24), kEndPrompt);
}

// Page 125 of 10,001 results: from 10000 on a number keeps one blank before
// its name, and a name that would run past column 80 in the fourth column is
// cut there instead of wrapping.
TEST(SearchPages, FiveDigitNumbersKeepABlankAndTheFourthColumnIsCutAtEighty) {
  Scenario s;
  s.file("SETUP.FLG", SetupWith("8", "20000"))
      .file("ALPHA.FLG", DataFile({}, NumberedNames("F", 10001, 7, "ZIP")));
  // 10001 results make 126 screens of 80. The 125 blanks pass every page break, so waits[k] for k
  // from 1 is the break under page k.
  Outcome out = s.keys("5*\r" + std::string(125, ' ')).run();
  const std::vector<Screen> waits = KeyWaits(out);
  ASSERT_EQ(waits.size(), 126u) << out.text();
  // waits[2] is the break under the second page, which shows results 81 to 160.
  const Screen& page2 = waits[2];
  EXPECT_EQ(page2.row(3),
            "81  F0000081.ZIP     101 F0000101.ZIP     121 F0000121.ZIP     141 F0000141.ZIP");
  // The break under page 125 shows results 9921 to 10000, with 10000 at the foot of the fourth
  // column.
  const Screen& page125 = waits[125];
  EXPECT_EQ(RowsOf(page125, 21, 24),
            (Rows{
                "9939 F0009939.ZIP    9959 F0009959.ZIP    9979 F0009979.ZIP    9999 F0009999.ZIP",
                "9940 F0009940.ZIP    9960 F0009960.ZIP    9980 F0009980.ZIP    10000 F0010000.ZI",
                "",
                kPagePrompt + std::string(13, ' ') + "10001 records qualify.",
            }));
  EXPECT_EQ(out.row(3), "10001 F0010001.ZIP");
  EXPECT_EQ(out.row(24), kEndPrompt);
}

TEST(SearchPrompts, SAtAPageBreakGoesBackToTheSearchScreenForAFreshSearch) {
  for (std::string key : {"s", "S"}) {
    Scenario s;
    s.file("ALPHA.FLG", DataFile({}, SampleNames(200)));
    Outcome back = s.keys("5*\r" + key).run();
    EXPECT_EQ(back.rows(1, 10), SearchScreen(kHelpFor8)) << key;
    EXPECT_EQ(back.rows(11, 25), Rows(15, "")) << key;

    // The same scenario runs again. After "s" a new argument is searched, so the page break does
    // not hold on to the earlier results.
    Outcome out = s.keys("5*\r" + key + "NAME0150.ZIP\r").run();
    EXPECT_EQ(out.rows(1, 4),
              (Rows{kTitle + " 1st 8 characters of NAME0150.ZIP", "", "1 NAME0150.ZIP", ""}));
    // The reverse mask covers all twelve characters of the name, after the two columns of "1 ".
    EXPECT_EQ(out.reverse(3), "  ############");
    EXPECT_EQ(out.row(24), kEndPrompt);
  }
}

TEST(SearchPrompts, MAtAPageBreakOrAtTheEndReturnsToTheMainMenu) {
  // M is accepted in either case. With 90 results, "M" answers the page break directly, while a
  // blank passes the break first and M then answers the end prompt.
  for (std::string keys : {"5*\rm", "5*\rM", "5*\r M", "5*\r m"}) {
    Scenario s;
    s.file("ALPHA.FLG", DataFile({}, SampleNames(90)));
    Outcome out = s.keys(keys).run();
    EXPECT_TRUE(ShowsMainMenu(out.screen)) << keys;
  }
}

TEST(SearchPrompts, AnyOtherKeyAtTheEndGivesAnotherSearch) {
  // Enter and "s" are also just other keys at the end prompt. int(key[0]) prints the key's code,
  // because "\r" does not print.
  for (std::string key : {"x", "\r", " ", "s"}) {
    Scenario s;
    s.file("ALPHA.FLG", DataFile({}, kNames));
    Outcome out = s.keys("5ZIP\r" + key).run();
    ASSERT_EQ(KeyWaits(out).size(), 2u);
    // The wait of the end prompt is recorded here because a key follows it. Its screen shows the
    // single match "ZIP" for match length 8.
    EXPECT_EQ(KeyWaits(out)[1].row(3), "1 ZIP");
    EXPECT_EQ(out.rows(1, 10), SearchScreen(kHelpFor8)) << int(key[0]);
  }
}

TEST(MatchLengthDialog, AsksUntilOneToTwelveThenRewritesTheSettingsAtOnce) {
  Scenario s;
  // Loading these values changes them, so rewriting the file shows whether the loaded values or
  // the raw text are written back.
  SetupValues odd;  // values the load normalises
  odd.usageLogPath = "C:\\TELIX";
  odd.maxRecords = "1000.5";
  odd.logBufferLines = "5";
  odd.sortByExtension = "Enabled";
  odd.backupBeforeUpdate = "YES";
  odd.askBackupName = "No";
  s.file("SETUP.FLG", SetupFile(odd)).file("ALPHA.FLG", DataFile({}, kNames));
  // "n" at the argument prompt asks for a length. 0 and 13 are each refused by asking again two
  // rows lower.
  Outcome asking = s.keys("5n\r0\r13\r").run();
  EXPECT_EQ(asking.rows(10, 16), (Rows{
                                     kArgumentPrompt + " n",
                                     "",
                                     kLengthPrompt + " 0",
                                     "",
                                     kLengthPrompt + " 13",
                                     "",
                                     kLengthPrompt,
                                 }));
  EXPECT_EQ(asking.cursorColumn(), static_cast<int>(kLengthPrompt.size()) + 2);
  // Until a valid length is entered, SETUP.FLG keeps its bytes.
  EXPECT_EQ(s.readFile("SETUP.FLG"), SetupFile(odd));

  Outcome out = s.keys("5n\r0\r13\r3\r").run();

  EXPECT_EQ(out.rows(1, 10),
            SearchScreen("argument's first 3 characters.  Or you may use the asterisk"));
  // After 3, the whole file is rewritten from the loaded values. "1000.5" is written as " 1000 ",
  // "5" as " 10 ", "Enabled" as "DISABLED" and "No" as "yes", and the new length appears as " 3 ".
  EXPECT_EQ(s.readFile("SETUP.FLG"),
            Crlf({"TELIX.USE", "C:\\TELIX", " 1000 ", " 10 ", "DISABLED", "YES", "yes", " 3 "}));
}

TEST(MatchLengthDialog, TheNewLengthIsUsedAndSurvivesAReturnToTheMainMenu) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile({}, kNames));
  // A length of 1 applies to the search typed right after it. "ABC" then compares only "A", so the
  // ninth result, AQUA, is on row 11.
  Outcome out = s.keys("5N\r1\rABC\r").run();
  EXPECT_EQ(out.row(1), kTitle + " A");
  EXPECT_EQ(out.row(11), "9 AQUA");

  // Enter alone leaves for the main menu; 5 there starts the search again.
  Outcome again = s.keys("5n\r12\r\r5").run();
  EXPECT_EQ(again.rows(1, 10),
            SearchScreen("argument's first 12 characters.  Or you may use the asterisk"));
  EXPECT_EQ(s.readFile("SETUP.FLG"), SetupWith("12"));  // the other seven values as they were
}

TEST(MatchLengthDialog, AFractionIsKeptAsTypedAndCountsRoundedHalvesToEven) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile({}, kNames));
  Outcome out = s.keys("5n\r2.5\r").run();
  EXPECT_EQ(out.row(7), "argument's first 2.5 characters.  Or you may use the asterisk");
  EXPECT_EQ(s.readFile("SETUP.FLG"), SetupWith("2.5"));

  // Read back at the next choice, 2.5 compares two characters.
  Outcome search = s.keys("5ABCDEF\r").run();
  EXPECT_EQ(search.rows(1, 10),
            (Rows{kTitle + " 1st 2.5 characters of ABCDEF", "", "1 AB", "2 AB.ZIP", "3 ABC",
                  "4 ABC.ARC", "5 ABCDEF", "6 ABCDEFGH.ZIP", "7 ABX.ZIP", ""}));
}

TEST(MatchLengthDialog, AFullDiskIsReportedAndKeepsTheOldSettings) {
  Scenario s;
  // diskFullAfter(0) makes the first write fail.
  s.file("ALPHA.FLG", DataFile({}, kNames)).diskFullAfter(0);
  const std::string before = s.readFile("SETUP.FLG");
  Outcome out = s.keys("5n\r3\r").run();
  EXPECT_EQ(out.rows(12, 18),
            (Rows{kLengthPrompt + " 3", "", "ERROR: Disk full.", "", "", "", "Hit any key:"}));
  // The error rings the bell once.
  EXPECT_EQ(out.bells, 1);
  EXPECT_EQ(s.readFile("SETUP.FLG"), before);

  // In a later run the help line still reads 8, so a failed write leaves the old length in force
  // as well as on disk.
  Outcome after = s.keys("5n\r3\rx5").run();
  EXPECT_EQ(after.row(7), kHelpFor8);
}

}  // namespace
}  // namespace fl::test
