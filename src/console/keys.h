// How the screens take single keys: letters compared in upper case, digits as
// the numbers the menus choose by, and the key echoed behind a question.
#pragma once

#include "console/console.h"

namespace fl {

// The key with a-z made A-Z; every other key as it is.
int UpperKey(int key);

// The value of a key at a numbered choice: "1" to "9" give 1 to 9, every other
// key (letters, Enter, "0", keys without a character) gives 0.
int KeyValue(int key);

// Reads one key without echo and returns it in upper case, printing that
// character behind the question when it is a printable one (the line goes on).
int ReadEchoedKey(Console& console);

}  // namespace fl
