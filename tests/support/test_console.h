// The console on a scripted keyboard with a fixed clock, for the tests of the
// console itself and of the steps that only print and read keys.
#pragma once

#include <string>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "console/scripted_terminal.h"

namespace fl::test {

// The rows of a screen from first to last (1-based, trailing blanks removed).
std::vector<std::string> RowsOf(const Screen& screen, int first = 1, int last = Screen::kRows);
// Every row joined with '\n' (for failure messages).
std::string TextOf(const Screen& screen);

// A console whose typed keys come from a script, with the clock fixed.
struct TestConsole {
  explicit TestConsole(std::string keys = "", DateTime at = DateTime{1993, 4, 15, 12, 0, 0});

  std::string row(int r) const { return console.screen().row(r); }
  std::vector<std::string> rows(int first, int last) const {
    return RowsOf(console.screen(), first, last);
  }
  std::string text() const { return TextOf(console.screen()); }
  int cursorRow() const { return console.cursorRow(); }
  int cursorColumn() const { return console.cursorColumn(); }
  int bells() const { return terminal.bells(); }
  std::size_t keysLeft() const { return terminal.keysLeft(); }

  ScriptedTerminal terminal;
  FixedClock clock;
  Console console;
  std::vector<Frame> waits;  // the screen at every wait for a key, before the key
};

}  // namespace fl::test
