// Where each result stands, number by number, at the edges of columns, pages
// and number widths.
#include "search/result_layout.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

TEST(ResultLayout, FourColumnsOfTwentyWithTheNameFurtherRightAsNumbersGrow) {
  struct Case {
    long k;
    long marked;
    ResultPlace place;  // page position, row, number column, name column
  };
  const Case cases[] = {
      {1, 1, {1, 3, 1, 3}},
      {9, 9, {9, 11, 1, 3}},
      {1, 10, {1, 3, 1, 4}},
      {10, 10, {10, 12, 1, 4}},
      {20, 80, {20, 22, 1, 4}},
      {21, 80, {21, 3, 22, 25}},
      {41, 80, {41, 3, 43, 46}},
      {61, 80, {61, 3, 64, 67}},
      {80, 81, {80, 22, 64, 67}},
      {81, 81, {1, 3, 1, 5}},
      {160, 200, {80, 22, 64, 68}},
      {999, 2000, {39, 21, 22, 26}},
      {1000, 2000, {40, 22, 22, 27}},
      {9999, 20000, {79, 21, 64, 69}},
      // From 10000 on the number keeps one blank before its name.
      {10000, 20000, {80, 22, 64, 70}},
      {10001, 20000, {1, 3, 1, 7}},
      {123456, 200000, {16, 18, 1, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceOfResult(c.k, c.marked), c.place) << "result " << c.k << " of " << c.marked;
  }
}

}  // namespace
}  // namespace fl
