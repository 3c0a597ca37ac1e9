// The character set the real terminal is drawn in. Names may hold bytes above
// 127, shown as their code page 437 characters, and only a locale whose
// character set holds those characters can draw them. When the environment
// names no character set beyond ASCII (no locale set, C or POSIX, or a locale
// that is not installed), the terminal itself is asked whether it shows UTF-8.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace fl {

// What a terminal made of one character written as two bytes of UTF-8.
enum class TerminalCharacters {
  Utf8,      // it moved on by one cell: it shows UTF-8
  NotUtf8,   // it moved on by another number of cells
  NoAnswer,  // it did not say where its cursor stands, in time
};

// The column of the first complete cursor position report ("ESC [ row ;
// column R") among the bytes a terminal sent, if there is one.
std::optional<int> ReportedCursorColumn(std::string_view bytes);

// Asks the terminal: writes a two-byte UTF-8 character at the start of the
// line, asks for a cursor position report ("ESC [ 6 n") and waits at most
// `timeout` for it, then blanks what it wrote. Keys typed meanwhile are
// dropped; the terminal's settings are restored, and an ending signal that
// comes meanwhile takes effect only then. REQUIRES: `input` and `output` are
// the same terminal, which understands the request (terminfo's u7).
TerminalCharacters AskTerminalCharacters(int input, int output, std::chrono::milliseconds timeout);

// Sets the locale from the environment. When its character set is plain ASCII,
// the terminal type has the cursor position request and the terminal on
// standard input and output answers that it shows UTF-8, the character type
// (LC_CTYPE) becomes an installed UTF-8 locale, C.UTF-8 first. Returns whether
// the characters are then UTF-8. REQUIRES: standard input and output are a
// terminal, and ncurses has not started.
bool ChooseTerminalLocale();

}  // namespace fl
