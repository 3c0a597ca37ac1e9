// Ctrl-C in the middle of a manual entry, on the real fetchledger in a
// pseudo-terminal of the test's own: whatever prompt it comes at, the program
// ends by the signal and both lists are whole, each as it was or as written.
#include <pty.h>
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

// fetchledger on a pseudo-terminal as its controlling terminal, so that the
// Ctrl-C typed there reaches it as the user's would.
class TerminalRun {
 public:
  explicit TerminalRun(const fs::path& folder) {
    std::string program = binaryPath("fetchledger");
    std::string place = folder.string();
    std::vector<std::string> env =
        childEnvironment(ChildSetup().with("TERM", "xterm").with("LANG", "C.UTF-8"));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {program.data(), nullptr};
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
      if (chdir(place.c_str()) != 0) _exit(126);
      execve(argv[0], argv, envp.data());
      _exit(127);
    }
  }
  ~TerminalRun() {
    if (status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
  }
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;

  void type(const std::string& bytes) {
    ssize_t written = write(master_, bytes.data(), bytes.size());
    (void)written;
  }
  // Reads what the program draws until the text has appeared after the mark.
  bool waitFor(const std::string& text) {
    return until([&] { return output_.find(text, mark_) != std::string::npos; });
  }
  // Later waits look only at what is drawn from now on.
  void markNow() { mark_ = output_.size(); }
  // The wait status of fetchledger once it has ended, else -1.
  int ended() {
    until([&] { return waitpid(pid_, &status_, WNOHANG) == pid_; });
    return status_;
  }

 private:
  // Gives up after a while so that a fault fails instead of hanging.
  template <typename Condition>
  bool until(Condition condition) {
    for (int attempt = 0; attempt < 300; ++attempt) {
      pollfd fd{master_, POLLIN, 0};
      while (poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN)) {
        char buffer[4096];
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) break;
        output_.append(buffer, static_cast<std::size_t>(n));
      }
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
  std::string output_;
  std::size_t mark_ = 0;
};

TEST(ManualEntryOnTheTerminal, CtrlCAtAnyPromptLeavesBothListsWhole) {
  const LastEntryStamp stamp{930415, 93000};
  const std::string before = dataFile(stamp, {"B.ZIP", "D.ZIP"});
  const std::string alphaWritten = dataFile(stamp, {"A.ZIP", "B.ZIP", "C.ZIP", "D.ZIP"});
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
    seedWithShippedFiles(work.path());
    writeBytes(work.path() / "ALPHA.FLG", before);
    writeBytes(work.path() / "EXTEN.FLG", before);
    writeBytes(work.path() / "SETUP.FLG", setupFile({.backupBeforeUpdate = "YES"}));

    TerminalRun run(work.path());
    ASSERT_TRUE(run.waitFor("Enter choice:"));
    for (const Step& step : c.steps) {
      run.markNow();
      run.type(step.keys);
      ASSERT_TRUE(run.waitFor(step.awaited)) << step.awaited;
    }
    run.type("\x03");
    int status = run.ended();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_EQ(readBytes(work.path() / "ALPHA.FLG"), c.alphaAfter);
    EXPECT_EQ(readBytes(work.path() / "EXTEN.FLG"), before);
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
