// The title bar of the manual entry: the session's first screen and the
// listings shown on request start from a cleared screen under it.
#pragma once

#include "console/console.h"

namespace fl {

// Clears the screen and writes " Fetchledger Manual Data Entry " in reverse
// video from row 1, column 1; the cursor waits at the start of row 2.
void ShowEntryTitle(Console& console);

}  // namespace fl
