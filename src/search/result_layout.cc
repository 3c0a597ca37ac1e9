// The page geometry of the search results, kept apart from the screen flow so
// that the columns can be checked number by number.
#include "search/result_layout.h"

#include <algorithm>
#include <string>

namespace fl {

namespace {

constexpr int kResultsPerColumn = 20;
constexpr int kFirstRow = 3;
constexpr int kColumnStarts[] = {1, 22, 43, 64};

// Distance from the number's column to the name's: wider as the numbers grow.
int NameOffset(long k, long marked) {
  if (marked <= 9) return 2;
  if (k > 999) return 5;
  return k > kResultsPerPage ? 4 : 3;
}

}  // namespace

ResultPlace PlaceOfResult(long k, long marked) {
  ResultPlace place;
  place.pagePosition = static_cast<int>((k - 1) % kResultsPerPage) + 1;
  const int index = place.pagePosition - 1;
  place.row = kFirstRow + index % kResultsPerColumn;
  place.numberColumn = kColumnStarts[index / kResultsPerColumn];
  const int digits = static_cast<int>(std::to_string(k).size());
  place.nameColumn = place.numberColumn + std::max(NameOffset(k, marked), digits + 1);
  return place;
}

}  // namespace fl
