// The screen that stops an addition of names when they would take the list
// beyond its capacity setting; nothing of that addition is written.
#pragma once

#include "console/console.h"

namespace fl {

// Clears the screen, says that the capacity of maxRecords has been exceeded
// and where to change it, and waits for Enter.
void CapacityExceeded(Console& console, float maxRecords);

}  // namespace fl
