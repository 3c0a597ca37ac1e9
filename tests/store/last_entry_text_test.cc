// The date-of-last-entry text, row by row of its rules: the examples people
// read in the page header, every kind of time number, and the date numbers of
// the years 2000 to 2009 that are stored without their leading zeros.
#include <gtest/gtest.h>

#include "store/last_entry_text.h"

namespace fl {
namespace {

struct StampCase {
  float date;
  float time;
  const char* text;
};

class LastEntryTextTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(LastEntryTextTest, GivesTheHeaderText) {
  const StampCase& c = GetParam();
  EXPECT_EQ(LastEntryText({c.date, c.time}), c.text) << c.date << " " << c.time;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, LastEntryTextTest,
    ::testing::Values(StampCase{930415, 103015, "Date of last entry: 4-15-93 at 10:30 a.m."},
                      StampCase{931105, 3015, "Date of last entry: 11-05-93 at 12:30 a.m."},
                      StampCase{931210, 134510, "Date of last entry: 12-10-93 at 1:45 p.m."},
                      // A converted file that was never updated.
                      StampCase{0, 0, "Date of last entry: - 0-0 at 12:00 a.m."},
                      // The day keeps its leading zero; only the month loses it.
                      StampCase{940102, 100000, "Date of last entry: 1-02-94 at 10:00 a.m."}));

// Five digits or fewer: a year from 2000 to 2009 whose leading zeros the
// number dropped. The text shows the date, not the shifted digits.
INSTANTIATE_TEST_SUITE_P(
    YearsWithLeadingZeros, LastEntryTextTest,
    ::testing::Values(StampCase{10415, 103015, "Date of last entry: 4-15-01 at 10:30 a.m."},
                      StampCase{91231, 235959, "Date of last entry: 12-31-09 at 11:59 p.m."},
                      StampCase{101, 0, "Date of last entry: 1-01-00 at 12:00 a.m."},
                      StampCase{100101, 0, "Date of last entry: 1-01-10 at 12:00 a.m."},
                      StampCase{991231, 0, "Date of last entry: 12-31-99 at 12:00 a.m."}));

// Every row of the time rules: six digits in the morning, at noon, in the
// afternoon before and after ten, then five, four, three and two characters.
INSTANTIATE_TEST_SUITE_P(
    TimesOfDay, LastEntryTextTest,
    ::testing::Values(StampCase{930415, 115959, "Date of last entry: 4-15-93 at 11:59 a.m."},
                      StampCase{930415, 100000, "Date of last entry: 4-15-93 at 10:00 a.m."},
                      StampCase{930415, 120000, "Date of last entry: 4-15-93 at 12:00 p.m."},
                      StampCase{930415, 125959, "Date of last entry: 4-15-93 at 12:59 p.m."},
                      StampCase{930415, 130500, "Date of last entry: 4-15-93 at 1:05 p.m."},
                      StampCase{930415, 215959, "Date of last entry: 4-15-93 at 9:59 p.m."},
                      StampCase{930415, 220000, "Date of last entry: 4-15-93 at 10:00 p.m."},
                      StampCase{930415, 235959, "Date of last entry: 4-15-93 at 11:59 p.m."},
                      StampCase{930415, 95900, "Date of last entry: 4-15-93 at 9:59 a.m."},
                      StampCase{930415, 10000, "Date of last entry: 4-15-93 at 1:00 a.m."},
                      StampCase{930415, 3015, "Date of last entry: 4-15-93 at 12:30 a.m."},
                      StampCase{930415, 1000, "Date of last entry: 4-15-93 at 12:10 a.m."},
                      StampCase{930415, 959, "Date of last entry: 4-15-93 at 12:09 a.m."},
                      StampCase{930415, 100, "Date of last entry: 4-15-93 at 12:01 a.m."},
                      StampCase{930415, 59, "Date of last entry: 4-15-93 at 12:00 a.m."},
                      StampCase{930415, 5, "Date of last entry: 4-15-93 at 12:00 a.m."},
                      StampCase{930415, 0, "Date of last entry: 4-15-93 at 12:00 a.m."}));

}  // namespace
}  // namespace fl
