// The usage log's name-and-path screen through the whole program: its rows,
// the default name and path, the refused answers, and "(C)hange".
#include "config/log_location_screen.h"

#include <gtest/gtest.h>

#include "base/ascii_text.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

const std::string kNameQuestion = "Enter name of Telix usage log:";

TEST(LogLocationScreen, ShowsTheNameTheDirectoryAndThePathToBeUsed) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.usageLogName = "OLD.LOG"}));
  Outcome out = s.keys("31telix.use\r\\logs\r").run();
  ASSERT_EQ(out.status, 3) << out.text();
  const std::string folder = s.folder();
  EXPECT_EQ(out.rows(1, 21), (std::vector<std::string>{
                                 "Telix Usage Log's Name and Path Configuration",
                                 "",
                                 "",
                                 "Current usage log name: TELIX.USE",
                                 "Default usage log name: TELIX.USE",
                                 "",
                                 "Enter name of Telix usage log: telix.use",
                                 "",
                                 "",
                                 "Current directory:      " + folder,
                                 "Current usage log path: " + folder,
                                 "Default usage log path: " + folder,
                                 "",
                                 "Enter path where TELIX.USE may be found: \\logs",
                                 "",
                                 "",
                                 "Fetchledger will use the following path and usage log name:",
                                 "",
                                 "\\LOGS\\TELIX.USE",
                                 "",
                                 "(C)hange or hit <Enter> to continue:",
                             }));
  EXPECT_EQ(out.cursorRow(), 21);
  EXPECT_EQ(out.cursorColumn(), 38);

  // Before the name was typed, row 4 showed the name from SETUP.FLG.
  ASSERT_GE(out.frames.size(), 3u);
  EXPECT_EQ(out.frames[2].screen.row(4), "Current usage log name: OLD.LOG");
  EXPECT_EQ(out.frames[2].screen.cursorColumn(), 32);

  Outcome back = s.keys("31telix.use\r\\logs\r\r").run();
  EXPECT_EQ(back.row(6), "1. Filename of your Telix Usage Log:  TELIX.USE");
  EXPECT_EQ(back.row(7), "   Directory path for TELIX.USE:      \\LOGS");
}

// An empty name becomes the default, written behind the question; an empty
// path becomes the path the menu showed, in upper case.
TEST(LogLocationScreen, EmptyAnswersTakeTheDefaults) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.usageLogName = "A-VERY-LONG.NAME.LOG"}));
  Outcome out = s.keys("31\r\r").run();
  EXPECT_EQ(out.row(4), "Current usage log name: TELIX.USE");  // 22 blanks cleared the old one
  EXPECT_EQ(out.row(7), "Enter name of Telix usage log: TELIX.USE");
  EXPECT_EQ(out.row(14), "Enter path where TELIX.USE may be found:");
  EXPECT_EQ(out.row(19), UpperCase(s.folder()) + "\\TELIX.USE");
}

TEST(LogLocationScreen, TwelveCharacterNameIsTakenInUpperCase) {
  Scenario s;
  Outcome out = s.keys("31abcdefgh.log\rc:\\telix\r").run();
  EXPECT_EQ(out.row(4), "Current usage log name: ABCDEFGH.LOG");
  EXPECT_EQ(out.row(14), "Enter path where ABCDEFGH.LOG may be found: c:\\telix");
  EXPECT_EQ(out.row(19), "C:\\TELIX\\ABCDEFGH.LOG");
}

// A name of more than 12 characters, or a name or path with a double quote
// (which SETUP.FLG could not give back), is refused with a beep and the screen
// starts over, showing what was typed at the prompt as the current value.
TEST(LogLocationScreen, RefusedAnswers) {
  struct Case {
    std::string keys;   // after "31"
    std::string shown;  // the refused answer as the message shows it
    int messageRow;     // rows below the question: two empty, the message, one empty, the prompt
    std::string rowFourAfter;
  } cases[] = {
      {"abcdefghi.log\r", "abcdefghi.log", 10, "Current usage log name:"},
      {"a\"b\r", "a\"b", 10, "Current usage log name:"},
      {"\rc:\\a\"b\r", "c:\\a\"b", 17, "Current usage log name: TELIX.USE"},
  };
  for (const Case& c : cases) {
    Scenario s;
    Outcome out = s.keys("31" + c.keys).run();
    std::string at = c.keys + "\n" + out.text();
    EXPECT_EQ(out.bells, 1) << at;
    EXPECT_EQ(out.rows(c.messageRow - 2, c.messageRow + 2),
              (std::vector<std::string>{"", "", c.shown + " is not a valid filename.", "",
                                        "Hit <Enter> to continue:"}))
        << at;

    Outcome again = s.keys("31" + c.keys + "\r").run();
    at = c.keys + "\n" + again.text();
    EXPECT_EQ(again.row(4), c.rowFourAfter) << at;
    EXPECT_EQ(again.row(7), kNameQuestion) << at;
    EXPECT_EQ(again.rows(8, 12), std::vector<std::string>(5, "")) << at;
  }
}

// "(C)hange" starts the screen over. When nothing had been changed before,
// the name and path are read again from SETUP.FLG; otherwise what was typed
// stays.
TEST(LogLocationScreen, ChangeTakesBackWhatWasTypedOnlyWhenNothingWasChangedBefore) {
  struct Case {
    std::string before;  // choices run first
    std::string name, path;
  } cases[] = {
      {"", "Current usage log name: TELIX.USE", "Current usage log path:"},  // none in SETUP.FLG
      {"33", "Current usage log name: NEW.LOG", "Current usage log path: C:\\X"},
  };
  for (const Case& c : cases) {
    Scenario s;
    const std::string keys = "3" + c.before + "1new.log\rc:\\x\rc";
    Outcome out = s.keys(keys).run();
    std::string at = "before '" + c.before + "'\n" + out.text();
    EXPECT_EQ(out.row(4), c.name) << at;
    EXPECT_EQ(out.row(7), kNameQuestion) << at;
    EXPECT_EQ(out.cursorColumn(), 32) << at;

    Outcome path = s.keys(keys + "\r").run();
    EXPECT_EQ(path.row(11), c.path) << at;
  }
}

TEST(LogLocationScreen, KeepingWhatIsShownCountsAsAChangeEvenWhenNothingDiffers) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.usageLogPath = "C:\\TELIX"}));
  const std::string before = s.readFile("SETUP.FLG");
  Outcome out = s.keys("31\r\r\r\r").run();
  EXPECT_EQ(out.row(9), "Save new configuration? (Y/n)") << out.text();
  s.keys("31\r\r\r\ry").run();
  EXPECT_EQ(s.readFile("SETUP.FLG"), before);
}

}  // namespace
}  // namespace fl::test
