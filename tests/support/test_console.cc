// The scripted console of the tests and the screen texts they compare.
#include "support/test_console.h"

namespace fl::test {

std::vector<std::string> RowsOf(const Screen& screen, int first, int last) {
  std::vector<std::string> rows;
  for (int r = first; r <= last; ++r) rows.push_back(screen.row(r));
  return rows;
}

std::string TextOf(const Screen& screen) {
  std::string all;
  for (int r = 1; r <= Screen::kRows; ++r) all += screen.row(r) + "\n";
  return all;
}

TestConsole::TestConsole(std::string keys, DateTime at)
    : terminal(std::move(keys)), clock(at), console(terminal, clock) {
  terminal.onWait([this](const Frame& frame) { waits.push_back(frame); });
}

}  // namespace fl::test
