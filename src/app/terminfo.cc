// Terminal capabilities as byte strings, taken from the terminal description
// ncurses has loaded, for the moments when ncurses is not the one drawing.
#include "app/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace fl {

namespace {

std::string* collecting = nullptr;

int Collect(int c) {
  collecting->push_back(static_cast<char>(c));
  return c;
}

// The capability with its padding worked out, or nothing when the terminal lacks it.
std::string Expand(const char* capability) {
  std::string bytes;
  if (capability != nullptr && capability != reinterpret_cast<const char*>(-1)) {
    collecting = &bytes;
    tputs(capability, 1, Collect);
    collecting = nullptr;
  }
  return bytes;
}

}  // namespace

std::string NormalScreenSequence() { return Expand(exit_ca_mode) + Expand(clear_screen); }

std::string HandBackSequence() {
  return Expand(exit_attribute_mode) + Expand(keypad_local) + Expand(cursor_normal);
}

std::string KeypadOnSequence() { return Expand(keypad_xmit); }

bool CanPlaceCursor() {
  return cursor_address != nullptr && cursor_address != reinterpret_cast<char*>(-1);
}

std::string CursorToSequence(int row, int column) {
  return Expand(tparm(cursor_address, row, column));
}

std::string ReverseVideoSequence(bool on) {
  return Expand(on ? enter_reverse_mode : exit_attribute_mode);
}

std::string CursorReportRequest() {
  TERMINAL* previous = cur_term;
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return "";
  std::string request = Expand(tigetstr("u7"));
  del_curterm(set_curterm(previous));
  return request;
}

}  // namespace fl
