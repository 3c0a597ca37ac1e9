// Holding back the signals that end or stop the program while the terminal is
// out of the settings it is handed back in, so that a Ctrl-C never leaves it
// half-way (in the middle of an escape sequence, or without echo).
#pragma once

#include <signal.h>

namespace fl {

// The signals that end the program: each hands the terminal back first.
inline constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Holds the ending signals and Ctrl-Z (SIGTSTP) back while it lives; any that
// came meanwhile take effect when it ends.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : kEndingSignals) sigaddset(&held, s);
    sigaddset(&held, SIGTSTP);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace fl
