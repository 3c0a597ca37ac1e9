// Asking a terminal whether it shows UTF-8. The test plays the terminal on the
// other side of a pseudo-terminal: it reads what the program writes and answers
// with a cursor position report, a wrong one, or nothing at all.
#include "app/terminal_locale.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <future>
#include <string>

namespace fl {
namespace {

using namespace std::chrono_literals;

const std::string kQuestion = "\r\xc3\xa9\x1b[6n";
const std::string kBlankOut = "\r   \r";

TEST(ReportedCursorColumn, FindsTheFirstCompleteReport) {
  struct Case {
    std::string bytes;
    std::optional<int> column;
  };
  const Case cases[] = {
      {"\x1b[12;2R", 2},           {"\x1b[1;80R", 80},
      {"xy\x1b[3;3R", 3},                                        // keys typed before the answer
      {"\x1b\x1b[3;4R", 4},                                      // an Escape key before it
      {"\x1b[5;3R\x1b[5;2R", 3},   {"\x1b[12;2", std::nullopt},  // not complete yet
      {"\x1b[12;R", std::nullopt}, {"\x1b[;2R", std::nullopt},
      {"\x1b[2R", std::nullopt},   {"[12;2R", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReportedCursorColumn(c.bytes), c.column) << testing::PrintToString(c.bytes);
  }
}

// A pseudo-terminal in its usual settings; the test holds the terminal's side.
class PlayedTerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(openpty(&terminal_, &program_, nullptr, nullptr, nullptr), 0); }
  void TearDown() override {
    close(terminal_);
    close(program_);
  }

  // Reads what the program wrote until `text` is among it, or a while has passed.
  bool readUntil(const std::string& text) {
    for (int attempt = 0; attempt < 100 && written_.find(text) == std::string::npos; ++attempt) {
      pollfd ready{terminal_, POLLIN, 0};
      if (poll(&ready, 1, 50) <= 0) continue;
      char bytes[256];
      ssize_t n = read(terminal_, bytes, sizeof bytes);
      if (n > 0) written_.append(bytes, static_cast<std::size_t>(n));
    }
    return written_.find(text) != std::string::npos;
  }
  void answer(const std::string& bytes) {
    ASSERT_EQ(write(terminal_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  std::future<TerminalCharacters> ask(std::chrono::milliseconds timeout) {
    return std::async(std::launch::async, [this, timeout] {
      return AskTerminalCharacters(program_, program_, timeout);
    });
  }
  void expectUsualSettings() {
    termios settings{};
    ASSERT_EQ(tcgetattr(program_, &settings), 0);
    EXPECT_TRUE(settings.c_lflag & ICANON);
    EXPECT_TRUE(settings.c_lflag & ECHO);
  }

  int terminal_ = -1;
  int program_ = -1;
  std::string written_;
};

TEST_F(PlayedTerminal, OneCellForTheCharacterIsUtf8) {
  auto asked = ask(5s);
  ASSERT_TRUE(readUntil(kQuestion)) << testing::PrintToString(written_);
  answer("\x1b[24;2R");
  EXPECT_EQ(asked.get(), TerminalCharacters::Utf8);
  ASSERT_TRUE(readUntil(kBlankOut));
  // The character is written at the start of the line and blanked out again.
  EXPECT_EQ(written_, kQuestion + kBlankOut);
  expectUsualSettings();
}

TEST_F(PlayedTerminal, TwoCellsForTheCharacterIsNotUtf8) {
  auto asked = ask(5s);
  ASSERT_TRUE(readUntil(kQuestion));
  answer("\x1b[24;3R");
  EXPECT_EQ(asked.get(), TerminalCharacters::NotUtf8);
  expectUsualSettings();
}

TEST_F(PlayedTerminal, KeysTypedMeanwhileAreDroppedAndTheAnswerStillCounts) {
  auto asked = ask(5s);
  ASSERT_TRUE(readUntil(kQuestion));
  answer("12");
  answer("\x1b[1;2R");
  EXPECT_EQ(asked.get(), TerminalCharacters::Utf8);
  expectUsualSettings();
  pollfd ready{program_, POLLIN, 0};
  EXPECT_EQ(poll(&ready, 1, 0), 0) << "input was left for the program to read";
}

TEST_F(PlayedTerminal, ASilentTerminalIsGivenUpOnInTime) {
  auto started = std::chrono::steady_clock::now();
  auto asked = ask(300ms);
  ASSERT_TRUE(readUntil(kQuestion));
  EXPECT_EQ(asked.get(), TerminalCharacters::NoAnswer);
  // It waited for its time before giving up (a hang would meet the test's timeout).
  EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
  ASSERT_TRUE(readUntil(kBlankOut));
  expectUsualSettings();
}

}  // namespace
}  // namespace fl
