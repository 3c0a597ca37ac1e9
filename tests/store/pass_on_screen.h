// A main-menu pass on the virtual screen over a temporary folder, for the
// store's screen tests: the merge and the back-up are called directly, and the
// test reads the rows, the bells and the files back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/host_shell.h"
#include "console/number_format.h"
#include "console/scripted_terminal.h"
#include "store/menu_pass.h"
#include "support/fault_files.h"
#include "support/scenario.h"

namespace fl::test {

struct StoreSettings {
  std::string sortByExtension = "ENABLED";
  std::string backupBeforeUpdate = "NO";
  std::string askBackupName = "yes";
};

inline Settings makeSettings(const StoreSettings& values) {
  Settings settings;
  settings.usageLogName = "TELIX.USE";
  settings.maxRecords = 1000;
  settings.logBufferLines = 500;
  settings.sortByExtension = values.sortByExtension;
  settings.backupBeforeUpdate = values.backupBeforeUpdate;
  settings.askBackupName = values.askBackupName;
  settings.matchLength = 8;
  return settings;
}

class PassOnScreen {
 public:
  // keys: what the user will type; menuChoice: 1 (update) or 4 (manual entry).
  PassOnScreen(const std::string& keys, const StoreSettings& values, int menuChoice = 1)
      : terminal_(keys),
        console_(terminal_, clock_),
        disk_(makePosixFiles(scenario_.folder())),
        files_(*disk_),
        shell_(makeBuiltinShell(files_)),
        pass_(console_, files_, *shell_) {
    pass_.settings = makeSettings(values);
    pass_.menuChoice = menuChoice;
    pass_.records.room = 1000;
    terminal_.onWait([this](const Frame& frame) { waits_.push_back(frame); });
  }

  MenuPass& pass() { return pass_; }
  Console& console() { return console_; }
  FaultInjectingFiles& files() { return files_; }
  // The list in memory: the recorded names followed by the new ones.
  void holds(const std::vector<std::string>& recorded, const std::vector<std::string>& added) {
    pass_.records.names = recorded;
    pass_.records.names.insert(pass_.records.names.end(), added.begin(), added.end());
  }

  std::string row(int r) const { return console_.screen().row(r); }
  int cursorRow() const { return console_.cursorRow(); }
  int cursorColumn() const { return console_.cursorColumn(); }
  int bells() const { return terminal_.bells(); }
  std::size_t keysLeft() const { return terminal_.keysLeft(); }
  // The screen at every wait for a key, before the key was taken.
  const std::vector<Frame>& waits() const { return waits_; }
  std::string text() const {
    std::string all;
    for (int r = 1; r <= Screen::kRows; ++r) all += row(r) + "\n";
    return all;
  }

  void writeFile(const std::string& name, const std::string& contents) {
    scenario_.file(name, contents);
  }
  bool hasFile(const std::string& name) const { return scenario_.hasFile(name); }
  std::string readFile(const std::string& name) const { return scenario_.readFile(name); }

 private:
  Scenario scenario_;
  FixedClock clock_{DateTime{}};
  ScriptedTerminal terminal_;
  Console console_;
  std::unique_ptr<HostFiles> disk_;
  FaultInjectingFiles files_;
  std::unique_ptr<HostShell> shell_;
  MenuPass pass_;
  std::vector<Frame> waits_;
};

// A duplicate report as it stands on its row (trailing blanks removed).
inline std::string duplicateRow(const std::string& name, long newEntries) {
  std::string row = name + " is already recorded; duplicate has been removed.";
  row.resize(63, ' ');
  return row + "New entries:" + textForm(static_cast<float>(newEntries));
}

}  // namespace fl::test
