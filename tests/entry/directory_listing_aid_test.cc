// The listing requests of a manual entry: which typed lines ask for a listing
// and the exact command line each one hands to the host (a recording shell
// stands in for it), what the screen looks like around the program's own
// directory command, and that a typed line stays data.
#include "entry/directory_listing_aid.h"

#include <gtest/gtest.h>

#include "support/on_screen.h"
#include "support/temp_folder.h"
#include "support/test_console.h"

namespace fl::test {
namespace {

// Records the command lines instead of carrying them out, and prints a mark
// where the command's output would start.
class RecordingShell : public HostShell {
 public:
  void runCommand(const std::string& commandLine, Console& console) override {
    lines.push_back(commandLine);
    console.printText("(listing)");
  }
  std::vector<std::string> lines;
};

TEST(DirectoryListingAid, RecognisesTheThreeKindsAndBuildsTheirCommandLines) {
  struct Case {
    const char* typed;
    const char* commandLine;  // nullptr: a name, not a request
    bool title;
  } cases[] = {
      {"c:\\mysub\\*.zip/w", "dir c:\\mysub\\*.zip/w", true},
      {"a:\\", "dir a:\\", true},
      {"D:\\TELIX\\DL /p", "dir D:\\TELIX\\DL /p", true},
      {"b:\\a-path-far-longer-than-twelve-characters",
       "dir b:\\a-path-far-longer-than-twelve-characters", true},
      {"zip", "dir *.zip/w", true},
      {"Gif", "dir *.Gif/w", true},
      {"TXT", "dir *.TXT/w", true},
      {"exe", "dir *.exe/w", true},
      {"aRj", "dir *.aRj/w", true},
      {"doc", "dir *.doc/w", true},
      {"ARC", "dir *.ARC/w", true},
      {"dir", "dir/w/p", false},
      {"DIR", "dir/w/p", false},
      {"Dir", "dir/w/p", false},
      {"e:\\", nullptr, false},
      {"a:", nullptr, false},
      {"c:/sub", nullptr, false},
      {"*.ZIP", nullptr, false},
      {"ZIP.GIF", nullptr, false},
      {"LZH", nullptr, false},
      {"dir/w", nullptr, false},
      {"GAME.ZIP", nullptr, false},
      {"", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestConsole screen;
    screen.console.printText("before");
    TempFolder folder;
    auto files = MakePosixFiles(folder.path());
    RecordingShell shell;
    Services services(screen.console, *files, shell);

    bool listed = DirectoryListingAid(services, c.typed);

    if (c.commandLine == nullptr) {
      EXPECT_FALSE(listed);
      EXPECT_EQ(ListingRequestOf(c.typed), ListingRequest::None);
      EXPECT_TRUE(shell.lines.empty());
      EXPECT_EQ(screen.row(1), "before");
      continue;
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(shell.lines, std::vector<std::string>{c.commandLine});
    // A cleared screen; the listing under the title, or from row 1 without it.
    if (c.title) {
      EXPECT_EQ(screen.rows(1, 3),
                (std::vector<std::string>{" Fetchledger Manual Data Entry", "(listing)", ""}));
      EXPECT_EQ(screen.console.screen().reverseMask(1), std::string(31, '#'));
    } else {
      EXPECT_EQ(screen.rows(1, 2), (std::vector<std::string>{"(listing)", ""}));
    }
  }
}

// The program's own directory command behind the aid, in a folder of its own.
class ListingOnScreen : public ::testing::Test {
 protected:
  bool aid(const std::string& typed) { return DirectoryListingAid(step_.services(), typed); }
  StepOnScreen step_;
};

TEST_F(ListingOnScreen, ADirectoryWordPausesAfterAScreenfulFromRowOne) {
  for (int i = 100; i < 230; ++i) step_.writeFile("F" + std::to_string(i) + ".ZIP", "");
  step_.keys(" ");
  ASSERT_TRUE(aid("Dir"));
  ASSERT_FALSE(step_.waits.empty());
  const Screen& paused = step_.waits.front().screen;
  EXPECT_EQ(paused.row(1), " Directory of " + step_.files().currentDirectoryText());
  EXPECT_EQ(paused.row(3).substr(0, 16), "F100.ZIP        ");
  EXPECT_EQ(paused.row(24), "Press any key to continue . . .");
  EXPECT_EQ(step_.keysLeft(), 0u);
}

TEST_F(ListingOnScreen, ADrivePathIsListedThroughItsFolderWithTheTypedSwitches) {
  step_.writeFile("Telix/DL/ONE.ZIP", "1").writeFile("Telix/DL/two.zip", "22");
  step_.writeFile("Telix/DL/THREE.ARJ", "333");
  ScopedEnvironment driveC("FETCHLEDGER_DRIVE_C", step_.folder().path());
  ScopedEnvironment noDriveA("FETCHLEDGER_DRIVE_A", std::nullopt);

  ASSERT_TRUE(aid("c:\\telix\\dl\\*.ZIP/W"));
  EXPECT_EQ(step_.rows(1, 6), (std::vector<std::string>{
                                  " Fetchledger Manual Data Entry",
                                  " Directory of C:\\TELIX\\DL",
                                  "",
                                  "ONE.ZIP         two.zip",
                                  "        2 file(s)              3 bytes",
                                  "",
                              }));

  // A drive that stands for no folder is reported, and the session goes on.
  ASSERT_TRUE(aid("a:\\"));
  EXPECT_EQ(step_.rows(1, 3),
            (std::vector<std::string>{
                " Fetchledger Manual Data Entry",
                "Invalid drive: no folder is set for it (set FETCHLEDGER_DRIVE_A)", ""}));
}

TEST_F(ListingOnScreen, TheTypedTextNeverBecomesACommand) {
  const std::string list = "Fetchledger v2.4\r\n 0 \r\n 0 \r\n 0 \r\n";
  step_.writeFile("ALPHA.FLG", list);
  ScopedEnvironment driveC("FETCHLEDGER_DRIVE_C", step_.folder().path());
  // Were the line ever read by a command interpreter, these would remove or
  // replace the list (named by its full path, wherever the test runs).
  const std::string target = step_.folder() / "ALPHA.FLG";
  for (const std::string& typed :
       {"c:\\ > " + target, "c:\\*.* & rm -f " + target, "c:\\; rm -f " + target,
        "c:\\`rm -f " + target + "`", "c:\\$(rm -f " + target + ")", "c:\\ | tee " + target}) {
    SCOPED_TRACE(typed);
    EXPECT_NO_THROW(aid(typed));
    EXPECT_EQ(step_.folder().entries(), (std::set<std::string>{"ALPHA.FLG"}));
    EXPECT_EQ(step_.readFile("ALPHA.FLG"), list);
  }
}

}  // namespace
}  // namespace fl::test
