// The in-memory list's room and the rule that says which download stamp is the
// newer one, across the turn of the century and for a list that has none yet.
#include <gtest/gtest.h>

#include <climits>

#include "base/host_error.h"
#include "store/record_list.h"

namespace fl {
namespace {

struct NewerCase {
  LastEntryStamp candidate;
  LastEntryStamp stamp;
  bool newer;
};

TEST(IsNewer, ComparesDatesByCalendarThenTimes) {
  const NewerCase cases[] = {
      {{930415, 103015}, {930415, 103014}, true},
      {{930415, 103014}, {930415, 103015}, false},
      {{930415, 103015}, {930415, 103015}, false},
      {{930416, 0}, {930415, 235959}, true},
      {{930415, 235959}, {930416, 0}, false},
      // Two-digit years: 00-79 come after 80-99.
      {{10415, 0}, {991231, 235959}, true},
      {{991231, 235959}, {10415, 0}, false},
      {{101, 0}, {991231, 235959}, true},
      {{791231, 0}, {800101, 0}, true},
      {{800101, 0}, {791231, 0}, false},
      {{100101, 0}, {91231, 235959}, true},
      // A date of 0 (nothing recorded yet) is older than every real date.
      {{800101, 0}, {0, 0}, true},
      {{101, 0}, {0, 235959}, true},
      {{0, 235959}, {800101, 0}, false},
      {{0, 5}, {0, 3}, true},
      {{0, 0}, {0, 0}, false},
  };
  for (const NewerCase& c : cases) {
    EXPECT_EQ(IsNewer(c.candidate, c.stamp), c.newer)
        << c.candidate.date << "/" << c.candidate.time << " vs " << c.stamp.date << "/"
        << c.stamp.time;
  }
}

TEST(RecordListRoom, IsALimitNotAListOfEmptyNames) {
  RecordList records;
  records.makeRoom(1000);
  EXPECT_EQ(records.room, 1000);
  EXPECT_EQ(records.count(), 0);
  EXPECT_TRUE(records.names.empty());
}

TEST(RecordListRoom, MoreThanTheMachineCanHoldIsOutOfMemory) {
  RecordList records;
  try {
    records.makeRoom(LONG_MAX);
    FAIL() << "no error raised";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kOutOfMemory);
  }
}

}  // namespace
}  // namespace fl
