// Answering the closing messages of a function run for a script, and stopping
// one that asks more than a script can answer instead of letting it hang.
#include "app/unattended_terminal.h"

namespace fl {

int UnattendedTerminal::readKey(const Screen& screen, WaitKind) {
  if (++waits_ <= kMostWaits) return kEnterKey;
  UnansweredScreen unanswered;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string text = screen.row(row);
    if (!text.empty()) unanswered.rows.push_back(text);
  }
  throw unanswered;
}

}  // namespace fl
