// The replay driver's contract as its users (screen tests, benchmarks,
// acceptance checks) rely on it: frame layout and numbering, where the keys come
// from, and the exit statuses. Runs the real fetchledger-replay binary.
#include <gtest/gtest.h>

#include <regex>

#include "support/app_fixture.h"

namespace fl::test {
namespace {

class ReplayDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = work_.sub("run");
    SeedWithShippedFiles(folder_);
  }

  // Runs the driver in the seeded folder with the keys in a file.
  ChildOutcome replayWithKeyFile(const std::string& keys, std::vector<std::string> options = {}) {
    WriteBytes(work_.path() / "keys", keys);
    std::vector<std::string> command = {BinaryPath("fetchledger-replay"), "--keys",
                                        (work_.path() / "keys").string()};
    command.insert(command.end(), options.begin(), options.end());
    return RunChild(command, ChildSetup().in(folder_));
  }

  ChildOutcome replayWithInput(const std::string& keys) {
    WriteBytes(work_.path() / "input", keys);
    return RunChild({BinaryPath("fetchledger-replay")},
                    ChildSetup().in(folder_).readingFrom(work_.path() / "input"));
  }

  TempFolder work_;
  std::filesystem::path folder_;
};

const std::regex kHeader(R"(=== frame \d+ wait=(key|line|end) cursor=\d+,\d+ bells=\d+)");

TEST_F(ReplayDriver, QuitEndsWithOneEndFrameAndStatusZero) {
  ChildOutcome outcome = replayWithKeyFile("7");
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
  std::vector<ReplayFrame> frames = ParseFrames(outcome.out);
  ASSERT_EQ(frames.size(), 1u) << outcome.out;
  // The menu's wait was frame 1; the end is the second frame, the cursor at the
  // start of row 22 below the closing text.
  EXPECT_EQ(frames[0].header, "=== frame 2 wait=end cursor=22,1 bells=0");
  EXPECT_FALSE(frames[0].rows[0].empty());
  EXPECT_NE(frames[0].masks[0].find('#'), std::string::npos);
}

TEST_F(ReplayDriver, KeysRunningOutPrintTheWaitingScreenAndExitThree) {
  ChildOutcome outcome = replayWithKeyFile("");
  EXPECT_EQ(outcome.exitStatus, 3) << outcome.err;
  std::vector<ReplayFrame> frames = ParseFrames(outcome.out);
  ASSERT_EQ(frames.size(), 1u) << outcome.out;
  EXPECT_TRUE(std::regex_match(frames[0].header, kHeader)) << frames[0].header;
  EXPECT_EQ(frames[0].header.rfind("=== frame 1 wait=key ", 0), 0u) << frames[0].header;
  EXPECT_NE(frames[0].rows[21].find("Enter choice:"), std::string::npos);
}

TEST_F(ReplayDriver, FramesOptionShowsEveryWaitBeforeItsKey) {
  ChildOutcome outcome = replayWithKeyFile("x7", {"--frames"});
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
  std::vector<ReplayFrame> frames = ParseFrames(outcome.out);
  ASSERT_EQ(frames.size(), 3u) << outcome.out;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::regex_match(frames[i].header, kHeader)) << frames[i].header;
    EXPECT_EQ(frames[i].header.rfind("=== frame " + std::to_string(i + 1) + " ", 0), 0u)
        << frames[i].header;
  }
  EXPECT_NE(frames[0].header.find("wait=key"), std::string::npos);
  EXPECT_NE(frames[1].header.find("wait=key"), std::string::npos);
  EXPECT_NE(frames[2].header.find("wait=end"), std::string::npos);
  // An ignored key draws the same menu again.
  EXPECT_EQ(frames[0].rows, frames[1].rows);
}

TEST_F(ReplayDriver, KeysFromStandardInputActAsAKeyFile) {
  ChildOutcome fromFile = replayWithKeyFile("x\n7");
  ChildOutcome fromInput = replayWithInput("x\n7");
  EXPECT_EQ(fromInput.exitStatus, 0) << fromInput.err;
  EXPECT_EQ(fromInput.out, fromFile.out);
}

TEST_F(ReplayDriver, RefusesWrongArgumentsWithStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
  };
  const std::vector<Case> cases = {
      {{"--clock", "2024-13-01 10:00:00"}},
      {{"--clock", "2024-01-01"}},
      {{"--clock"}},
      {{"--keys", "no-such-file"}},
      {{"--speed"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command = {BinaryPath("fetchledger-replay")};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    ChildOutcome outcome = RunChild(command, ChildSetup().in(folder_));
    EXPECT_EQ(outcome.exitStatus, 2) << c.arguments[0];
    EXPECT_TRUE(outcome.out.empty()) << c.arguments[0];
    EXPECT_FALSE(outcome.err.empty()) << c.arguments[0];
  }
}

}  // namespace
}  // namespace fl::test
