// The terminal of a run without a screen: the functions draw on the screen
// model alone, and a wait for a key, which in a scripted run comes only from
// a function's closing message ("Hit <Enter> "), is answered with Enter.
#pragma once

#include <string>
#include <vector>

#include "console/terminal.h"

namespace fl {

// Raised when a function keeps waiting for keys: it asks something that the
// script does not answer. Holds the screen's rows that are not blank.
struct UnansweredScreen {
  std::vector<std::string> rows;
};

class UnattendedTerminal : public Terminal {
 public:
  // No run of a function answered this way waits this often; one that does is
  // asking a question over and over.
  static constexpr int kMostWaits = 8;

  // Returns Enter; raises UnansweredScreen at the wait after kMostWaits.
  int readKey(const Screen& screen, WaitKind kind) override;
  void bell() override {}
  void screenChanged(const Screen&) override {}
  void programEnded(const Screen&) override {}

 private:
  int waits_ = 0;
};

}  // namespace fl
