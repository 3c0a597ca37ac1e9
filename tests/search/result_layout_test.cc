// The search's own offset rule: how far right of its number a result's name
// stands, by the number of results and the result's number. The grid itself
// is checked in tests/console/name_grid_test.cc.
#include "search/result_layout.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

TEST(ResultNameOffset, WiderAsTheNumbersGrow) {
  struct Case {
    long k, marked;
    int offset;
  } cases[] = {
      {1, 1, 2},       {9, 9, 2},          // at most nine results
      {1, 10, 3},      {80, 81, 3},        // the first page of ten and more
      {81, 81, 4},     {999, 2000, 4},     // from the second page on
      {1000, 2000, 5}, {10001, 20000, 5},  // from number 1000 on
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultNameOffset(c.k, c.marked), c.offset) << "result " << c.k << " of " << c.marked;
  }
}

}  // namespace
}  // namespace fl
