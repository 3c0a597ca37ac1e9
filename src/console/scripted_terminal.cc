// Keys from a script instead of a keyboard: the replay driver and the tests run
// the program with it and read the screen back as frames.
#include "console/scripted_terminal.h"

namespace fl {

namespace {

const char* KindName(const Frame& frame) {
  if (frame.ended) return "end";
  return frame.kind == WaitKind::Line ? "line" : "key";
}

}  // namespace

std::string FormatFrame(int number, const Frame& frame) {
  const Screen& s = frame.screen;
  std::string out = "=== frame " + std::to_string(number) + " wait=" + KindName(frame) +
                    " cursor=" + std::to_string(s.cursorRow()) + "," +
                    std::to_string(s.cursorColumn()) + " bells=" + std::to_string(frame.bells) +
                    "\n";
  for (int r = 1; r <= Screen::kRows; ++r) out += s.row(r) + "\n";
  out += "--- reverse\n";
  for (int r = 1; r <= Screen::kRows; ++r) out += s.reverseMask(r) + "\n";
  return out;
}

ScriptedTerminal::ScriptedTerminal(std::string keys) : keys_(std::move(keys)) {}

int ScriptedTerminal::readKey(const Screen& screen, WaitKind kind) {
  last_ = Frame{kind, false, screen, bells_};
  if (next_ >= keys_.size()) throw ScriptExhausted{};
  if (observer_) observer_(last_);
  unsigned char key = static_cast<unsigned char>(keys_[next_++]);
  if (key == '\n' || key == '\r') return kEnterKey;
  return key;
}

void ScriptedTerminal::programEnded(const Screen& screen) {
  last_ = Frame{WaitKind::Key, true, screen, bells_};
}

}  // namespace fl
