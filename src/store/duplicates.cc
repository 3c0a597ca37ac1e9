// Duplicate removal from the end of the list: the last equal pair of an
// ordered list always lies in its last run of equal names, so the reports come
// run by run from the end, one fewer than each run's length.
#include "store/duplicates.h"

#include <algorithm>

namespace fl {

namespace {

void ReportRemoval(Console& console, std::string_view name, long& runningNewCount) {
  --runningNewCount;
  console.printText(std::string(name) + " is already recorded; duplicate has been removed.",
                    End::Stay);
  console.tabTo(64);
  console.printText("New entries:", End::Stay);
  console.printNumber(static_cast<float>(runningNewCount));
}

}  // namespace

long RemoveDuplicates(Console& console, NameList& names, long& runningNewCount) {
  long removed = 0;
  for (std::size_t i = names.size(); i-- > 1;) {
    if (names[i] != names[i - 1]) continue;
    ++removed;
    ReportRemoval(console, names[i], runningNewCount);
    names.erase(i);
  }
  return removed;
}

long RemoveDuplicatesOf(Console& console, NameList& names, std::vector<std::string> candidates,
                        SortOrder order, long& runningNewCount) {
  // The runs in list order from the end: the candidates from the greatest.
  std::sort(
      candidates.begin(), candidates.end(),
      [order](const std::string& a, const std::string& b) { return SortsBefore(b, a, order); });
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  long removed = 0;
  for (const std::string& name : candidates) {
    const std::size_t first = CountSortingBefore(names, name, order);
    for (std::size_t last = CountNotSortingAfter(names, name, order); last > first + 1; --last) {
      ++removed;
      ReportRemoval(console, name, runningNewCount);
      names.erase(last - 1);
    }
  }
  return removed;
}

}  // namespace fl
