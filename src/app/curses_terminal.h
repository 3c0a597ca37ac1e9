// The real terminal: draws the screen model with ncurses on the terminal's normal
// screen, so that the last screen stays visible after the program ends, and reads
// the keyboard. One at a time: the signal handlers it installs serve the one in use.
#pragma once

#include <array>
#include <chrono>

#include "console/terminal.h"

namespace fl {

class CursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output. REQUIRES: both are
  // terminals and the locale is set. Raises std::runtime_error when the
  // terminal type is unknown or cannot place the cursor. From now on Ctrl-C, SIGTERM and SIGHUP
  // hand the terminal back and end the program; Ctrl-Z hands it back until fg.
  CursesTerminal();
  // Gives the terminal back (when programEnded has not done so).
  ~CursesTerminal() override;

  // Draws the screen, then waits for a key. While the window is smaller than
  // 80x25 it shows a request to enlarge it instead and ignores every key.
  int readKey(const Screen& screen, WaitKind kind) override;
  void bell() override;
  // Draws at most every few tens of milliseconds.
  void screenChanged(const Screen& screen) override;
  // Draws the final screen, gives the terminal back and leaves the cursor where
  // the screen's cursor stands, for the shell's prompt.
  void programEnded(const Screen& screen) override;

 private:
  bool windowFits() const;
  void draw(const Screen& screen);
  void showSizeRequest();
  int keyFromCharacter(wchar_t character) const;
  // Hands the terminal back to the shell with the cursor at row and column (1-based).
  void giveBack(int row, int column);

  // What each byte is drawn as, in the characters the locale can show.
  std::array<wchar_t, 256> glyphs_{};
  // The screen as last drawn, and whether the terminal still holds it.
  Screen shown_;
  bool shownValid_ = false;
  std::chrono::steady_clock::time_point lastDraw_{};
  bool active_ = false;
};

}  // namespace fl
