// The rename dialog for names from the usage log: which names pass silently,
// and the exact screen of each loop, drawn below a line of scan dots.
#include "update/filename_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_fixture.h"

namespace fl {
namespace {

using test::TestConsole;

// Checks FilenameCheck on a console that already shows a scan's dots on row 1. Names it accepts
// come back unchanged, with the screen, cursor and bell left untouched. Each rejected name drives
// a rename dialog, and the test compares every row it draws, the upper-cased name it returns,
// where the cursor ends, the single bell, and that the key script is fully used up. The cases show
// that wildcards, blanks, or a quote after the first character do not make a name fail, while more
// than 12 characters, a comma, or any quote in a typed answer do.
TEST(FilenameCheck, PassesNamesThatFitWithoutAWord) {
  for (const std::string name : {"", "A", "ABCDEFGH.ZIP", "A B*?[].X", "MID\"QUOTE"}) {
    TestConsole tc;
    tc.console.printText("Working..", End::Stay);
    EXPECT_EQ(FilenameCheck(tc.console, name), name);
    EXPECT_EQ(tc.row(1), "Working..");
    EXPECT_EQ(tc.console.cursorRow(), 1);
    EXPECT_EQ(tc.terminal.bells(), 0);
  }
}

// One rename dialog: the name as logged, the typed keys with "\r" ending each answer, the name
// expected back and the expected rows.
struct DialogCase {
  const char* what;
  std::string name;  // as taken from the log
  std::string keys;
  std::string result;
  std::vector<std::string> rows;  // from row 1, which holds the scan's dots; no trailing blanks
};

TEST(FilenameCheck, AsksUntilAFittingNameIsTyped) {
  // Joined to names and answers in the rows below; the trailing blank of again shows only when an
  // answer follows it, since compared rows lose trailing blanks.
  const std::string tooLong = " is too long to be a filename.";
  const std::string again = "That's not a filename.  Try again: ";
  // In the last two cases the logged name is refused for its comma or leading quote without the
  // too-long message, so the dialog opens straight at the try-again prompt on row 2.
  const std::vector<DialogCase> cases = {
      {"13 characters, renamed in lower case",
       "ABCDEFGHI.ZIP",
       "new.zip\r",
       "NEW.ZIP",
       {"Working.", "", "ABCDEFGHI.ZIP" + tooLong, "", "Please rename it: new.zip", "",
        "Thank you very much."}},
      {"a replacement that is too long itself",
       "LONGFILENAME.ZIP",
       "stilltoolong.zip\rok.zip\r",
       "OK.ZIP",
       {"Working.", "", "LONGFILENAME.ZIP" + tooLong, "", "Please rename it: stilltoolong.zip", "",
        "STILLTOOLONG.ZIP" + tooLong, "", "Please rename it: ok.zip", "", "Thank you very much."}},
      {"Enter alone, twice",
       "LONGFILENAME.ZIP",
       "\r\rok.zip\r",
       "OK.ZIP",
       {"Working.", "", "LONGFILENAME.ZIP" + tooLong, "", "Please rename it:",
        "That's not a filename.  Try again:", again + "ok.zip", "", "Thank you very much."}},
      {"too long at the second prompt",
       "LONGFILENAME.ZIP",
       "\rmuchtoolongname\rok\r",
       "OK",
       {"Working.", "", "LONGFILENAME.ZIP" + tooLong, "",
        "Please rename it:", again + "muchtoolongname", "", "MUCHTOOLONGNAME" + tooLong, "",
        "Please rename it: ok", "", "Thank you very much."}},
      {"blanks around the answer are dropped, blanks inside kept",
       "LONGFILENAME.ZIP",
       "  a b.zip  \r",
       "A B.ZIP",
       {"Working.", "", "LONGFILENAME.ZIP" + tooLong, "", "Please rename it:   a b.zip", "",
        "Thank you very much."}},
      {"a comma would make two records",
       "LONGFILENAME.ZIP",
       "a,b\r\"c,d\"\rok\r",
       "OK",
       {"Working.", "", "LONGFILENAME.ZIP" + tooLong, "", "Please rename it: a,b",
        again + "\"c,d\"", again + "ok", "", "Thank you very much."}},
      {"a quote is refused however long the answer",
       "LONGFILENAME.ZIP",
       "\"quoted.zip\"\rverylongquote\"s\rok\r",
       "OK",
       {"Working.", "", "LONGFILENAME.ZIP" + tooLong, "", "Please rename it: \"quoted.zip\"",
        again + "verylongquote\"s", again + "ok", "", "Thank you very much."}},
      {"a name from the log with a comma in it (from a quoted log line)",
       "A,B.ZIP",
       "ab.zip\r",
       "AB.ZIP",
       {"Working.", again + "ab.zip", "", "Thank you very much."}},
      {"a name from the log that opens with a quote",
       "\"ODD.ZIP",
       "odd.zip\r",
       "ODD.ZIP",
       {"Working.", again + "odd.zip", "", "Thank you very much."}},
  };
  for (const DialogCase& c : cases) {
    TestConsole tc(c.keys);
    tc.console.printText("Working.", End::Stay);
    EXPECT_EQ(FilenameCheck(tc.console, c.name), c.result) << c.what;
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(tc.row(static_cast<int>(r) + 1), c.rows[r]) << c.what << ", row " << r + 1;
    }
    // The scan's next dot goes to the line after "Thank you very much.".
    EXPECT_EQ(tc.console.cursorRow(), static_cast<int>(c.rows.size()) + 1) << c.what;
    EXPECT_EQ(tc.console.cursorColumn(), 1) << c.what;
    // Every dialog rings the bell exactly once, however many prompts it shows.
    EXPECT_EQ(tc.terminal.bells(), 1) << c.what;
    // Zero keys left means the dialog read through the final Enter, and that no answer was left
    // unread.
    EXPECT_EQ(tc.terminal.keysLeft(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace fl
