// Console: the original console's operations on top of the screen model and a
// terminal. Typed lines are edited here (echo, Backspace, wrapping onto the next
// rows) and checked by the keyboard's field rules before an answer is returned.
#include "console/console.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/field_reader.h"
#include "base/number_format.h"

namespace fl {

namespace {

// The longest line the keyboard takes; a key beyond it beeps.
constexpr std::size_t kLongestTypedLine = 255;
constexpr int kDeleteKey = 127;
constexpr char kRedo[] = "Redo from start";

}  // namespace

Console::Console(Terminal& terminal, const Clock& clock) : terminal_(terminal), clock_(clock) {}

void Console::clearScreen() {
  screen_.clear();
  changed();
}

void Console::locate(int row) { locate(row, screen_.cursorColumn()); }

void Console::locate(int row, int column) {
  screen_.locate(row, column);
  changed();
}

void Console::setVideo(Video video) { screen_.setVideo(video); }

void Console::printText(std::string_view text, End end) {
  for (char c : text) put(static_cast<unsigned char>(c));
  if (end == End::Line) screen_.newLine();
  changed();
}

void Console::printNumber(float value, End end) { printText(PrintForm(value), end); }

void Console::tabTo(int column) {
  column = std::clamp(column, 1, Screen::kColumns);
  if (screen_.cursorColumn() > column) screen_.newLine();
  while (screen_.cursorColumn() < column) put(' ');
  changed();
}

void Console::spaces(int count) {
  for (int i = 0; i < count; ++i) put(' ');
  changed();
}

std::string Console::numberText(float value) const { return TextForm(value); }

std::string Console::inputRawLine(std::string_view prompt) {
  printText(prompt, End::Stay);
  // Where each typed character stands, with the scroll count at that moment, so
  // that Backspace can blank the right cell after the rows have moved up.
  struct Place {
    int row, column;
    long scrolls;
  };
  std::string line;
  std::vector<Place> places;
  for (;;) {
    int key = terminal_.readKey(screen_, WaitKind::Line);
    if (key == kEnterKey) break;
    if (key == kBackspaceKey || key == kDeleteKey) {
      if (line.empty()) continue;
      Place place = places.back();
      places.pop_back();
      line.pop_back();
      int row = place.row - static_cast<int>(screen_.scrollCount() - place.scrolls);
      if (row >= 1) {
        screen_.locate(row, place.column);
        put(' ');
        screen_.locate(row, place.column);
      }
      changed();
      continue;
    }
    if (key < 32 || key > 255) continue;  // control and non-character keys type nothing
    if (line.size() >= kLongestTypedLine) {
      beep();
      continue;
    }
    line.push_back(static_cast<char>(key));
    put(static_cast<unsigned char>(key));
    int column = screen_.wrapPending() ? Screen::kColumns : screen_.cursorColumn() - 1;
    places.push_back({screen_.cursorRow(), column, screen_.scrollCount()});
    changed();
  }
  screen_.newLine();
  changed();
  return line;
}

std::string Console::inputLine(std::string_view prompt) {
  for (;;) {
    std::string line = inputRawLine(prompt);
    std::string field;
    if (SingleKeyboardField(line, field)) return field;
    printText(kRedo);
  }
}

float Console::inputNumber(std::string_view prompt) {
  for (;;) {
    std::string line = inputRawLine(prompt);
    std::string field;
    // A quoted answer is text, not a number.
    bool quoted = line.find_first_not_of(' ') != std::string::npos &&
                  line[line.find_first_not_of(' ')] == '"';
    if (!quoted && SingleKeyboardField(line, field)) {
      if (std::optional<float> value = ParseNumberField(field)) return *value;
    }
    printText(kRedo);
  }
}

void Console::waitForEnter(std::string_view prompt) { inputRawLine(prompt); }

int Console::readKey() { return terminal_.readKey(screen_, WaitKind::Key); }

void Console::beep() { terminal_.bell(); }

std::string Console::dateText() const {
  DateTime t = clock_.now();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month, t.day, t.year);
  return text;
}

std::string Console::timeText() const {
  DateTime t = clock_.now();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

void Console::programEnded() { terminal_.programEnded(screen_); }

void PrintRightAligned(Console& console, int row, std::string_view text) {
  console.locate(row, Screen::kColumns + 1 - static_cast<int>(text.size()));
  console.printText(text, End::Stay);
}

void Console::put(unsigned char ch) { screen_.put(ch); }

void Console::changed() { terminal_.screenChanged(screen_); }

}  // namespace fl
