// Main-menu choice 7: a block of closing text that stays on the console when
// the program has ended.
#pragma once

#include "console/console.h"

namespace fl {

// Draws the closing text; the caller then ends the program without waiting for a key.
void QuitScreen(Console& console);

}  // namespace fl
