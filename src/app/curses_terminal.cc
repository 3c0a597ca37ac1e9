// The real terminal on ncurses. The program's screen is drawn cell by cell from
// the Screen model (ncurses sends only what changed); streaming output is drawn
// at most every few tens of milliseconds, a waiting prompt always at once.
#define NCURSES_WIDECHAR 1
#include "app/curses_terminal.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/cp437.h"
#include "app/signals_held.h"
#include "app/terminfo.h"
#include "host/host_files.h"

namespace fl {

namespace {

constexpr auto kDrawInterval = std::chrono::milliseconds(30);
// Long enough for a cursor key's sequence to arrive whole over a slow line.
constexpr int kEscapeDelayMs = 100;
// A keyboard that answers with nothing but errors is gone (a hung-up line).
constexpr int kFailedReadsOfAGoneTerminal = 20;
// How often the size is looked at again while the window is too small: a
// resize signalled just before the wait for a key began is seen by the
// library only when its wait ends, and nothing else may end it.
constexpr int kSizeCheckMs = 250;
constexpr char kSizeRequest[] =
    "Fetchledger needs a terminal of at least 80 columns by 25 rows; please enlarge this window.";

// A byte sequence kept where a signal handler can write it.
struct Sequence {
  char bytes[256];
  std::size_t length = 0;
  void set(const std::string& text) {
    length = std::min(text.size(), sizeof bytes);
    std::memcpy(bytes, text.data(), length);
  }
};

// ncurses' endwin() would send the alternate screen's exit sequence, which
// takes the program's last screen away (and puts the cursor back where it was
// before the program started), so the terminal is handed back here instead:
// attributes off, keypad local, cursor placed, the shell's settings restored.
// The signal handlers may only make async-signal-safe calls, so what they need
// is prepared while ncurses takes the terminal.
struct HandBack {
  termios shellModes{};
  termios programModes{};
  Sequence leave;      // attributes off, keypad local, cursor visible
  Sequence toLastRow;  // cursor to column 1 of row 25 (or the last row)
  Sequence resume;     // keypad as ncurses reads it
};
HandBack handBack;
// Set while ncurses owns the terminal.
volatile std::sig_atomic_t cursesActive = 0;

void WriteAll(const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(STDOUT_FILENO, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

void WriteAll(const Sequence& sequence) { WriteAll(sequence.bytes, sequence.length); }

// Async-signal-safe: the terminal as the shell wants it, cursor on the last row.
void LeaveTerminalFromHandler() {
  WriteAll(handBack.leave);
  WriteAll(handBack.toLastRow);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &handBack.shellModes);
}

void InstallHandler(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
  sigaddset(&action.sa_mask, SIGTSTP);
  sigaction(signalNumber, &action, nullptr);
}

extern "C" void endOnSignal(int signalNumber) {
  DiscardWritesInProgress();
  if (cursesActive) {
    cursesActive = 0;
    LeaveTerminalFromHandler();
  }
  // Ends the program as the signal would have without us: the re-raised signal
  // is delivered as soon as this handler returns.
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

extern "C" void suspendOnSignal(int) {
  int savedErrno = errno;
  bool active = cursesActive;
  if (active) LeaveTerminalFromHandler();
  std::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  std::raise(SIGTSTP);
  // Continued (fg): take the terminal again; ncurses reports a resize, upon
  // which the whole screen is drawn anew.
  InstallHandler(SIGTSTP, suspendOnSignal);
  if (active) {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &handBack.programModes);
    WriteAll(handBack.resume);
    std::raise(SIGWINCH);
  }
  errno = savedErrno;
}

// The words of a text broken into lines of at most `width` characters.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> wrapped;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      wrapped.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) wrapped.push_back(line);
  return wrapped;
}

// How the locale shows a glyph: itself when it can be written as one column,
// else a question mark.
wchar_t ShownAs(char32_t glyph) {
  wchar_t wide = static_cast<wchar_t>(glyph);
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  if (std::wcrtomb(bytes, wide, &state) == static_cast<std::size_t>(-1)) return L'?';
  if (wcwidth(wide) != 1) return L'?';
  return wide;
}

}  // namespace

CursesTerminal::CursesTerminal() {
  for (int byte = 0; byte < 256; ++byte) {
    glyphs_[byte] = ShownAs(Cp437Glyph(static_cast<unsigned char>(byte)));
  }
  if (tcgetattr(STDIN_FILENO, &handBack.shellModes) != 0) {
    throw std::runtime_error("the terminal's settings cannot be read");
  }
  // Installed before ncurses starts, so that ncurses leaves them in place.
  for (int s : kEndingSignals) InstallHandler(s, endOnSignal);
  InstallHandler(SIGTSTP, suspendOnSignal);

  SignalsHeld held;
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    const char* type = std::getenv("TERM");
    throw std::runtime_error(std::string("the terminal type \"") + (type ? type : "") +
                             "\" is not known");
  }
  set_term(screen);
  if (!CanPlaceCursor()) {
    endwin();
    delscreen(screen);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &handBack.shellModes);
    const char* type = std::getenv("TERM");
    throw std::runtime_error(std::string("the terminal type \"") + (type ? type : "") +
                             "\" cannot place the cursor");
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  refresh();
  std::string normal = NormalScreenSequence();
  WriteAll(normal.data(), normal.size());
  clearok(curscr, TRUE);

  tcgetattr(STDIN_FILENO, &handBack.programModes);
  handBack.leave.set(HandBackSequence());
  handBack.toLastRow.set(CursorToSequence(std::min(LINES, Screen::kRows) - 1, 0));
  handBack.resume.set(KeypadOnSequence());
  active_ = true;
  cursesActive = 1;
}

CursesTerminal::~CursesTerminal() {
  SignalsHeld held;
  giveBack(std::min(LINES, Screen::kRows), 1);
}

int CursesTerminal::readKey(const Screen& screen, WaitKind) {
  int failedReads = 0;
  for (;;) {
    bool fits = windowFits();
    {
      SignalsHeld held;
      if (fits) {
        draw(screen);
      } else {
        showSizeRequest();
      }
    }
    wint_t character = 0;
    timeout(fits ? -1 : kSizeCheckMs);
    const auto waitStart = std::chrono::steady_clock::now();
    int result = get_wch(&character);
    if (result == ERR) {
      // A wait that ran its time is no error of the terminal.
      const bool timedOut = !fits && std::chrono::steady_clock::now() - waitStart >=
                                         std::chrono::milliseconds(kSizeCheckMs / 2);
      if (!timedOut && errno != EINTR && ++failedReads >= kFailedReadsOfAGoneTerminal) {
        std::raise(SIGHUP);
      }
      continue;
    }
    failedReads = 0;
    if (result == KEY_CODE_YES) {
      if (character == KEY_RESIZE) {
        // A new size, or back from a suspension: everything is drawn anew.
        SignalsHeld held;
        clearok(curscr, TRUE);
        shownValid_ = false;
        handBack.toLastRow.set(CursorToSequence(std::min(LINES, Screen::kRows) - 1, 0));
        continue;
      }
      if (!fits) continue;
      if (character == KEY_ENTER) return kEnterKey;
      if (character == KEY_BACKSPACE) return kBackspaceKey;
      return kNoCharacterKey + static_cast<int>(character);
    }
    if (!fits) continue;
    return keyFromCharacter(static_cast<wchar_t>(character));
  }
}

void CursesTerminal::bell() {
  SignalsHeld held;
  beep();
}

void CursesTerminal::screenChanged(const Screen& screen) {
  if (!active_ || !windowFits()) return;
  if (shownValid_ && std::chrono::steady_clock::now() - lastDraw_ < kDrawInterval) return;
  SignalsHeld held;
  draw(screen);
}

void CursesTerminal::programEnded(const Screen& screen) {
  if (!active_) return;
  SignalsHeld held;
  if (windowFits()) {
    draw(screen);
    // The shell's prompt comes where the program's cursor stands.
    giveBack(screen.cursorRow(), std::min(screen.cursorColumn(), Screen::kColumns));
    return;
  }
  // The window was too small to draw in: the final screen follows as text.
  giveBack(std::min(LINES, Screen::kRows), 1);
  int last = screen.cursorRow() - 1;
  for (int row = Screen::kRows; row > last; --row) {
    if (!screen.row(row).empty()) last = row;
  }
  std::string text = "\r\n";
  for (int row = 1; row <= last; ++row) {
    bool reverse = false;
    int length = static_cast<int>(screen.row(row).size());
    for (int column = 1; column <= length; ++column) {
      const Cell& cell = screen.cell(row, column);
      if (cell.reverse != reverse) {
        reverse = cell.reverse;
        text += ReverseVideoSequence(reverse);
      }
      AppendUtf8(text, static_cast<char32_t>(glyphs_[cell.ch]));
    }
    if (reverse) text += ReverseVideoSequence(false);
    text += "\r\n";
  }
  WriteAll(text.data(), text.size());
}

bool CursesTerminal::windowFits() const {
  return LINES >= Screen::kRows && COLS >= Screen::kColumns;
}

void CursesTerminal::draw(const Screen& screen) {
  if (!shownValid_) erase();
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = screen.cell(row, column);
      if (shownValid_ && shown_.cell(row, column) == cell) continue;
      wchar_t text[2] = {glyphs_[cell.ch], L'\0'};
      cchar_t shown;
      setcchar(&shown, text, cell.reverse ? A_REVERSE : A_NORMAL, 0, nullptr);
      // The bottom right cell cannot move the cursor on; ncurses reports that
      // as a failure but shows the character.
      mvadd_wch(row - 1, column - 1, &shown);
    }
  }
  int column = std::min(screen.cursorColumn(), Screen::kColumns);
  move(screen.cursorRow() - 1, column - 1);
  refresh();
  shown_ = screen;
  shownValid_ = true;
  lastDraw_ = std::chrono::steady_clock::now();
}

void CursesTerminal::showSizeRequest() {
  erase();
  std::vector<std::string> text = WrapWords(kSizeRequest, COLS);
  text.push_back("");
  text.push_back("This window has " + std::to_string(COLS) + " columns and " +
                 std::to_string(LINES) + " rows.");
  for (int i = 0; i < static_cast<int>(text.size()) && i < LINES; ++i) {
    mvaddnstr(i, 0, text[i].c_str(), COLS);
  }
  refresh();
  shownValid_ = false;
}

int CursesTerminal::keyFromCharacter(wchar_t character) const {
  switch (character) {
    case L'\n':
    case L'\r':
      return kEnterKey;
    case 127:
    case 8:
      return kBackspaceKey;
    default:
      break;
  }
  if (std::optional<unsigned char> byte = Cp437Byte(static_cast<char32_t>(character))) {
    return *byte;
  }
  return kNoCharacterKey;
}

void CursesTerminal::giveBack(int row, int column) {
  if (!active_) return;
  active_ = false;
  cursesActive = 0;
  std::string bytes = HandBackSequence() + CursorToSequence(row - 1, column - 1);
  WriteAll(bytes.data(), bytes.size());
  tcsetattr(STDIN_FILENO, TCSADRAIN, &handBack.shellModes);
}

}  // namespace fl
