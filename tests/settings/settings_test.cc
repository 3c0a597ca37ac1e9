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
Settings Sample() { return TestSettings(); }

// Numbers are written with a space on each side, and the second line is the empty log path.
TEST(SettingsFile, SaveWritesEightLinesAndLoadReadsThemBack) {
  Scenario scenario;
  auto files = MakePosixFiles(scenario.folder());
  SettingsFile(*files).saveSettings(Sample());
  EXPECT_EQ(scenario.readFile("SETUP.FLG"),
            Crlf({"TELIX.USE", "", " 1000 ", " 500 ", "ENABLED", "NO", "yes", " 8 "}));
  // Loading what was just saved must give back every field.
  EXPECT_EQ(SettingsFile(*files).loadSettings(), Sample());
}

// The file is looked up whatever the case of its name, and saving rewrites that same entry: it
// leaves no upper-case SETUP.FLG and no temporary file beside it.
TEST(SettingsFile, FoundWhateverTheCaseOfItsName) {
  Scenario scenario;
  scenario.remove("SETUP.FLG").file("setup.flg", SetupFile());
  auto files = MakePosixFiles(scenario.folder());
  EXPECT_EQ(SettingsFile(*files).loadSettings().usageLogName, "TELIX.USE");
  SettingsFile(*files).saveSettings(Sample());
  // The save replaced the file it found: one entry, still in lower case.
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(scenario.folder())) {
    entries.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(entries, std::vector<std::string>{"setup.flg"});
}

// A comma and a leading space would otherwise be split or trimmed on reading, so saving quotes
// such texts.
TEST(SettingsFile, TextsThatTheReaderWouldSplitAreQuotedAndComeBackWhole) {
  Scenario scenario;
  auto files = MakePosixFiles(scenario.folder());
  Settings s = Sample();
  s.usageLogPath = "/home/sysop/telix, old";
  s.usageLogName = " LEAD.USE";
  SettingsFile(*files).saveSettings(s);
  Settings back = SettingsFile(*files).loadSettings();
  EXPECT_EQ(back.usageLogPath, "/home/sysop/telix, old");
  EXPECT_EQ(back.usageLogName, " LEAD.USE");
}

// Each case gives the overridden SetupFile values and the Settings that loading them must yield.
struct LoadCase {
  SetupValues values;
  Settings expected;
};

TEST(SettingsFile, OddValuesAreNormalisedWhenRead) {
  // Builds the sample settings with one field changed, so each case names only what differs.
  auto with = [](auto change) {
    Settings s = Sample();
    change(s);
    return s;
  };
  // Flags count as true only in one exact spelling: "Enabled" and "yes" read as false, and the ask
  // flag is false only for lower-case "no". Numbers round halves to even (1000.5 to 1000, 1001.5
  // to 1002), bad or negative counts become 0, buffer lines are at least 10, and the match length
  // is held between 1 and 12.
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
    // A fresh folder for each case, so no case reads another's file.
    Scenario scenario;
    const SetupValues& values = c.values;
    scenario.file("SETUP.FLG", SetupFile(values));
    auto files = MakePosixFiles(scenario.folder());
    Settings loaded = SettingsFile(*files).loadSettings();
    EXPECT_EQ(loaded, c.expected) << SetupFile(values);
  }
}

// A short file raises an error rather than filling in defaults.
TEST(SettingsFile, FewerThanEightValuesIsAReadPastTheEnd) {
  Scenario scenario;
  scenario.file("SETUP.FLG", Crlf({"TELIX.USE", "", " 1000 "}));
  auto files = MakePosixFiles(scenario.folder());
  try {
    SettingsFile(*files).loadSettings();
    FAIL() << "no error raised";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kInputPastEnd);
  }
}

TEST(SettingsFile, DiskFullWhileSavingLeavesTheOldFileWhole) {
  Scenario scenario;
  std::string before = scenario.readFile("SETUP.FLG");
  auto disk = MakePosixFiles(scenario.folder());
  FaultInjectingFiles files(*disk);
  // The disk reports full partway through the save; the changed log name makes a finished write
  // differ from the old file.
  files.diskFullAfter(20);
  Settings s = Sample();
  s.usageLogName = "OTHER.USE";
  try {
    SettingsFile(files).saveSettings(s);
    FAIL() << "no error raised";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kDiskFull);
  }
  EXPECT_EQ(scenario.readFile("SETUP.FLG"), before);
}

// Only the log name and path come from disk; the 3000 set in memory must survive, and the full log
// file joins path and name with a backslash.
TEST(SettingsFile, ReloadingTheLogLocationKeepsTheOtherValues) {
  Scenario scenario;
  scenario.file("SETUP.FLG", SetupFile({.usageLogName = "OTHER.USE", .usageLogPath = "C:\\TELIX"}));
  auto files = MakePosixFiles(scenario.folder());
  Settings s = Sample();
  s.maxRecords = 3000;
  SettingsFile(*files).reloadLogLocation(s);
  EXPECT_EQ(s.usageLogName, "OTHER.USE");
  EXPECT_EQ(s.usageLogPath, "C:\\TELIX");
  EXPECT_EQ(s.maxRecords, 3000);
  EXPECT_EQ(s.usageLogFile(), "C:\\TELIX\\OTHER.USE");
}

}  // namespace
}  // namespace fl::test
