// Repeated names are taken out of an ordered list when the last chunk of names
// has been merged, each removal reported on a line of its own with the running
// count of new entries, from the end of the list backwards.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"

namespace fl {

// Removes every name equal to the one before it from the ordered names: for
// each, "<name> is already recorded; duplicate has been removed." and, at
// column 64, "New entries:" with the running count, lowered by one first.
// Returns how many names were removed.
long RemoveDuplicates(Console& console, std::vector<std::string>& names, long& runningNewCount);

}  // namespace fl
