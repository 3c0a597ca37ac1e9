// Every way the program rewrites a file, met by a disk that fills up and by an
// open the host refuses. Strategy: run the path once without a fault to learn
// what it writes and how many bytes; then again with the disk full after N
// bytes for N across that whole length, and with each rewritten file refused.
// Each time the failure must be reported, and every file must be either as it
// was before or as the faultless run left it: never half written, no temporary
// file left beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/ascii_text.h"
#include "base/host_error.h"
#include "support/log_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

Files FilesIn(const Scenario& s) {
  Files files;
  for (const auto& entry : fs::directory_iterator(s.folder())) {
    std::string name = entry.path().filename().string();
    files[name] = s.readFile(name);
  }
  return files;
}

// One way of rewriting files, from the main menu.
struct WritePath {
  const char* what;
  std::function<void(Scenario&)> prepare;  // the files before
  std::string keys;                        // from the menu until the writes are done
  std::vector<std::string> rewritten;      // the files the faultless run replaces
};

// The scratch files: TEMP.FLG lives from a manual entry's first pass to its
// second, CURDIR.FLG only while the current directory is learned (and when it
// cannot be made or read, the host is asked instead, without a word).
bool IsScratchFile(const std::string& name) {
  return UpperCase(name) == "TEMP.FLG" || UpperCase(name) == "CURDIR.FLG";
}

// Every file as before or as the faultless run left it. Scratch files the
// program keeps until its next run may stand in between, and a back-up whose
// copy failed is the empty file its name was tried with.
void ExpectWholeFiles(const Scenario& s, const Files& before, const Files& after,
                      const std::string& at) {
  for (const auto& [name, contents] : FilesIn(s)) {
    EXPECT_NE(name.front(), '.') << at << ": a temporary file is left: " << name;
    if (IsScratchFile(name)) continue;
    bool asBefore = before.count(name) > 0 && before.at(name) == contents;
    bool asAfter = after.count(name) > 0 && after.at(name) == contents;
    bool triedBackUp = before.count(name) == 0 && contents.empty() && name.size() > 4 &&
                       name.substr(name.size() - 4) == ".BAK";
    EXPECT_TRUE(asBefore || asAfter || triedBackUp)
        << at << ": " << name << " is neither old nor new";
  }
  for (const auto& [name, contents] : before) {
    if (IsScratchFile(name)) continue;
    EXPECT_TRUE(s.hasFile(name) || after.count(name) == 0) << at << ": " << name << " is gone";
  }
}

// The byte counts at which the disk fills: every one of the first 512, then
// 256 spread over the rest of the run's writes.
std::vector<std::uintmax_t> FillPoints(std::uintmax_t total) {
  constexpr std::uintmax_t kEvery = 512, kSpread = 256;
  std::set<std::uintmax_t> points;
  for (std::uintmax_t n = 0; n < total && n < kEvery; ++n) points.insert(n);
  for (std::uintmax_t i = 0; i < kSpread && total > kEvery; ++i) {
    points.insert(kEvery + i * (total - kEvery) / kSpread);
  }
  return {points.begin(), points.end()};
}

void Sweep(const WritePath& path) {
  SCOPED_TRACE(path.what);
  Scenario clean;
  path.prepare(clean);
  const Files before = FilesIn(clean);
  Outcome done = clean.keys(path.keys).run();
  const Files after = FilesIn(clean);
  const std::uintmax_t total = clean.bytesWritten();
  ASSERT_GT(total, 0u) << done.text();
  for (const std::string& name : path.rewritten) {
    if (IsScratchFile(name)) continue;  // written and read in the run, deleted at its end
    ASSERT_TRUE(after.count(name) && (!before.count(name) || before.at(name) != after.at(name)))
        << name << " was not rewritten:\n"
        << done.text();
  }

  for (std::uintmax_t n : FillPoints(total)) {
    Scenario s;
    path.prepare(s);
    Outcome out = s.diskFullAfter(n).recordEveryRow().keys(path.keys + "x").run();
    std::string at = "disk full after " + std::to_string(n) + " of " + std::to_string(total);
    // A copy that meets the full disk says so itself and changes nothing.
    EXPECT_TRUE(out.everShown("ERROR: Disk full.") || out.everShown("Insufficient disk space"))
        << at << "\n"
        << out.text();
    ExpectWholeFiles(s, before, after, at);
  }

  // Every open of the run refused in turn: the files it reads, writes, probes
  // and deletes. The failure is reported (by the failure report, or by the
  // command line that met it) and nothing is left half done.
  std::set<std::pair<FileOperation, std::string>> opens;
  for (const FileCall& call : clean.fileCalls()) {
    bool open = call.operation == FileOperation::Read || call.operation == FileOperation::Write ||
                call.operation == FileOperation::Probe || call.operation == FileOperation::Delete;
    if (open && UpperCase(call.name) != "CURDIR.FLG") {
      opens.insert({call.operation, UpperCase(call.name)});
    }
  }
  for (const std::string& name : path.rewritten) {
    EXPECT_TRUE(opens.count({FileOperation::Write, UpperCase(name)})) << name << " never written";
  }
  std::printf("[ faults ] %s: disk full at %zu points over %ju bytes, %zu opens refused\n",
              path.what, FillPoints(total).size(), total, opens.size());
  for (const auto& [operation, name] : opens) {
    Scenario s;
    path.prepare(s);
    s.refuse(operation, name, ErrorCode::kPathFileAccess);
    Outcome out = s.recordEveryRow().keys(path.keys + "x").run();
    std::string at = name + " refused (operation " + std::to_string(int(operation)) + ")";
    EXPECT_TRUE(out.everShown("ERROR: File not found.") || out.everShown("Access denied"))
        << at << "\n"
        << out.text();
    ExpectWholeFiles(s, before, after, at);
  }
}

// ---- The update ------------------------------------------------------------------

std::string UpdateLog() {
  LogBuilder log("93-04-15");
  log.others(1).batch({"C.GIF", "D.ARC"}).batch({"B.ZIP"}).others(3);
  return log.text();
}

void ListsWithBackUps(Scenario& s) {
  s.file("SETUP.FLG", SetupFile({.backupBeforeUpdate = "YES", .askBackupName = "no"}));
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("EXTEN.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("ALPHA.BAK", "an older back-up\r\n");
  s.file("TELIX.USE", UpdateLog());
}

TEST(FileFaults, UpdateOfBothListsWithBackUps) {
  Sweep({"update", ListsWithBackUps, "1", {"ALPHA.FLG", "EXTEN.FLG", "ALPHA.BAK", "EXTEN.BAK"}});
}

// ---- The manual entry ----------------------------------------------------------------

TEST(FileFaults, ManualEntryOfBothListsWithBackUps) {
  // Two names typed, Enter to end, "Y" at the review: TEMP.FLG carries them to
  // the extension list.
  Sweep({"manual entry",
         ListsWithBackUps,
         "4c.gif\ra.zip\r\rY",
         {"ALPHA.FLG", "EXTEN.FLG", "ALPHA.BAK", "EXTEN.BAK", "TEMP.FLG"}});
}

// ---- The Configuration Setup and the conversion of an old data file -------------

// With a log path set, so that the folder the test runs in is written nowhere.
void ShippedSettings(Scenario& s) {
  s.file("SETUP.FLG", SetupFile({.usageLogPath = "C:\\TELIX"}));
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
}

TEST(FileFaults, SettingsSavedFromTheConfigurationSetup) {
  // The switch turned twice (a change all the same), then "6. Save configuration".
  Sweep({"configuration save", ShippedSettings, "336", {"SETUP.FLG"}});
}

void OldFileWithBackUps(Scenario& s) {
  s.file("SETUP.FLG", SetupFile({.backupBeforeUpdate = "YES", .askBackupName = "no"}));
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("EXTEN.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("FTLG.FLG", Crlf({"FTLG data file", " 3 ", "OLD.ZIP", "new.arc", "OLD.ZIP"}));
}

TEST(FileFaults, ConversionOfAnOldDataFileWithBackUps) {
  Sweep({"conversion",
         OldFileWithBackUps,
         "35\r",
         {"ALPHA.FLG", "EXTEN.FLG", "ALPHA.BAK", "EXTEN.BAK"}});
}

// ---- The search's match length and the print run -----------------------------------

TEST(FileFaults, MatchLengthSavedFromTheSearch) {
  Sweep({"match length", ShippedSettings, "5N\r3\r", {"SETUP.FLG"}});
}

void PreviousReport(Scenario& s) {
  s.file("ALPHA.FLG", DataFile({930101, 120000}, SampleNames(260)));
  s.file("ALPHAPRN.FLG", "the previous report\r\n");
}

TEST(FileFaults, ReportAndTheBackUpOfThePreviousOne) {
  // The alphabetical list, to disk only, no top margin.
  Sweep({"print", PreviousReport, "6120", {"ALPHAPRN.FLG", "ALPHAPRN.BAK"}});
}

}  // namespace
}  // namespace fl::test
