// The scenario fixture: a temporary folder, the program run on a scripted
// terminal there, and the final screen and files read back.
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "base/number_format.h"
#include "console/console.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "menu/program.h"
#include "support/fault_files.h"
#include "support/on_screen.h"

namespace fl::test {

namespace fs = std::filesystem;

// Builds a temporary folder holding SETUP.FLG and the test's files, then runs the whole program on
// a RecordingTerminal with a fixed clock, with the files reached only through a fault-injecting
// wrapper, and gathers the final screen, status, bells and per-wait frames into an Outcome. The
// builder calls only store settings; run applies them and then copies the bytes written and the
// file call log back into the Scenario. Each run consumes the queued keys, while the folder,
// clock, disk-full limit and refusals carry over to later runs. The free functions at the end
// compose settings and data file texts in the program's CR LF layout.
std::string Outcome::text() const { return TextOf(screen); }

// Matches substrings, not whole rows; run fills rowsDrawn only after recordEveryRow, and otherwise
// it stays empty and this returns false.
bool Outcome::everShown(const std::string& text) const {
  for (const std::string& row : rowsDrawn) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

namespace {

// A scripted terminal that keeps every row it is shown, when asked to.
class RecordingTerminal : public ScriptedTerminal {
 public:
  RecordingTerminal(std::string keys, std::set<std::string>* rows)
      : ScriptedTerminal(std::move(keys)), rows_(rows) {}
  // With a null set nothing is kept; otherwise rows 1 to kRows all go into a set, so repeated rows
  // collapse and the order of drawing is lost.
  void screenChanged(const Screen& screen) override {
    if (rows_ == nullptr) return;
    for (int r = 1; r <= Screen::kRows; ++r) rows_->insert(screen.row(r));
  }

 private:
  std::set<std::string>* rows_;
};

}  // namespace

std::vector<std::string> Outcome::rows(int first, int last) const {
  return RowsOf(screen, first, last);
}

// Every scenario starts from the default settings file; a test replaces it with file("SETUP.FLG",
// ...) or deletes it with remove.
Scenario::Scenario() { file("SETUP.FLG", SetupFile()); }

Scenario& Scenario::file(const std::string& name, const std::string& contents) {
  folder_.write(name, contents);
  return *this;
}

// Works on the disk directly, not through the fault wrapper, so it is neither counted nor refused;
// a missing file only makes fs::remove return false.
Scenario& Scenario::remove(const std::string& name) {
  fs::remove(folder_.path() / name);
  return *this;
}

// Appends, so several keys calls build one script for the next run.
Scenario& Scenario::keys(const std::string& keys) {
  keys_ += keys;
  return *this;
}

Scenario& Scenario::clock(DateTime at) {
  clock_ = at;
  return *this;
}

Scenario& Scenario::diskFullAfter(std::uintmax_t bytes) {
  diskFullAfter_ = bytes;
  return *this;
}

Scenario& Scenario::refuse(FileOperation operation, const std::string& name, ErrorCode code) {
  refusals_.push_back({operation, name, code});
  return *this;
}

Scenario& Scenario::recordEveryRow() {
  recordEveryRow_ = true;
  return *this;
}

// The key script is moved into the terminal and cleared, so a second run starts with no keys
// unless keys is called again.
Outcome Scenario::run() {
  Outcome outcome;
  RecordingTerminal terminal(keys_, recordEveryRow_ ? &outcome.rowsDrawn : nullptr);
  keys_.clear();
  FixedClock clock(clock_);
  Console console(terminal, clock);
  auto disk = MakePosixFiles(folder_.path());
  FaultInjectingFiles faults(*disk);
  // The optional is tested, not its value, so a limit of zero is applied too and the very first
  // byte written finds the disk full.
  if (diskFullAfter_) faults.diskFullAfter(*diskFullAfter_);
  for (const Refusal& refusal : refusals_)
    faults.refuse(refusal.operation, refusal.name, refusal.code);
  // The program and the shell see only the wrapper, so every file operation is logged and may be
  // refused.
  HostFiles* files = &faults;
  auto shell = MakeBuiltinShell(*files);
  terminal.onWait([&outcome](const Frame& frame) { outcome.frames.push_back(frame); });
  try {
    // When the script runs out the terminal throws ScriptExhausted; catching it here ends the run
    // with status 3, so the screen at that moment can still be checked.
    outcome.status = RunProgram(console, *files, *shell);
  } catch (const ScriptExhausted&) {
    outcome.status = 3;
  }
  outcome.screen = console.screen();
  bytesWritten_ = faults.bytesWritten();
  fileCalls_ = faults.calls();
  outcome.bells = terminal.bells();
  return outcome;
}

bool Scenario::hasFile(const std::string& name) const { return fs::exists(folder_.path() / name); }

std::string Scenario::readFile(const std::string& name) const { return folder_.read(name); }

std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Numeric fields get one blank on each side, so maxRecords "1000" becomes the line " 1000 "; text
// fields are written as given.
std::string SetupFile(const SetupValues& v) {
  return Crlf({v.usageLogName, v.usageLogPath, " " + v.maxRecords + " ",
               " " + v.logBufferLines + " ", v.sortByExtension, v.backupBeforeUpdate,
               v.askBackupName, " " + v.matchLength + " "});
}

namespace {
// Prints up to seven significant digits between two blanks: 930415 becomes " 930415 ", while an
// eight-digit value such as 12345678 would switch to 1.234568e+07.
std::string NumberLine(float value) {
  std::ostringstream out;
  out << ' ' << std::setprecision(7) << value << ' ';
  return out.str();
}
}  // namespace

// Lines in order: header, last-entry date, last-entry time, count of names, then one name per
// line; the count goes through float so it is formatted like the stamp.
std::string DataFile(LastEntryStamp stamp, const std::vector<std::string>& names,
                     const std::string& header) {
  std::vector<std::string> lines = {header, NumberLine(stamp.date), NumberLine(stamp.time),
                                    NumberLine(static_cast<float>(names.size()))};
  lines.insert(lines.end(), names.begin(), names.end());
  return Crlf(lines);
}

// std::setw applies only to the number after it: prefix "NAME", count 2, digits 4, extension "ZIP"
// give NAME0001.ZIP and NAME0002.ZIP; a wider number is not cut.
std::vector<std::string> NumberedNames(const std::string& prefix, int count, int digits,
                                       const std::string& extension) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    std::ostringstream name;
    name << prefix << std::setw(digits) << std::setfill('0') << i << "." << extension;
    names.push_back(name.str());
  }
  return names;
}

std::vector<std::string> SampleNames(int count) { return NumberedNames("NAME", count, 4, "ZIP"); }

// The message is padded or cut to 63 characters so "New entries:" always starts at column 64; for
// "A.ZIP" the 54-character message gets 9 blanks.
std::string DuplicateRow(const std::string& name, long newEntries) {
  std::string row = name + " is already recorded; duplicate has been removed.";
  row.resize(63, ' ');
  return row + "New entries:" + TextForm(static_cast<float>(newEntries));
}

}  // namespace fl::test
