// Duplicate removal in one pass from the end: the last equal pair of an ordered
// list always lies in its last run of equal names, so the reports come run by
// run from the end, one fewer than each run's length.
#include "store/duplicates.h"

#include <algorithm>

namespace fl {

long RemoveDuplicates(Console& console, std::vector<std::string>& names, long& runningNewCount) {
  long removed = 0;
  for (std::size_t i = names.size(); i-- > 1;) {
    if (names[i] != names[i - 1]) continue;
    ++removed;
    --runningNewCount;
    console.printText(names[i] + " is already recorded; duplicate has been removed.", End::Stay);
    console.tabTo(64);
    console.printText("New entries:", End::Stay);
    console.printNumber(static_cast<float>(runningNewCount));
  }
  if (removed > 0) names.erase(std::unique(names.begin(), names.end()), names.end());
  return removed;
}

}  // namespace fl
