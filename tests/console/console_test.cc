// Console operations over a scripted keyboard and a fixed clock: the layout
// rules the screens count on, and how typed answers are edited and checked.
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_console.h"

namespace fl {
namespace {

// A console typed at with the clock at 7 March 2026, 09:05:02.
struct ConsoleFixture : test::TestConsole {
  // The keys default to an empty script, so a fixture built without keys throws ScriptExhausted at
  // its first key wait; the fixed clock lets dateText and timeText be checked to the second.
  explicit ConsoleFixture(std::string keys = "")
      : TestConsole(std::move(keys), DateTime{2026, 3, 7, 9, 5, 2}) {}
};

// --- Output -------------------------------------------------------------

TEST(ConsoleOutput, PrintTextEndsTheLineOrStays) {
  ConsoleFixture f;
  // End::Stay leaves the cursor just after "one ", so "two" continues on row 1. The default end
  // moves to column 1 of the next row, so two ended lines leave the cursor at row 3, column 1.
  f.console.printText("one ", End::Stay);
  f.console.printText("two");
  f.console.printText("three");
  EXPECT_EQ(f.row(1), "one two");
  EXPECT_EQ(f.row(2), "three");
  EXPECT_EQ(f.console.cursorRow(), 3);
  EXPECT_EQ(f.console.cursorColumn(), 1);
}

TEST(ConsoleOutput, EmptyLineAlwaysMovesDownAndKeepsTheRow) {
  ConsoleFixture f;
  f.console.locate(5, 1);
  f.console.printText("old");
  f.console.locate(5, 1);
  // An empty string writes no cells, so "old" survives on row 5, but it still ends the line and
  // moves the cursor from row 5 to row 6.
  f.console.printText("");
  EXPECT_EQ(f.console.cursorRow(), 6);
  EXPECT_EQ(f.row(5), "old");
}

TEST(ConsoleOutput, LineFillingColumnEightyMovesOneRowOnly) {
  ConsoleFixture f;
  // The 80 x's fill row 1 and leave the wrap pending. Ending that line moves down one row only, so
  // "next" lands on row 2, not row 3.
  f.console.printText(std::string(80, 'x'));
  f.console.printText("next");
  EXPECT_EQ(f.row(2), "next");
  // An empty line right after column 80 is the only move down.
  f.console.printText(std::string(80, 'y'), End::Stay);
  // The 80 y's fill row 3 with End::Stay. The empty line is then the single move down, from row 3
  // to row 4, column 1.
  f.console.printText("");
  EXPECT_EQ(f.console.cursorRow(), 4);
  EXPECT_EQ(f.console.cursorColumn(), 1);
}

TEST(ConsoleOutput, LongTextWrapsOntoTheNextRow) {
  ConsoleFixture f;
  f.console.locate(3, 75);
  // From column 75 only six characters fit, in columns 75 to 80, so row 3 reads 74 blanks then
  // "012345". The other four wrap to row 4, and ending the line puts the cursor on row 5.
  f.console.printText("0123456789");
  EXPECT_EQ(f.row(3), std::string(74, ' ') + "012345");
  EXPECT_EQ(f.row(4), "6789");
  EXPECT_EQ(f.console.cursorRow(), 5);
}

TEST(ConsoleOutput, PrintingBelowTheLastRowScrolls) {
  ConsoleFixture f;
  for (int i = 1; i <= 30; ++i) f.console.printText("line " + std::to_string(i));
  EXPECT_EQ(f.row(1), "line 7");
  EXPECT_EQ(f.row(24), "line 30");
  EXPECT_EQ(f.row(25), "");
  EXPECT_EQ(f.console.cursorRow(), 25);
}

TEST(ConsoleOutput, LocateWithRowAloneKeepsTheColumn) {
  ConsoleFixture f;
  f.console.locate(10, 20);
  // With one argument, locate moves only the row: column 20 from the earlier call is kept.
  f.console.locate(4);
  EXPECT_EQ(f.console.cursorRow(), 4);
  EXPECT_EQ(f.console.cursorColumn(), 20);
}

TEST(ConsoleOutput, ReverseVideoForATitle) {
  ConsoleFixture f;
  f.console.setVideo(Video::Reverse);
  // The title with its blanks is 26 characters, giving 26 marks on row 1. Going back to Normal
  // before the empty line keeps "body" on row 2 unmarked.
  f.console.printText(" Fetchledger Data Display ", End::Stay);
  f.console.setVideo(Video::Normal);
  f.console.printText("");
  f.console.printText("body");
  EXPECT_EQ(f.console.screen().reverseMask(1), std::string(26, '#'));
  EXPECT_EQ(f.console.screen().reverseMask(2), "");
}

TEST(ConsoleOutput, ClearScreenBlanksAndGoesHome) {
  ConsoleFixture f;
  f.console.locate(12, 40);
  f.console.printText("text");
  // clearScreen also sends the cursor home, even from row 12, column 40.
  f.console.clearScreen();
  EXPECT_EQ(f.row(12), "");
  EXPECT_EQ(f.console.cursorRow(), 1);
  EXPECT_EQ(f.console.cursorColumn(), 1);
}

TEST(ConsoleOutput, NumbersInPrintAndTextForm) {
  ConsoleFixture f;
  f.console.printText("Count:", End::Stay);
  // printNumber writes numberText's form and then one blank. For 1000 that is a blank in the sign
  // place, the digits and a trailing blank, so no explicit spaces are needed around it to get
  // "Count: 1000 names".
  f.console.printNumber(1000, End::Stay);
  f.console.printText("names");
  EXPECT_EQ(f.row(1), "Count: 1000 names");
  // numberText has the sign place but no trailing blank: " 1000" for a positive number, "-3" with
  // the minus in that place.
  EXPECT_EQ(f.console.numberText(1000), " 1000");
  EXPECT_EQ(f.console.numberText(-3), "-3");
}

TEST(ConsoleOutput, SpacesWriteBlanksOverOldText) {
  ConsoleFixture f;
  f.console.printText("abcdef");
  f.console.locate(1, 2);
  // From column 2, three blanks overwrite b, c and d and leave the cursor at column 5. The cells
  // after them keep "ef".
  f.console.spaces(3);
  EXPECT_EQ(f.row(1), "a   ef");
  EXPECT_EQ(f.console.cursorColumn(), 5);
}

// --- tabTo --------------------------------------------------------------

TEST(ConsoleTab, WritesBlanksUpToTheColumn) {
  ConsoleFixture f;
  f.console.printText("ab", End::Stay);
  // After "ab" the cursor is at column 3, so tabTo(10) writes blanks in columns 3 to 9 and "x"
  // lands in column 10.
  f.console.tabTo(10);
  f.console.printText("x");
  EXPECT_EQ(f.row(1), "ab       x");
}

TEST(ConsoleTab, AtTheColumnStaysPut) {
  ConsoleFixture f;
  f.console.printText("abc", End::Stay);
  // When the cursor is already at the target column, tabTo writes nothing and moves nothing.
  f.console.tabTo(4);
  EXPECT_EQ(f.console.cursorRow(), 1);
  EXPECT_EQ(f.console.cursorColumn(), 4);
}

TEST(ConsoleTab, PastTheColumnContinuesOnTheNextRow) {
  ConsoleFixture f;
  f.console.printText("abcdef", End::Stay);
  // The cursor at column 7 is past column 3, so tabTo goes on at the next row and writes blanks up
  // to column 3 there. Row 1 is left as it was.
  f.console.tabTo(3);
  f.console.printText("x");
  EXPECT_EQ(f.row(1), "abcdef");
  EXPECT_EQ(f.row(2), "  x");
}

TEST(ConsoleTab, PendingWrapCountsAsPastEveryColumn) {
  ConsoleFixture f;
  f.console.printText(std::string(80, 'n'), End::Stay);
  // A pending wrap counts as past column 5. The tab goes one row down and puts "x" at row 2,
  // column 5, and row 3 stays empty.
  f.console.tabTo(5);
  f.console.printText("x");
  EXPECT_EQ(f.row(2), "    x");
  EXPECT_EQ(f.row(3), "");
}

// --- Typed lines --------------------------------------------------------

TEST(ConsoleInput, EchoesTheLineAndMovesToTheNextRow) {
  ConsoleFixture f("abc\n");
  // The typed keys are echoed after the prompt. Enter then ends the line as printText's default
  // end does.
  EXPECT_EQ(f.console.inputLine("Name: "), "abc");
  EXPECT_EQ(f.row(1), "Name: abc");
  EXPECT_EQ(f.console.cursorRow(), 2);
  EXPECT_EQ(f.console.cursorColumn(), 1);
}

TEST(ConsoleInput, ReturnsTheFieldWithoutBlanksOrQuotes) {
  // Blanks around the field are dropped. A quoted field loses its quotes and the blanks outside
  // them but keeps its comma.
  ConsoleFixture f("   spaced out   \n  \"a, b\" \n");
  EXPECT_EQ(f.console.inputLine("? "), "spaced out");
  EXPECT_EQ(f.console.inputLine("? "), "a, b");
}

TEST(ConsoleInput, CommaGivesRedoFromStartAndTheQuestionAgain) {
  ConsoleFixture f("a,b\nab\n");
  // A comma outside quotes rejects the answer. The echoed line stays, "Redo from start" takes the
  // next row, and the prompt is asked again on the row after that. Only the accepted "ab" is
  // returned.
  EXPECT_EQ(f.console.inputLine("Name: "), "ab");
  EXPECT_EQ(f.row(1), "Name: a,b");
  EXPECT_EQ(f.row(2), "Redo from start");
  EXPECT_EQ(f.row(3), "Name: ab");
  EXPECT_EQ(f.console.cursorRow(), 4);
}

TEST(ConsoleInput, TextAfterAClosingQuoteGivesRedoFromStart) {
  ConsoleFixture f("\"a\" b\nok\n");
  // Text after a closing quote is rejected the same way, costing one Redo row before "ok" is
  // accepted.
  EXPECT_EQ(f.console.inputLine("? "), "ok");
  EXPECT_EQ(f.row(2), "Redo from start");
}

TEST(ConsoleInput, BackspaceRemovesTheLastCharacterAndItsCell) {
  ConsoleFixture f("abx\bc\n");
  // Backspace drops the x from the answer and blanks its echoed cell, so "c" takes that cell.
  EXPECT_EQ(f.console.inputLine("Name: "), "abc");
  EXPECT_EQ(f.row(1), "Name: abc");
}

TEST(ConsoleInput, DeleteKeyWorksLikeBackspace) {
  ConsoleFixture f(std::string("xyz\x7f\x7f") + "1\n");
  // Each of the two delete bytes removes one character, z and then y, leaving "x" before "1".
  EXPECT_EQ(f.console.inputLine("> "), "x1");
  EXPECT_EQ(f.row(1), "> x1");
}

TEST(ConsoleInput, BackspaceOnAnEmptyLineLeavesThePrompt) {
  ConsoleFixture f("\b\bz\b\b\n");
  // A backspace with nothing typed leaves the prompt alone. "z" and two backspaces give an empty
  // answer. Rows drop trailing blanks, so the prompt's blank does not show.
  EXPECT_EQ(f.console.inputLine("Name: "), "");
  EXPECT_EQ(f.row(1), "Name:");
}

TEST(ConsoleInput, ControlAndNonCharacterKeysTypeNothing) {
  ConsoleFixture f(std::string("a\x1b\tb\n"));
  // The escape and tab bytes are read but add nothing to the answer or the screen.
  EXPECT_EQ(f.console.inputLine(""), "ab");
}

TEST(ConsoleInput, TypedTextWrapsAndBackspaceFollowsIt) {
  ConsoleFixture f("abc\b\bx\n");
  std::string prompt(78, 'p');
  // With a 78-character prompt, "a" and "b" fill columns 79 and 80 and "c" wraps to row 2. The
  // first backspace clears c's cell on row 2, and the second reaches back to column 80 of row 1,
  // where "x" is typed and the wrap is left pending.
  EXPECT_EQ(f.console.inputLine(prompt), "ax");
  EXPECT_EQ(f.row(1), prompt + "ax");
  EXPECT_EQ(f.row(2), "");
  // Enter right after column 80 moves down one row only.
  EXPECT_EQ(f.console.cursorRow(), 2);
  EXPECT_EQ(f.console.cursorColumn(), 1);
}

TEST(ConsoleInput, BackspaceFindsCellsAfterTheScreenScrolled) {
  ConsoleFixture f("ab\b\bz\n");
  f.console.locate(25, 1);
  std::string prompt(79, 'p');
  // The 79-character prompt on row 25 puts "a" in column 80. "b" wraps and scrolls, moving row 25
  // up to 24. Backspace must then find a's cell on row 24, where "z" goes, and Enter moves down
  // just once, to row 25.
  EXPECT_EQ(f.console.inputLine(prompt), "z");
  EXPECT_EQ(f.row(24), prompt + "z");
  EXPECT_EQ(f.row(25), "");
  EXPECT_EQ(f.console.cursorRow(), 25);
}

TEST(ConsoleInput, LineIsLimitedTo255CharactersWithABeep) {
  ConsoleFixture f(std::string(260, 'k') + "\n");
  std::string line = f.console.inputLine("");
  // Only 255 characters are kept. Each of the five extra keys sounds the bell once instead of
  // being typed.
  EXPECT_EQ(line, std::string(255, 'k'));
  EXPECT_EQ(f.terminal.bells(), 5);
}

TEST(ConsoleInput, WaitForEnterTakesAnyText) {
  ConsoleFixture f("a,\"b\" c\n");
  // waitForEnter applies no comma or quote rule, so nothing is redone. Every key through Enter is
  // consumed, leaving none in the script.
  f.console.waitForEnter("Hit <Enter> ");
  EXPECT_EQ(f.row(1), "Hit <Enter> a,\"b\" c");
  EXPECT_EQ(f.row(2), "");
  EXPECT_EQ(f.console.cursorRow(), 2);
  EXPECT_EQ(f.terminal.keysLeft(), 0u);
}

TEST(ConsoleInput, RawLineKeepsCommasQuotesAndBlanks) {
  ConsoleFixture f(" a, \"b\" \n");
  // inputRawLine returns the echoed text unchanged: leading and trailing blanks, commas and quotes
  // are all kept.
  EXPECT_EQ(f.console.inputRawLine("? "), " a, \"b\" ");
}

TEST(ConsoleInput, KeysOfATypedLineAreAwaitedAsLineWaits) {
  ConsoleFixture f("a\n");
  int lineWaits = 0;
  // Every key read for a typed line is a Line wait, Enter included, so "a" plus Enter counts two.
  f.terminal.onWait([&](const Frame& frame) { lineWaits += frame.kind == WaitKind::Line; });
  f.console.inputLine("? ");
  EXPECT_EQ(lineWaits, 2);
}

// --- Numbers typed ------------------------------------------------------

TEST(ConsoleNumber, EmptyAnswerIsZero) {
  ConsoleFixture f("\n");
  // An empty answer gives 0 without a Redo line, so row 2 stays empty.
  EXPECT_EQ(f.console.inputNumber("How many? "), 0.0f);
  EXPECT_EQ(f.row(2), "");
}

TEST(ConsoleNumber, ReadsSignsFractionsAndBlanks) {
  ConsoleFixture f("  42  \n-1.5\n");
  // Blanks around the number are dropped, and a sign and a fraction are read.
  EXPECT_EQ(f.console.inputNumber("? "), 42.0f);
  EXPECT_EQ(f.console.inputNumber("? "), -1.5f);
}

TEST(ConsoleNumber, LettersGiveRedoFromStartAndTheQuestionAgain) {
  ConsoleFixture f("abc\n12x\n\"7\"\n7\n");
  // Letters, trailing letters and a quoted number are each rejected. Every rejection costs two
  // rows, the echo and "Redo from start", so the accepted 7 is echoed on row 7.
  EXPECT_EQ(f.console.inputNumber("How many? "), 7.0f);
  EXPECT_EQ(f.rows(1, 7), (std::vector<std::string>{
                              "How many? abc",
                              "Redo from start",
                              "How many? 12x",
                              "Redo from start",
                              "How many? \"7\"",
                              "Redo from start",
                              "How many? 7",
                          }));
}

TEST(ConsoleNumber, CommaGivesRedoFromStart) {
  ConsoleFixture f("1,5\n15\n");
  // A comma in a number rejects it too, instead of being read as a separator.
  EXPECT_EQ(f.console.inputNumber("? "), 15.0f);
  EXPECT_EQ(f.row(2), "Redo from start");
}

// --- Keys, bell, clock --------------------------------------------------

TEST(ConsoleKeys, ReadKeyReturnsTheCharacterWithoutShowingIt) {
  ConsoleFixture f("a\n\r\x1b");
  // "\n" and "\r" both come back as kEnterKey. readKey echoes nothing, so row 1 stays empty and
  // the cursor stays at column 1.
  EXPECT_EQ(f.console.readKey(), 'a');
  EXPECT_EQ(f.console.readKey(), kEnterKey);
  EXPECT_EQ(f.console.readKey(), kEnterKey);
  EXPECT_EQ(f.console.readKey(), kEscapeKey);
  EXPECT_EQ(f.row(1), "");
  EXPECT_EQ(f.console.cursorColumn(), 1);
}

TEST(ConsoleKeys, RunningOutOfKeysStopsTheProgram) {
  ConsoleFixture f("");
  // ScriptExhausted is thrown both by a bare readKey and by an inputLine whose script ends before
  // Enter.
  EXPECT_THROW(f.console.readKey(), ScriptExhausted);
  ConsoleFixture g("ab");
  EXPECT_THROW(g.console.inputLine("? "), ScriptExhausted);
}

TEST(ConsoleKeys, BeepSoundsTheBell) {
  ConsoleFixture f;
  // Each beep sounds the bell once on the terminal.
  f.console.beep();
  f.console.beep();
  EXPECT_EQ(f.terminal.bells(), 2);
}

TEST(ConsoleClock, DateAndTimeWithTwoDigitsEach) {
  ConsoleFixture f;
  // The date is month-day-year, and every field but the year is padded to two digits.
  EXPECT_EQ(f.console.dateText(), "03-07-2026");
  EXPECT_EQ(f.console.timeText(), "09:05:02");
}

TEST(ConsoleClock, SystemClockGivesAPlausibleLocalTime) {
  // This reads the real clock, so only ranges are checked.
  DateTime now = SystemClock().now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
}

TEST(ConsoleEnd, ProgramEndedHandsTheFinalScreenToTheTerminal) {
  ConsoleFixture f;
  f.console.printText("Goodbye");
  // programEnded gives the terminal a frame marked ended that holds the final screen.
  f.console.programEnded();
  EXPECT_TRUE(f.terminal.lastFrame().ended);
  EXPECT_EQ(f.terminal.lastFrame().screen.row(1), "Goodbye");
}

}  // namespace
}  // namespace fl
