// A merged list waiting to be written. Strategy: a clock the test moves by
// hand, and the fault-injecting files to see when the list reaches the disk
// and that a failed write is not tried again.
#include "store/held_list.h"

#include <gtest/gtest.h>

#include "base/host_error.h"
#include "store/data_file.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

using std::chrono::milliseconds;

struct HeldFixture {
  StepOnScreen s;
  std::chrono::steady_clock::time_point now{};
  HeldList held{[this] { return now; }};
};

const LastEntryStamp kFirst{930410, 80000};
const LastEntryStamp kSecond{930415, 90000};

TEST(HeldList, WaitsAboutASecondFromTheFirstHoldAfterAWrite) {
  HeldFixture f;
  EXPECT_FALSE(f.held.holding());
  EXPECT_FALSE(f.held.due());
  f.s.holds({"A.ZIP"});
  f.held.hold("ALPHA.FLG", kFirst);
  f.now += milliseconds(600);
  f.held.hold("ALPHA.FLG", kSecond);  // a later chunk does not start the wait again
  EXPECT_FALSE(f.held.due());
  f.now += milliseconds(400);
  EXPECT_TRUE(f.held.due());
  EXPECT_FALSE(f.s.hasFile("ALPHA.FLG"));

  f.held.write(f.s.files(), f.s.records);
  EXPECT_EQ(f.s.readFile("ALPHA.FLG"), DataFile(kSecond, {"A.ZIP"}));
  EXPECT_FALSE(f.held.holding());
  EXPECT_FALSE(f.held.due());
  // Nothing held: nothing written.
  f.held.write(f.s.files(), f.s.records);
  EXPECT_EQ(f.s.files().count(FileOperation::Write, "ALPHA.FLG"), 1);

  f.held.hold("ALPHA.FLG", kSecond);
  f.now += milliseconds(999);
  EXPECT_FALSE(f.held.due());
}

TEST(HeldList, OnTheWayOutOfAFailureOnlyAnUnchangedListIsWritten) {
  HeldFixture f;
  f.s.holds({"A.ZIP"});
  f.held.hold("ALPHA.FLG", kFirst);
  f.held.changing();  // the next chunk's names go in
  f.s.records.names.pushBack("B.ZIP");
  f.held.writeIfUnchanged(f.s.files(), f.s.records);
  EXPECT_FALSE(f.s.hasFile("ALPHA.FLG"));

  f.held.hold("ALPHA.FLG", kSecond);  // merged again: the records hold it
  f.held.writeIfUnchanged(f.s.files(), f.s.records);
  EXPECT_EQ(f.s.readFile("ALPHA.FLG"), DataFile(kSecond, {"A.ZIP", "B.ZIP"}));
}

TEST(HeldList, AWriteThatFailedIsNotTriedAgain) {
  HeldFixture f;
  f.s.holds({"A.ZIP"});
  f.held.hold("ALPHA.FLG", kFirst);
  f.s.files().diskFullAfter(10);
  try {
    f.held.write(f.s.files(), f.s.records);
    ADD_FAILURE() << "the write did not fail";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kDiskFull);
  }
  f.held.writeIfUnchanged(f.s.files(), f.s.records);
  EXPECT_EQ(f.s.files().count(FileOperation::Write, "ALPHA.FLG"), 1);
  EXPECT_FALSE(f.s.hasFile("ALPHA.FLG"));
}

}  // namespace
}  // namespace fl::test
