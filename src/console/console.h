// Screen and keyboard as every screen of the program uses them: the operations
// of the original console (locate, print, tab, typed lines and numbers, single
// keys, the bell) on top of the Screen model and a Terminal.
#pragma once

#include <string>
#include <string_view>

#include "console/clock.h"
#include "console/screen.h"
#include "console/terminal.h"

namespace fl {

// How a printed text ends: with a newline, or with the cursor right behind it.
enum class End { Line, Stay };

class Console {
 public:
  Console(Terminal& terminal, const Clock& clock);

  void clearScreen();
  // Moves to the row, keeping the column.
  void locate(int row);
  void locate(int row, int column);
  void setVideo(Video video);
  // Writes the text at the cursor. An empty text with End::Line moves to the
  // next row (always, even right after column 80 was written).
  void printText(std::string_view text, End end = End::Line);
  // Writes a number in print form (" 1000 ").
  void printNumber(float value, End end = End::Line);
  // Writes blanks up to column n; past it, continues at column n of the next row.
  void tabTo(int column);
  void spaces(int count);
  // The number in text form (" 1000").
  std::string numberText(float value) const;

  // Writes the prompt, reads a typed line with echo and Backspace editing;
  // Enter moves to the next row. Keeps asking ("Redo from start") until the
  // line holds exactly one field, which it returns.
  std::string inputLine(std::string_view prompt);
  // As inputLine, but the answer must be a number; empty gives 0.
  float inputNumber(std::string_view prompt);
  // A prompt that only waits for Enter: reads a line and discards it (any text).
  void waitForEnter(std::string_view prompt);
  // Reads a typed line as it stands (no field rules). For the few callers that
  // apply rules of their own.
  std::string inputRawLine(std::string_view prompt);

  // One keystroke, not shown. Enter is 13; keys without a character are
  // kNoCharacterKey and above.
  int readKey();
  void beep();
  int cursorRow() const { return screen_.cursorRow(); }
  int cursorColumn() const { return screen_.cursorColumn(); }

  // "MM-DD-YYYY" and "HH:MM:SS" of the clock.
  std::string dateText() const;
  std::string timeText() const;

  const Screen& screen() const { return screen_; }
  Terminal& terminal() { return terminal_; }
  // Tells the terminal that the program has ended, with the screen as it is.
  void programEnded();

 private:
  void put(unsigned char ch);
  void changed();

  Terminal& terminal_;
  const Clock& clock_;
  Screen screen_;
};

// Prints text on a row so that it ends in column 80; the cursor stays behind it.
void PrintRightAligned(Console& console, int row, std::string_view text);

}  // namespace fl
