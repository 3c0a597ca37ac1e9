// The 80x25 text screen as plain data: cells with a reverse-video flag, the
// cursor, the current video mode, wrapping and scrolling. Drawing it on a real
// terminal or printing it as a replay frame is somebody else's job.
#pragma once

#include <array>
#include <string>

namespace fl {

enum class Video { Normal, Reverse };

struct Cell {
  unsigned char ch = ' ';
  bool reverse = false;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  // Every cell blank in normal video, cursor at 1,1, no wrap pending.
  void clear();
  // Moves the cursor (1-based); cancels a pending wrap. Out-of-range values are clamped.
  void locate(int row, int column);
  void setVideo(Video video) { video_ = video; }
  Video video() const { return video_; }

  // Writes one character at the cursor in the current video mode. Writing
  // column 80 leaves the wrap pending: the next character goes to column 1 of
  // the next row (scrolling at the bottom).
  void put(unsigned char ch);
  // Moves to column 1 of the next row, scrolling at the bottom. Right after
  // column 80 was written (wrap pending) it moves down one row only.
  void newLine();

  int cursorRow() const { return row_; }
  // The column the next character goes to; 81 while a wrap is pending.
  int cursorColumn() const { return wrapPending_ ? kColumns + 1 : column_; }
  bool wrapPending() const { return wrapPending_; }
  // How many times the rows have scrolled up since the screen was made; lets
  // line editing find the cells of characters typed before a scroll.
  long scrollCount() const { return scrolls_; }

  const Cell& cell(int row, int column) const { return cells_[row - 1][column - 1]; }
  // The text of a row (1-based), trailing blanks removed.
  std::string row(int row) const;
  // '#' for every reverse cell of a row, ' ' elsewhere, trailing blanks removed.
  std::string reverseMask(int row) const;

  // Two screens are equal when they show the same: cells, cursor and video.
  bool operator==(const Screen& other) const {
    return cells_ == other.cells_ && row_ == other.row_ && column_ == other.column_ &&
           wrapPending_ == other.wrapPending_ && video_ == other.video_;
  }

 private:
  void scrollUp();

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool wrapPending_ = false;
  Video video_ = Video::Normal;
  long scrolls_ = 0;
};

}  // namespace fl
