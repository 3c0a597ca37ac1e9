// The hub of the program: the menu screen and the key that chooses a function.
#pragma once

#include "console/console.h"

namespace fl {

// Draws the main menu and reads one key; returns its numeric value (the digits
// give 1 to 9, every other key 0), written behind the prompt.
int MainMenu(Console& console);

}  // namespace fl
