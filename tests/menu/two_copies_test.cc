// Two copies of the program in one folder. Strategy: the second copy is either
// a hold taken on the folder through files of its own (as another process's
// would be: the lock belongs to the open folder, not to the process), or the
// whole program run in a thread of its own and paused at a question; the
// first copy then tries every function, and the files show what was written.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "console/console.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "menu/program.h"
#include "support/log_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

const std::string kAnotherCopy = "Another copy of Fetchledger is working in this folder.";

using Files = std::map<std::string, std::string>;

Files FilesIn(const std::string& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The names of a data file, after its four header lines.
std::vector<std::string> NamesIn(const std::string& dataFile) {
  std::vector<std::string> lines = LogFields(dataFile);
  return std::vector<std::string>(lines.begin() + std::min<std::size_t>(4, lines.size()),
                                  lines.end());
}

// The whole program run in `folder` with `keys`, as a copy of its own (its
// own files, terminal and console); `onWait` sees every frame before its key.
// Returns the last frame and the status (3 when the keys ran out).
std::pair<Frame, int> RunCopy(const std::string& folder, const std::string& keys,
                              const std::function<void(const Frame&)>& onWait = {}) {
  ScriptedTerminal terminal(keys);
  if (onWait) terminal.onWait(onWait);
  FixedClock clock(DateTime{2026, 12, 12, 10, 30, 0});
  Console console(terminal, clock);
  auto files = MakePosixFiles(folder);
  auto shell = MakeBuiltinShell(*files);
  int status = 3;
  try {
    status = RunProgram(console, *files, *shell);
  } catch (const ScriptExhausted&) {
  }
  Frame last = terminal.lastFrame();
  last.screen = console.screen();
  return {last, status};
}

std::string UpdateLog(const std::vector<std::string>& names) {
  LogBuilder log("93-04-15");
  log.others(1).batch(names).others(3);
  return log.text();
}

void Catalogue(Scenario& s) {
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("EXTEN.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("TELIX.USE", UpdateLog({"C.GIF", "D.ARC"}));
  s.file("FTLG.FLG", Crlf({"FTLG data file", " 1 ", "OLD.ZIP"}));
}

// While another copy holds the folder, every function that rewrites a file
// says so on one line, waits for a key and goes back to the main menu without
// writing a byte; the display and a search that saves nothing go on as ever.
TEST(TwoCopies, WhileAnotherHoldsTheFolderNoFunctionWrites) {
  Scenario s;
  Catalogue(s);
  const Files before = FilesIn(s.folder());
  auto otherCopy = MakePosixFiles(s.folder());
  std::unique_ptr<FolderHold> hold = otherCopy->holdFolder(HoldWait::No);
  ASSERT_NE(hold, nullptr);

  struct Case {
    const char* what;
    std::string keys;  // up to the moment the function would first write
    int messageRow;    // where the message stands
  };
  const Case cases[] = {
      {"update", "1", 2},
      {"configuration setup", "3", 2},
      {"conversion of an old data file", "3", 2},
      {"manual entry", "4", 2},
      {"print", "6", 2},
      {"match length of the search", "5N\r3\r", 14},
  };
  for (const Case& c : cases) {
    Outcome out = s.keys(c.keys + "x").run();
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(out.frames.empty()) << out.text();
    const Frame& told = out.frames.back();  // the wait for the key after the message
    EXPECT_EQ(told.screen.row(c.messageRow), kAnotherCopy) << TextOf(told.screen);
    EXPECT_EQ(told.screen.row(c.messageRow + 2), "Hit any key:") << TextOf(told.screen);
    EXPECT_EQ(told.bells, 1);
    EXPECT_NE(out.text().find("Enter choice:"), std::string::npos) << "back at the main menu";
    EXPECT_EQ(FilesIn(s.folder()), before);
  }

  // Reading goes on: the display, and a search.
  Outcome shown = s.keys("2y").run();
  EXPECT_NE(shown.text().find("A.ARC"), std::string::npos) << shown.text();
  Outcome found = s.keys("5B.ZIP\r").run();
  EXPECT_NE(found.text().find("B.ZIP"), std::string::npos) << found.text();
  EXPECT_EQ(found.text().find(kAnotherCopy), std::string::npos);
  EXPECT_EQ(FilesIn(s.folder()), before);

  // Once the other copy lets the folder go, the update writes.
  hold.reset();
  s.keys("1nn").run();
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")),
            (std::vector<std::string>{"A.ARC", "B.ZIP", "C.GIF", "D.ARC"}));
}

// Pauses a copy at the first frame that shows a text until released.
class Gate {
 public:
  explicit Gate(std::string text) : text_(std::move(text)) {}
  // For the paused copy's onWait.
  void atWait(const Frame& frame) {
    if (passed_ || TextOf(frame.screen).find(text_) == std::string::npos) return;
    passed_ = true;
    std::unique_lock<std::mutex> lock(mutex_);
    reached_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
  }
  void waitUntilReached() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return reached_; });
  }
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::string text_;
  bool passed_ = false;  // only the paused copy's thread touches it
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reached_ = false;
  bool released_ = false;
};

// The update waits at "Please rename it:" with the list it loaded; a manual
// entry of another copy meanwhile is turned away, so the update's lists never
// overwrite a name the other copy wrote. Typed again afterwards, the name goes
// into both lists.
TEST(TwoCopies, AManualEntryWhileAnUpdateAsksForANameWaitsItsTurn) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("EXTEN.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("TELIX.USE", UpdateLog({"C.GIF", "MUCH-TOO-LONG.NAME", "D.ARC"}));

  Gate gate("Please rename it:");
  Frame updateEnd;
  std::thread update([&] {
    updateEnd = RunCopy(s.folder(), "1SHORT.ZIP\rSHORT.ZIP\rnn", [&](const Frame& frame) {
                  gate.atWait(frame);
                }).first;
  });
  gate.waitUntilReached();
  const Files paused = FilesIn(s.folder());
  auto [turnedAway, status] = RunCopy(s.folder(), "4NEW.ZIP\r\rYx");
  gate.release();
  update.join();

  EXPECT_NE(TextOf(turnedAway.screen).find("Enter choice:"), std::string::npos)
      << TextOf(turnedAway.screen);
  EXPECT_EQ(status, 3);
  const std::vector<std::string> updated = {"A.ARC", "B.ZIP", "C.GIF", "D.ARC", "SHORT.ZIP"};
  EXPECT_EQ(NamesIn(s.readFile("ALPHA.FLG")), updated);
  EXPECT_EQ(NamesIn(s.readFile("EXTEN.FLG")).size(), updated.size()) << TextOf(updateEnd.screen);
  EXPECT_NE(TextOf(updateEnd.screen).find("Enter choice:"), std::string::npos);
  EXPECT_FALSE(paused.count("TEMP.FLG"));

  // Its turn now: the typed name reaches both lists, which keep one count.
  RunCopy(s.folder(), "4NEW.ZIP\r\rY");
  std::vector<std::string> alpha = NamesIn(s.readFile("ALPHA.FLG"));
  std::vector<std::string> exten = NamesIn(s.readFile("EXTEN.FLG"));
  EXPECT_EQ(alpha.size(), 6u);
  EXPECT_EQ(exten.size(), alpha.size());
  EXPECT_NE(std::find(exten.begin(), exten.end(), "NEW.ZIP"), exten.end());
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));
}

// The search saves only the match length: settings another copy saved while
// this one searched stay as that copy saved them.
TEST(TwoCopies, TheMatchLengthIsSavedIntoTheSettingsAsTheyAreOnDisk) {
  Scenario s;
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  const std::string saved = SetupFile({.usageLogName = "OTHER.USE", .sortByExtension = "DISABLED"});
  bool savedMeanwhile = false;
  RunCopy(s.folder(), "5N\r3\r", [&](const Frame& frame) {
    if (savedMeanwhile || TextOf(frame.screen).find("How many characters") == std::string::npos)
      return;
    savedMeanwhile = true;
    std::ofstream(fs::path(s.folder()) / "SETUP.FLG", std::ios::binary) << saved;
  });
  ASSERT_TRUE(savedMeanwhile);
  EXPECT_EQ(
      s.readFile("SETUP.FLG"),
      SetupFile({.usageLogName = "OTHER.USE", .sortByExtension = "DISABLED", .matchLength = "3"}));
}

}  // namespace
}  // namespace fl::test
