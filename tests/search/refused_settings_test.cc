// A SETUP.FLG the user may not write, met when the search rewrites it with a
// new match length. Permissions do not bind the superuser, so the replay
// driver runs as an unprivileged user there (setpriv); the file must stay whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

constexpr const char* kUnprivileged = "65534";  // nobody

std::set<std::string> EntriesOf(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(RefusedSettings, AReadOnlySettingsFileIsReportedAndKeptWhole) {
  TempFolder work;
  const std::filesystem::path folder = work.sub("run");
  const std::string settings = SetupFile();
  WriteBytes(folder / "SETUP.FLG", settings);
  WriteBytes(folder / "ALPHA.FLG", DataFile({}, SampleNames(3)));
  WriteBytes(work.path() / "keys", "5n\r3\r");
  // Anybody may make files in the folder; only SETUP.FLG itself is read-only.
  std::filesystem::permissions(work.path(), std::filesystem::perms::all);
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  ASSERT_EQ(::chmod((folder / "SETUP.FLG").c_str(), 0444), 0);

  std::vector<std::string> command = {BinaryPath("fetchledger-replay"), "--keys",
                                      (work.path() / "keys").string()};
  if (::geteuid() == 0) {
    command.insert(command.begin(), {"setpriv", std::string("--reuid=") + kUnprivileged,
                                     std::string("--regid=") + kUnprivileged, "--clear-groups"});
  }
  ChildOutcome outcome = RunChild(command, ChildSetup().in(folder));
  ASSERT_EQ(outcome.exitStatus, 3) << outcome.err;
  std::vector<ReplayFrame> frames = ParseFrames(outcome.out);
  ASSERT_FALSE(frames.empty());
  const std::vector<std::string>& rows = frames.back().rows;

  // Below the answer, the report of a file the host refuses to open (its
  // advice scrolls the screen up), waiting for a key.
  auto error = std::find(rows.begin(), rows.end(), "ERROR: File not found.");
  ASSERT_NE(error, rows.end()) << outcome.out;
  ASSERT_GE(error - rows.begin(), 2);
  EXPECT_EQ(*(error - 2), "How many characters must match for a record to be displayed? 3");
  EXPECT_EQ(rows[24], "Hit any key:");
  EXPECT_EQ(ReadBytes(folder / "SETUP.FLG"), settings);
  // No temporary file is left beside it.
  EXPECT_EQ(EntriesOf(folder), (std::set<std::string>{"ALPHA.FLG", "SETUP.FLG"}));
}

}  // namespace
}  // namespace fl::test
