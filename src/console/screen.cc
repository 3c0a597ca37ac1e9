// The screen model: where characters land, when the cursor wraps and when the
// rows scroll. Every rule of the console's layout that the screens count on is
// decided here, so that the real terminal and the replay frames agree.
#include "console/screen.h"

#include <algorithm>

namespace fl {

void Screen::clear() {
  for (auto& line : cells_) line.fill(Cell{});
  row_ = 1;
  column_ = 1;
  wrapPending_ = false;
}

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  wrapPending_ = false;
}

void Screen::put(unsigned char ch) {
  if (wrapPending_) newLine();
  cells_[row_ - 1][column_ - 1] = Cell{ch, video_ == Video::Reverse};
  if (column_ == kColumns) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

void Screen::newLine() {
  // A pending wrap and the newline are one and the same move down.
  wrapPending_ = false;
  column_ = 1;
  if (row_ == kRows) {
    scrollUp();
  } else {
    ++row_;
  }
}

std::string Screen::row(int row) const {
  const auto& line = cells_[row - 1];
  std::string text;
  text.reserve(kColumns);
  for (const Cell& c : line) text.push_back(static_cast<char>(c.ch));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Screen::reverseMask(int row) const {
  const auto& line = cells_[row - 1];
  std::string mask;
  mask.reserve(kColumns);
  for (const Cell& c : line) mask.push_back(c.reverse ? '#' : ' ');
  mask.erase(mask.find_last_not_of(' ') + 1);
  return mask;
}

void Screen::scrollUp() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_[kRows - 1].fill(Cell{});
  ++scrolls_;
}

}  // namespace fl
