// A terminal whose keys come from a string, for the replay driver and the tests.
// It records bells, and can print a frame of the screen each time a key is
// awaited (the replay driver's --frames).
#pragma once

#include <functional>
#include <string>

#include "console/terminal.h"

namespace fl {

struct Frame {
  WaitKind kind = WaitKind::Key;
  bool ended = false;
  Screen screen;
  int bells = 0;
};

// The replay frame format: a "=== frame N wait=KIND cursor=R,C bells=B" line,
// the 25 rows, "--- reverse", the 25 reverse masks.
std::string FormatFrame(int number, const Frame& frame);

class ScriptedTerminal : public Terminal {
 public:
  // Keys are the bytes of the script; '\n' and '\r' are Enter (13).
  explicit ScriptedTerminal(std::string keys);

  // Adds keys behind those not yet taken.
  void addKeys(const std::string& keys) { keys_ += keys; }

  int readKey(const Screen& screen, WaitKind kind) override;
  void bell() override { ++bells_; }
  void screenChanged(const Screen&) override {}
  void programEnded(const Screen& screen) override;

  // Called with every frame at a key wait, before the key is consumed.
  void onWait(std::function<void(const Frame&)> observer) { observer_ = std::move(observer); }

  int bells() const { return bells_; }
  std::size_t keysLeft() const { return keys_.size() - next_; }
  // The screen as last seen (at the last wait or at the end).
  const Frame& lastFrame() const { return last_; }

 private:
  std::string keys_;
  std::size_t next_ = 0;
  int bells_ = 0;
  Frame last_;
  std::function<void(const Frame&)> observer_;
};

}  // namespace fl
