// Where a name lands on its page: the column starts, the rows, and the name's
// offset from its number as numbers grow to four, five and six digits.
#include <gtest/gtest.h>

#include "display/page_layout.h"

namespace fl {
namespace {

struct PlaceCase {
  long k;
  int pagePosition, row, numberColumn, nameColumn;
};

TEST(PlaceOfName, FollowsTheFourColumnsOfTwentyRows) {
  const PlaceCase cases[] = {
      {1, 1, 3, 1, 5},
      {20, 20, 22, 1, 5},
      {21, 21, 3, 22, 26},
      {41, 41, 3, 43, 47},
      {61, 61, 3, 64, 68},
      {80, 80, 22, 64, 68},
      {81, 1, 3, 1, 5},
      {999, 39, 21, 22, 26},
      {1000, 40, 22, 22, 27},
      {1040, 80, 22, 64, 69},
      {9999, 79, 21, 64, 69},
      // From five digits on the fixed offset would join number and name.
      {10000, 80, 22, 64, 70},
      {10001, 1, 3, 1, 7},
      {123456, 16, 18, 1, 8},
  };
  for (const PlaceCase& c : cases) {
    NamePlace place = PlaceOfName(c.k);
    EXPECT_EQ(place.pagePosition, c.pagePosition) << c.k;
    EXPECT_EQ(place.row, c.row) << c.k;
    EXPECT_EQ(place.numberColumn, c.numberColumn) << c.k;
    EXPECT_EQ(place.nameColumn, c.nameColumn) << c.k;
  }
}

}  // namespace
}  // namespace fl
