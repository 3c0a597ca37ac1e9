// Ctrl-C in the middle of a manual entry, on the real fetchledger in a
// pseudo-terminal of the test's own: whatever prompt it comes at, the program
// ends by the signal and both lists are whole, each as it was or as written.
#include <signal.h>

#include <gtest/gtest.h>

#include "pseudo_terminal.h"
#include "support/app_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

TEST(ManualEntryOnTheTerminal, CtrlCAtAnyPromptLeavesBothListsWhole) {
  const LastEntryStamp stamp{930415, 93000};
  const std::string before = DataFile(stamp, {"B.ZIP", "D.ZIP"});
  const std::string alphaWritten = DataFile(stamp, {"A.ZIP", "B.ZIP", "C.ZIP", "D.ZIP"});
  struct Step {
    std::string keys, awaited;
  };
  struct Case {
    const char* prompt;
    std::vector<Step> steps;
    std::string alphaAfter;
  } cases[] = {
      {"a filename", {{"4", "#3 (or"}, {"a.zip\r", "#4 (or"}}, before},
      {"the review", {{"4a.zip\rc.zip\r\r", "(A)bort:"}}, before},
      {"the fix of an entry",
       {{"4a.zip\rc.zip\r\r", "(A)bort:"}, {"n", "no change)"}, {"4\r", "to delete it."}},
       before},
      // Back-ups on: the question for EXTEN.FLG comes after ALPHA.FLG is written.
      {"the back-up of the extension list",
       {{"4a.zip\rc.zip\r\ry", "ALPHA.FLG:"}, {"\r", "EXTEN.FLG:"}},
       alphaWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    TempFolder work;
    SeedWithShippedFiles(work.path());
    WriteBytes(work.path() / "ALPHA.FLG", before);
    WriteBytes(work.path() / "EXTEN.FLG", before);
    WriteBytes(work.path() / "SETUP.FLG", SetupFile({.backupBeforeUpdate = "YES"}));

    PseudoTerminalRun run(work.path());
    ASSERT_TRUE(run.waitForOutput("Enter choice:"));
    for (const Step& step : c.steps) {
      std::size_t mark = run.mark();
      run.type(step.keys);
      ASSERT_TRUE(run.waitForOutput(step.awaited, mark)) << step.awaited;
    }
    run.type("\x03");
    int status = run.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_EQ(ReadBytes(work.path() / "ALPHA.FLG"), c.alphaAfter);
    EXPECT_EQ(ReadBytes(work.path() / "EXTEN.FLG"), before);
    // Nothing but the shipped files, the lists and what the hand-over made.
    for (const auto& entry : fs::directory_iterator(work.path())) {
      std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "SETUP.FLG" || name == "ALPHA.FLG" || name == "EXTEN.FLG" ||
                  name == "TELIX.USE" || name == "TEMP.FLG" || name == "ALPHA.BAK")
          << name;
    }
  }
}

}  // namespace
}  // namespace fl::test
