// SETUP.FLG on disk: the layout written, the values read back, how odd values
// are normalised on reading, and that a failed save leaves the old file whole.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/host_error.h"
#include "host/host_files.h"
#include "support/fault_files.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

// The values the shipped SETUP.FLG holds.
Settings sample() { return testSettings(); }

TEST(SettingsFile, SaveWritesEightLinesAndLoadReadsThemBack) {
  Scenario scenario;
  auto files = makePosixFiles(scenario.folder());
  saveSettings(*files, sample());
  EXPECT_EQ(scenario.readFile("SETUP.FLG"),
            crlf({"TELIX.USE", "", " 1000 ", " 500 ", "ENABLED", "NO", "yes", " 8 "}));
  EXPECT_EQ(loadSettings(*files), sample());
}

TEST(SettingsFile, FoundWhateverTheCaseOfItsName) {
  Scenario scenario;
  scenario.remove("SETUP.FLG").file("setup.flg", setupFile());
  auto files = makePosixFiles(scenario.folder());
  EXPECT_EQ(loadSettings(*files).usageLogName, "TELIX.USE");
  saveSettings(*files, sample());
  // The save replaced the file it found: one entry, still in lower case.
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(scenario.folder())) {
    entries.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(entries, std::vector<std::string>{"setup.flg"});
}

TEST(SettingsFile, TextsThatTheReaderWouldSplitAreQuotedAndComeBackWhole) {
  Scenario scenario;
  auto files = makePosixFiles(scenario.folder());
  Settings s = sample();
  s.usageLogPath = "/home/sysop/telix, old";
  s.usageLogName = " LEAD.USE";
  saveSettings(*files, s);
  Settings back = loadSettings(*files);
  EXPECT_EQ(back.usageLogPath, "/home/sysop/telix, old");
  EXPECT_EQ(back.usageLogName, " LEAD.USE");
}

struct LoadCase {
  SetupValues values;
  Settings expected;
};

TEST(SettingsFile, OddValuesAreNormalisedWhenRead) {
  auto with = [](auto change) {
    Settings s = sample();
    change(s);
    return s;
  };
  const LoadCase cases[] = {
      {{.sortByExtension = "Enabled"}, with([](Settings& s) { s.sortByExtension = false; })},
      {{.backupBeforeUpdate = "yes"}, with([](Settings& s) { s.backupBeforeUpdate = false; })},
      {{.askBackupName = "NO"}, with([](Settings& s) { s.askBackupName = true; })},
      {{.askBackupName = "no"}, with([](Settings& s) { s.askBackupName = false; })},
      {{.maxRecords = "1000.5"}, with([](Settings& s) { s.maxRecords = 1000; })},
      {{.maxRecords = "1001.5"}, with([](Settings& s) { s.maxRecords = 1002; })},
      {{.maxRecords = "-5"}, with([](Settings& s) { s.maxRecords = 0; })},
      {{.maxRecords = "lots"}, with([](Settings& s) { s.maxRecords = 0; })},
      {{.logBufferLines = "3"}, with([](Settings& s) { s.logBufferLines = 10; })},
      {{.logBufferLines = "2000.4"}, with([](Settings& s) { s.logBufferLines = 2000; })},
      {{.matchLength = "0"}, with([](Settings& s) { s.matchLength = 1; })},
      {{.matchLength = "40"}, with([](Settings& s) { s.matchLength = 12; })},
  };
  for (const LoadCase& c : cases) {
    Scenario scenario;
    const SetupValues& values = c.values;
    scenario.file("SETUP.FLG", setupFile(values));
    auto files = makePosixFiles(scenario.folder());
    Settings loaded = loadSettings(*files);
    EXPECT_EQ(loaded, c.expected) << setupFile(values);
  }
}

TEST(SettingsFile, FewerThanEightValuesIsAReadPastTheEnd) {
  Scenario scenario;
  scenario.file("SETUP.FLG", crlf({"TELIX.USE", "", " 1000 "}));
  auto files = makePosixFiles(scenario.folder());
  try {
    loadSettings(*files);
    FAIL() << "no error raised";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kInputPastEnd);
  }
}

TEST(SettingsFile, DiskFullWhileSavingLeavesTheOldFileWhole) {
  Scenario scenario;
  std::string before = scenario.readFile("SETUP.FLG");
  auto disk = makePosixFiles(scenario.folder());
  FaultInjectingFiles files(*disk);
  files.diskFullAfter(20);
  Settings s = sample();
  s.usageLogName = "OTHER.USE";
  try {
    saveSettings(files, s);
    FAIL() << "no error raised";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kDiskFull);
  }
  EXPECT_EQ(scenario.readFile("SETUP.FLG"), before);
}

TEST(SettingsFile, ReloadingTheLogLocationKeepsTheOtherValues) {
  Scenario scenario;
  scenario.file("SETUP.FLG", setupFile({.usageLogName = "OTHER.USE", .usageLogPath = "C:\\TELIX"}));
  auto files = makePosixFiles(scenario.folder());
  Settings s = sample();
  s.maxRecords = 3000;
  reloadLogLocation(*files, s);
  EXPECT_EQ(s.usageLogName, "OTHER.USE");
  EXPECT_EQ(s.usageLogPath, "C:\\TELIX");
  EXPECT_EQ(s.maxRecords, 3000);
  EXPECT_EQ(s.usageLogFile(), "C:\\TELIX\\OTHER.USE");
}

}  // namespace
}  // namespace fl::test
