// The question asked when the user leaves the Configuration Setup with
// changes that are not saved yet: they would be lost on the way to the menu.
#pragma once

#include "console/console.h"

namespace fl {

// Asks "Save new configuration? (Y/n) " until the key is Enter, Y or N (either
// case). Returns true to save. Raises nothing.
bool AskToSave(Console& console);

}  // namespace fl
