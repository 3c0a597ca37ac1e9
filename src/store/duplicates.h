// Repeated names are taken out of an ordered list when the last chunk of names
// has been merged, each removal reported on a line of its own with the running
// count of new entries, from the end of the list backwards.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "store/name_list.h"
#include "store/neighbour_sort.h"

namespace fl {

// Removes every name equal to the one before it from the ordered names: for
// each, "<name> is already recorded; duplicate has been removed." and, at
// column 64, "New entries:" with the running count, lowered by one first.
// Looks at every pair. Returns how many names were removed.
long RemoveDuplicates(Console& console, NameList& names, long& runningNewCount);

// The same for a list in which only the given names can stand more than once
// (the names merged since it last held no name twice): only their runs are
// looked at, found by halving. Returns how many names were removed.
long RemoveDuplicatesOf(Console& console, NameList& names, std::vector<std::string> candidates,
                        SortOrder order, long& runningNewCount);

}  // namespace fl
