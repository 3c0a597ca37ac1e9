// The capacity of the data files: how many names the lists may hold, and
// therefore how much memory every function reserves for them.
#pragma once

#include "console/console.h"

namespace fl {

// Choice 2 of the Configuration Setup: shows the current maximum with the
// explanation and returns the new one. An answer of 0 (or Enter) keeps the
// current value; a value below 100 becomes 1000 after a message. No upper
// limit, and a fraction is kept as typed. Raises nothing.
float AskMaximumRecords(Console& console, float current);

}  // namespace fl
