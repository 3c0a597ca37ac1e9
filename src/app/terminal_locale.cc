// Choosing the locale of the real terminal. A user who never set a locale (or
// whose locale is not installed, the usual case on a fresh machine reached over
// ssh) still has a terminal that shows UTF-8 nearly always; it is asked once,
// before ncurses starts, with the cursor position report that VT100-like
// terminals give.
#include "app/terminal_locale.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "app/signals_held.h"
#include "app/terminfo.h"

namespace fl {

namespace {

// A terminal answers within a round trip; one that claims the request but
// stays silent costs this once, at the start, and only without a locale.
constexpr std::chrono::milliseconds kAnswerTime(1000);
constexpr char kCursorReportRequest[] = "\x1b[6n";
// Start of the line, e with acute accent in UTF-8, the request.
constexpr char kQuestion[] = "\r\xc3\xa9\x1b[6n";
// Blanks over whatever the two bytes became, back to the start of the line.
constexpr char kBlankOut[] = "\r   \r";

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool CharactersAreUtf8() { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; }

bool CharactersAreAscii() {
  std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "ANSI_X3.4-1968" || codeset == "ASCII";
}

}  // namespace

std::optional<int> ReportedCursorColumn(std::string_view bytes) {
  for (std::size_t start = bytes.find('\x1b'); start != std::string_view::npos;
       start = bytes.find('\x1b', start + 1)) {
    std::size_t at = start + 1;
    if (at >= bytes.size() || bytes[at] != '[') continue;
    ++at;
    std::size_t rowStart = at;
    while (at < bytes.size() && IsDigit(bytes[at])) ++at;
    if (at == rowStart || at >= bytes.size() || bytes[at] != ';') continue;
    ++at;
    int column = 0;
    std::size_t columnStart = at;
    while (at < bytes.size() && IsDigit(bytes[at]) && column < 100000) {
      column = column * 10 + (bytes[at] - '0');
      ++at;
    }
    if (at == columnStart || at >= bytes.size() || bytes[at] != 'R') continue;
    return column;
  }
  return std::nullopt;
}

TerminalCharacters AskTerminalCharacters(int input, int output, std::chrono::milliseconds timeout) {
  SignalsHeld held;
  termios before{};
  if (tcgetattr(input, &before) != 0) return TerminalCharacters::NoAnswer;
  termios quiet = before;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  quiet.c_cc[VMIN] = 0;
  quiet.c_cc[VTIME] = 0;
  if (tcsetattr(input, TCSANOW, &quiet) != 0) return TerminalCharacters::NoAnswer;

  WriteAll(output, kQuestion);
  std::string answer;
  std::optional<int> column;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!column) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{input, POLLIN, 0};
    int polled = poll(&ready, 1, static_cast<int>(left.count()) + 1);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char bytes[64];
    ssize_t n = read(input, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    answer.append(bytes, static_cast<std::size_t>(n));
    column = ReportedCursorColumn(answer);
  }
  WriteAll(output, kBlankOut);
  // Whatever came besides the report (keys, the rest of a late answer) goes.
  tcsetattr(input, TCSAFLUSH, &before);

  if (!column) return TerminalCharacters::NoAnswer;
  return *column == 2 ? TerminalCharacters::Utf8 : TerminalCharacters::NotUtf8;
}

bool ChooseTerminalLocale() {
  std::setlocale(LC_ALL, "");
  if (CharactersAreUtf8()) return true;
  // A character set of eight bits was chosen on purpose: the terminal is taken
  // to show it.
  if (!CharactersAreAscii()) return false;
  if (CursorReportRequest() != kCursorReportRequest) return false;
  if (AskTerminalCharacters(STDIN_FILENO, STDOUT_FILENO, kAnswerTime) != TerminalCharacters::Utf8) {
    return false;
  }
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && CharactersAreUtf8()) return true;
  }
  return false;
}

}  // namespace fl
