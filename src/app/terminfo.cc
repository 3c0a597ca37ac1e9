// Terminal capabilities as byte strings, taken from the terminal description
// ncurses has loaded, for the moments when ncurses is not the one drawing.
#include "app/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace fl {

namespace {

std::string* collecting = nullptr;

int collect(int c) {
  collecting->push_back(static_cast<char>(c));
  return c;
}

// The capability with its padding worked out, or nothing when the terminal lacks it.
std::string expand(const char* capability) {
  std::string bytes;
  if (capability != nullptr && capability != reinterpret_cast<const char*>(-1)) {
    collecting = &bytes;
    tputs(capability, 1, collect);
    collecting = nullptr;
  }
  return bytes;
}

}  // namespace

std::string normalScreenSequence() { return expand(exit_ca_mode) + expand(clear_screen); }

std::string handBackSequence() {
  return expand(exit_attribute_mode) + expand(keypad_local) + expand(cursor_normal);
}

std::string keypadOnSequence() { return expand(keypad_xmit); }

bool canPlaceCursor() {
  return cursor_address != nullptr && cursor_address != reinterpret_cast<char*>(-1);
}

std::string cursorToSequence(int row, int column) {
  return expand(tparm(cursor_address, row, column));
}

std::string reverseVideoSequence(bool on) {
  return expand(on ? enter_reverse_mode : exit_attribute_mode);
}

std::string cursorReportRequest() {
  TERMINAL* previous = cur_term;
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return "";
  std::string request = expand(tigetstr("u7"));
  del_curterm(set_curterm(previous));
  return request;
}

}  // namespace fl
