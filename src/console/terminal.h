// Interface for the keyboard and the bell, and for showing the screen model to
// the user. Abstract so that the real terminal (ncurses) and the scripted one of
// the replay driver and the tests can stand in for each other.
#pragma once

#include "console/screen.h"

namespace fl {

// Key codes: 0-255 are the bytes of the characters Typed (Enter is 13,
// Backspace 8, Escape 27); keys that produce no character get codes from
// kNoCharacterKey on, which never equal a choice.
inline constexpr int kEnterKey = 13;
inline constexpr int kBackspaceKey = 8;
inline constexpr int kEscapeKey = 27;
inline constexpr int kNoCharacterKey = 0x100;

// What the program is waiting for: a single key, or a key within a typed line.
enum class WaitKind { Key, Line };

class Terminal {
 public:
  Terminal() = default;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  virtual ~Terminal() = default;

  // Shows the screen and waits for one keystroke. Throws ScriptExhausted (the
  // scripted terminal) when no key is left.
  virtual int readKey(const Screen& screen, WaitKind kind) = 0;
  // Sounds the bell.
  virtual void bell() = 0;
  // The screen changed while output streams; the terminal may redraw (throttled).
  virtual void screenChanged(const Screen& screen) = 0;
  // The program has ended; the final screen stays as it is.
  virtual void programEnded(const Screen& screen) = 0;
};

// Raised by a scripted terminal when the program waits for a key and none is left.
struct ScriptExhausted {};

}  // namespace fl
