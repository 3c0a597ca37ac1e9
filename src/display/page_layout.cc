// The page geometry of the data display, kept apart from the screen flow so
// that the columns can be checked number by number.
#include "display/page_layout.h"

#include <algorithm>
#include <string>

namespace fl {

namespace {

constexpr int kNamesPerColumn = 20;
constexpr int kFirstRow = 3;
constexpr int kColumnStarts[] = {1, 22, 43, 64};

}  // namespace

NamePlace PlaceOfName(long k) {
  NamePlace place;
  place.pagePosition = static_cast<int>((k - 1) % kNamesPerPage) + 1;
  int index = place.pagePosition - 1;
  place.row = kFirstRow + index % kNamesPerColumn;
  place.numberColumn = kColumnStarts[index / kNamesPerColumn];
  int offset = k >= 1000 ? 5 : 4;
  int digits = static_cast<int>(std::to_string(k).size());
  place.nameColumn = place.numberColumn + std::max(offset, digits + 1);
  return place;
}

}  // namespace fl
