// The real fetchledger on a real terminal. In a detached tmux session it must
// show exactly the screen the replay driver shows for the same files and keys
// (text, glyphs, reverse video, cursor); on a pseudo-terminal of its own it must
// hand the terminal back in working order however it ends.
#include <pty.h>
#include <signal.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/cp437.h"
#include "pseudo_terminal.h"
#include "support/app_fixture.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The reverse mask of one row captured with its escape sequences: '#' for each
// character shown in reverse video, ' ' elsewhere, trailing blanks removed.
std::string ReverseMaskOf(const std::string& captured) {
  std::string mask;
  bool reverse = false;
  for (std::size_t i = 0; i < captured.size();) {
    unsigned char c = static_cast<unsigned char>(captured[i]);
    if (c == 0x1B && i + 1 < captured.size() && captured[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < captured.size() && !(captured[end] >= 0x40 && captured[end] <= 0x7E)) ++end;
      if (end < captured.size() && captured[end] == 'm') {
        std::stringstream parameters(captured.substr(i + 2, end - i - 2));
        std::string p;
        bool any = false;
        while (std::getline(parameters, p, ';')) {
          any = true;
          if (p.empty() || p == "0" || p == "27") reverse = false;
          if (p == "7") reverse = true;
        }
        if (!any) reverse = false;
      }
      i = end + 1;
      continue;
    }
    if ((c & 0xC0) != 0x80) mask += reverse ? '#' : ' ';  // one cell per character
    ++i;
  }
  return TrimRight(mask);
}

// A detached tmux server of its own, running fetchledger in one pane.
class TmuxPane {
 public:
  // The pane runs `command`: fetchledger in tmux's environment when it is empty.
  TmuxPane(const fs::path& socket, const fs::path& folder, int width, int height,
           std::vector<std::string> command = {})
      : socket_(socket) {
    if (command.empty()) command = {BinaryPath("fetchledger")};
    std::vector<std::string> arguments = {
        "start-server", ";", "set-option", "-g", "remain-on-exit", "on", ";",
        // a dead pane keeps the screen and cursor as left
        "set-option", "-g", "remain-on-exit-format", "", ";", "new-session", "-d", "-x",
        std::to_string(width), "-y", std::to_string(height), "-c", folder.string()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    ChildOutcome started = tmux(arguments);
    if (started.exitStatus != 0) throw std::runtime_error("tmux did not start: " + started.err);
  }
  ~TmuxPane() { tmux({"kill-server"}); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  ChildOutcome tmux(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"tmux", "-u", "-S", socket_.string(), "-f", "/dev/null"});
    return RunChild(arguments, ChildSetup().with("LANG", "C.UTF-8").without("TMUX"));
  }

  std::vector<std::string> rows() const {
    std::vector<std::string> rows;
    for (const std::string& line : SplitLines(tmux({"capture-pane", "-p", "-N"}).out)) {
      rows.push_back(TrimRight(line));
    }
    return rows;
  }
  std::vector<std::string> reverseMasks() const {
    std::vector<std::string> masks;
    for (const std::string& line : SplitLines(tmux({"capture-pane", "-p", "-e", "-N"}).out)) {
      masks.push_back(ReverseMaskOf(line));
    }
    return masks;
  }
  std::string format(const std::string& text) const {
    std::string out = tmux({"display-message", "-p", text}).out;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  void keys(const std::vector<std::string>& keyNames) const {
    std::vector<std::string> arguments = {"send-keys"};
    arguments.insert(arguments.end(), keyNames.begin(), keyNames.end());
    tmux(arguments);
  }
  void typeText(const std::string& utf8) const { tmux({"send-keys", "-l", utf8}); }
  bool dead() const { return format("#{pane_dead}") == "1"; }

 private:
  fs::path socket_;
};

// The 25 rows of a replay frame as a UTF-8 terminal shows them.
std::vector<std::string> ShownRows(const ReplayFrame& frame) {
  std::vector<std::string> rows;
  for (const std::string& row : frame.rows) rows.push_back(Utf8FromCp437(row));
  return rows;
}

// The first rows of a pane, as many as a frame has.
std::vector<std::string> FirstRows(std::vector<std::string> rows) {
  rows.resize(25);
  return rows;
}

class RealTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
    folder_ = work_.sub("run");
    replayFolder_ = work_.sub("replay");
    SeedWithShippedFiles(folder_);
    SeedWithShippedFiles(replayFolder_);
  }

  void putFile(const std::string& name, const std::string& bytes) {
    WriteBytes(folder_ / name, bytes);
    WriteBytes(replayFolder_ / name, bytes);
  }

  // The last frame of the replay driver for the same files and keys.
  ReplayFrame replayed(const std::string& keys) {
    WriteBytes(work_.path() / "keys", keys);
    ChildOutcome outcome =
        RunChild({BinaryPath("fetchledger-replay"), "--keys", (work_.path() / "keys").string()},
                 ChildSetup().in(replayFolder_));
    std::vector<ReplayFrame> frames = ParseFrames(outcome.out);
    if (frames.empty()) throw std::runtime_error("the replay printed no frame: " + outcome.err);
    return frames.back();
  }

  std::unique_ptr<TmuxPane> start(int width = 80, int height = 25) {
    return std::make_unique<TmuxPane>(work_.path() / "tmux.sock", folder_, width, height);
  }
  // fetchledger with nothing in its environment but these variables.
  std::unique_ptr<TmuxPane> startWithOnly(const std::vector<std::string>& variables) {
    std::vector<std::string> command = {"env", "-i"};
    command.insert(command.end(), variables.begin(), variables.end());
    command.push_back(BinaryPath("fetchledger"));
    return std::make_unique<TmuxPane>(work_.path() / "tmux.sock", folder_, 80, 25, command);
  }

  // Waits until the pane shows the frame's text, then compares reverse video too.
  void expectShows(const TmuxPane& pane, const ReplayFrame& frame) {
    std::vector<std::string> expected = ShownRows(frame);
    bool shown = Eventually([&] { return FirstRows(pane.rows()) == expected; });
    ASSERT_TRUE(shown) << testing::PrintToString(pane.rows()) << "\nexpected\n"
                       << testing::PrintToString(expected);
    EXPECT_EQ(FirstRows(pane.reverseMasks()), frame.masks);
  }

  TempFolder work_;
  fs::path folder_;
  fs::path replayFolder_;
};

TEST_F(RealTerminal, DrawsTheMainMenuAsTheScreenModelHasIt) {
  ReplayFrame menu = replayed("");
  auto pane = start();
  expectShows(*pane, menu);
  // On the normal screen, not the alternate one.
  EXPECT_EQ(pane->format("#{alternate_on}"), "0");
  // The cursor waits where the screen model has it ("Enter choice:" and a blank).
  EXPECT_NE(menu.header.find("cursor=22,46"), std::string::npos) << menu.header;
  EXPECT_EQ(pane->format("#{cursor_y},#{cursor_x}"), "21,45");
}

TEST_F(RealTerminal, QuitLeavesTheClosingTextWithThePromptBelowIt) {
  ReplayFrame closing = replayed("7");
  ASSERT_NE(closing.header.find("wait=end cursor=22,1"), std::string::npos) << closing.header;
  ReplayFrame menu = replayed("");
  auto pane = start();
  expectShows(*pane, menu);
  pane->keys({"7"});
  ASSERT_TRUE(Eventually([&] { return pane->dead(); }));
  expectShows(*pane, closing);
  // The shell's prompt comes at the start of row 22, below the text.
  EXPECT_EQ(pane->format("#{cursor_y},#{cursor_x}"), "21,0");
  EXPECT_EQ(pane->format("#{alternate_on}"), "0");
}

TEST_F(RealTerminal, TypedCharactersAboveAsciiAreCodePage437BytesShownAsTheirGlyphs) {
  // A data file of another version stops choice 2 at a prompt that echoes what
  // is typed; U-umlaut is byte 0x9A in code page 437.
  putFile("ALPHA.FLG", "Fetchledger v1.0\r\n 0 \r\n 0 \r\n 0 \r\n");
  ReplayFrame menu = replayed("");
  ReplayFrame prompt = replayed("2");
  ReplayFrame typed = replayed(
      "2\x9a"
      "BER");
  ASSERT_NE(typed.header.find("wait=line"), std::string::npos) << typed.header;
  auto pane = start();
  expectShows(*pane, menu);
  pane->keys({"2"});
  expectShows(*pane, prompt);
  // Typed as a user would, with a slip mended by Backspace and keys that type
  // nothing.
  pane->typeText(
      "\u00DC"
      "X");
  pane->keys({"BSpace", "Left", "F1"});
  pane->typeText("BER");
  expectShows(*pane, typed);
  std::string all;
  for (const std::string& row : pane->rows()) all += row + "\n";
  EXPECT_NE(all.find("\u00DC"
                     "BER"),
            std::string::npos)
      << all;
}

TEST_F(RealTerminal, WithNoLocaleAUtf8TerminalStillShowsCodePage437Characters) {
  // Byte 0x82 is e with acute accent in code page 437, 0xB3 a vertical line.
  putFile("ALPHA.FLG",
          "Fetchledger v2.4\r\n 930415 \r\n 103340 \r\n 2 \r\nCAF\x82.ZIP\r\nPIPE\xb3.TXT\r\n");
  ReplayFrame menu = replayed("");
  ReplayFrame list = replayed("2y");
  ASSERT_NE(list.header.find("wait=key"), std::string::npos) << list.header;
  // No LANG, LC_ALL or LC_CTYPE: the program asks the terminal what it shows.
  auto pane = startWithOnly({"TERM=screen"});
  expectShows(*pane, menu);
  pane->keys({"2", "y"});
  expectShows(*pane, list);
  std::vector<std::string> rows = pane->rows();
  EXPECT_EQ(rows[2], "1   CAF\u00E9.ZIP");
  EXPECT_EQ(rows[3], "2   PIPE\u2502.TXT");
}

TEST_F(RealTerminal, ASmallWindowAsksToBeEnlargedAndIgnoresKeysUntilThen) {
  ReplayFrame menu = replayed("");
  auto pane = start(60, 20);
  auto joined = [&] {
    std::string all;
    for (const std::string& row : pane->rows()) all += row + " ";
    return all;
  };
  ASSERT_TRUE(Eventually([&] {
    return joined().find(
               "Fetchledger needs a terminal of at least 80 columns by 25 rows; please "
               "enlarge this window.") != std::string::npos;
  })) << joined();
  pane->keys({"7"});  // Quit is not taken while the window is too small
  pane->tmux({"resize-window", "-x", "80", "-y", "25"});
  expectShows(*pane, menu);
  EXPECT_FALSE(pane->dead());
}

TEST_F(RealTerminal, CtrlCGivesTheTerminalBackWithTheScreenLeftStanding) {
  ReplayFrame menu = replayed("");
  auto pane = start();
  expectShows(*pane, menu);
  EXPECT_EQ(pane->format("#{keypad_cursor_flag}"), "1");
  pane->keys({"C-c"});
  ASSERT_TRUE(Eventually([&] { return pane->dead(); }));
  EXPECT_EQ(pane->format("#{keypad_cursor_flag}"), "0");
  EXPECT_EQ(pane->format("#{alternate_on}"), "0");
  EXPECT_EQ(FirstRows(pane->rows()), ShownRows(menu));
  // The shell's prompt comes on row 25, below everything the program draws.
  EXPECT_EQ(pane->format("#{cursor_y},#{cursor_x}"), "24,0");
}

// A list of another version stops the load at "Hit <Enter> ", a typed line.
const std::string kOldVersionList = "Fetchledger v1.0\r\n 0 \r\n 0 \r\n 0 \r\n";

TEST_F(RealTerminal, CtrlCInsideATypedLineGivesTheTerminalBack) {
  putFile("ALPHA.FLG", kOldVersionList);
  ReplayFrame typing = replayed("2abc");
  auto pane = start();
  pane->keys({"2", "a", "b", "c"});
  expectShows(*pane, typing);
  pane->keys({"C-c"});
  ASSERT_TRUE(Eventually([&] { return pane->dead(); }));
  EXPECT_EQ(pane->format("#{keypad_cursor_flag}"), "0");
  EXPECT_EQ(pane->format("#{alternate_on}"), "0");
  EXPECT_EQ(FirstRows(pane->rows()), ShownRows(typing));
}

TEST_F(RealTerminal, AWindowMadeTooSmallAndBigAgainShowsTheScreenAsItWas) {
  putFile("ALPHA.FLG", kOldVersionList);
  ReplayFrame typing = replayed("2ab");
  auto pane = start();
  pane->keys({"2", "a", "b"});
  expectShows(*pane, typing);
  pane->tmux({"resize-window", "-x", "70", "-y", "20"});
  ASSERT_TRUE(Eventually([&] {
    std::string all;
    for (const std::string& row : pane->rows()) all += row + " ";
    return all.find("please enlarge this window") != std::string::npos;
  }));
  pane->tmux({"resize-window", "-x", "80", "-y", "25"});
  expectShows(*pane, typing);
  // The line being typed goes on where it stood.
  pane->keys({"c"});
  expectShows(*pane, replayed("2abc"));
  EXPECT_FALSE(pane->dead());
}

// Whatever hid the cursor, the last word on it shows it again.
void ExpectCursorShown(const std::string& output) {
  std::size_t hidden = output.rfind("\x1b[?25l");
  if (hidden == std::string::npos) return;
  EXPECT_NE(output.find("\x1b[?25h", hidden), std::string::npos) << "the cursor is left hidden";
}

void ExpectTerminalInWorkingOrder(const termios& t) {
  EXPECT_TRUE(t.c_lflag & ECHO);
  EXPECT_TRUE(t.c_lflag & ICANON);
  EXPECT_TRUE(t.c_lflag & ISIG);
  EXPECT_TRUE(t.c_iflag & ICRNL);
  EXPECT_TRUE(t.c_oflag & OPOST);
}

// Chooses Quit: the program ends with status 0 and the shell's terminal settings.
void QuitAndExpectTheTerminalBack(PseudoTerminalRun& run) {
  run.type("7");
  int status = run.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ExpectTerminalInWorkingOrder(run.settings());
}

TEST(TerminalHandBack, QuitEndsWithStatusZeroAndTheTerminalAsBefore) {
  TempFolder work;
  SeedWithShippedFiles(work.path());
  PseudoTerminalRun run(work.path());
  ASSERT_TRUE(run.waitForOutput("Enter choice:"));
  // While it runs, keys are neither echoed nor held back for a line.
  EXPECT_FALSE(run.settings().c_lflag & ECHO);
  EXPECT_FALSE(run.settings().c_lflag & ICANON);
  QuitAndExpectTheTerminalBack(run);
}

TEST(TerminalHandBack, CtrlZHandsTheTerminalBackUntilTheProgramGoesOn) {
  TempFolder work;
  SeedWithShippedFiles(work.path());
  PseudoTerminalRun run(work.path());
  ASSERT_TRUE(run.waitForOutput("Enter choice:"));
  run.type("\x1a");
  ASSERT_TRUE(run.waitForStop());
  ExpectTerminalInWorkingOrder(run.settings());

  std::size_t resumed = run.mark();
  run.signal(SIGCONT);
  // Back in its own settings, with the menu drawn anew on the normal screen.
  ASSERT_TRUE(run.waitForOutput("Enter choice:", resumed)) << run.outputSince(resumed);
  EXPECT_TRUE(Eventually([&] { return !(run.settings().c_lflag & ECHO); }));
  EXPECT_FALSE(run.settings().c_lflag & ICANON);
  // ncurses switches to the alternate screen once, as it starts, and is
  // switched back at once; never again.
  const std::string alternateScreen = "\x1b[?1049h";
  std::size_t first = run.output().find(alternateScreen);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(run.output().find(alternateScreen, first + 1), std::string::npos);

  QuitAndExpectTheTerminalBack(run);
}

TEST(TerminalHandBack, WithNoLocaleATerminalThatDoesNotAnswerIsGivenUpOn) {
  TempFolder work;
  SeedWithShippedFiles(work.path());
  ChildSetup noLocale;
  for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE", "LANGUAGE"}) noLocale.without(name);
  PseudoTerminalRun run(work.path(), "xterm", noLocale);
  // Asked before anything else, at the start of the line, and blanked out.
  ASSERT_TRUE(run.waitForOutput("Enter choice:"));
  EXPECT_EQ(run.output().rfind("\r\xc3\xa9\x1b[6n\r   \r", 0), 0u)
      << testing::PrintToString(run.output().substr(0, 40));
  QuitAndExpectTheTerminalBack(run);
}

TEST(TerminalHandBack, ATerminalItCannotDrawOnIsReportedAndLeftAlone) {
  for (const char* type : {"no-such-terminal-type", "dumb"}) {
    SCOPED_TRACE(type);
    TempFolder work;
    SeedWithShippedFiles(work.path());
    PseudoTerminalRun run(work.path(), type);
    int status = run.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(run.output().find("needs a terminal it can draw on"), std::string::npos)
        << run.output();
    ExpectTerminalInWorkingOrder(run.settings());
  }
}

TEST(TerminalHandBack, EndingSignalsRestoreTheTerminalAndEndTheProgram) {
  struct Case {
    const char* name;
    std::function<void(PseudoTerminalRun&)> interrupt;
    int signal;
  };
  const Case cases[] = {
      {"Ctrl-C", [](PseudoTerminalRun& r) { r.type("\x03"); }, SIGINT},
      {"SIGTERM", [](PseudoTerminalRun& r) { r.signal(SIGTERM); }, SIGTERM},
      {"SIGHUP", [](PseudoTerminalRun& r) { r.signal(SIGHUP); }, SIGHUP},
  };
  // At the main menu's key, and inside a typed line (the "Hit <Enter> " of a
  // list of another version).
  for (bool inTypedLine : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (inTypedLine ? " in a typed line" : " at the menu"));
      TempFolder work;
      SeedWithShippedFiles(work.path());
      if (inTypedLine) WriteBytes(work.path() / "ALPHA.FLG", kOldVersionList);
      std::string setupBefore = ReadBytes(work.path() / "SETUP.FLG");
      std::string listBefore = ReadBytes(work.path() / "ALPHA.FLG");
      PseudoTerminalRun run(work.path());
      ASSERT_TRUE(run.waitForOutput("Enter choice:"));
      if (inTypedLine) {
        std::size_t mark = run.mark();
        run.type("2");
        ASSERT_TRUE(run.waitForOutput("Hit <Enter>", mark));
        run.type("ab");
      }
      c.interrupt(run);
      int status = run.wait();
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), c.signal);
      ExpectTerminalInWorkingOrder(run.settings());
      ExpectCursorShown(run.output());
      EXPECT_EQ(ReadBytes(work.path() / "SETUP.FLG"), setupBefore);
      EXPECT_EQ(ReadBytes(work.path() / "ALPHA.FLG"), listBefore);
    }
  }
}

}  // namespace
}  // namespace fl::test
