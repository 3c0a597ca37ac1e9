// Steps of the program run on the virtual screen without the main menu: the
// console alone (TestConsole), or a function or a store step with the services
// of a menu pass over a temporary folder (StepOnScreen). Whole runs of the
// program from its menu use Scenario (scenario.h) instead.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "host/host_shell.h"
#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"
#include "support/fault_files.h"
#include "support/temp_folder.h"

namespace fl::test {

// The rows of a screen from first to last (1-based, trailing blanks removed).
std::vector<std::string> rowsOf(const Screen& screen, int first = 1, int last = Screen::kRows);
// Every row joined with '\n' (for failure messages).
std::string textOf(const Screen& screen);

// A console whose typed keys come from a script, with the clock fixed.
struct TestConsole {
  explicit TestConsole(std::string keys = "", DateTime at = DateTime{1993, 4, 15, 12, 0, 0});

  std::string row(int r) const { return console.screen().row(r); }
  std::vector<std::string> rows(int first, int last) const {
    return rowsOf(console.screen(), first, last);
  }
  std::string text() const { return textOf(console.screen()); }
  int cursorRow() const { return console.cursorRow(); }
  int cursorColumn() const { return console.cursorColumn(); }
  int bells() const { return terminal.bells(); }
  std::size_t keysLeft() const { return terminal.keysLeft(); }

  ScriptedTerminal terminal;
  FixedClock clock;
  Console console;
  std::vector<Frame> waits;  // the screen at every wait for a key, before the key
};

// Settings as the shipped SETUP.FLG has them, with room for 1000 names:
// "TELIX.USE", no path, 1000, 500 lines, extension list on, back-ups off,
// the back-up name asked for, match length 8.
Settings testSettings();

// A function or a store step called directly: the services of a menu pass
// (files through the fault-injecting wrapper), settings and a list that the
// test sets up.
class StepOnScreen : public TestConsole {
 public:
  explicit StepOnScreen(std::string keys = "");

  Services& services() { return services_; }
  FaultInjectingFiles& files() { return files_; }
  // The list in memory: the recorded names followed by the new ones.
  void holds(const std::vector<std::string>& recorded, const std::vector<std::string>& added = {});

  // Keys typed after those given so far.
  StepOnScreen& keys(const std::string& keys) {
    terminal.addKeys(keys);
    return *this;
  }
  StepOnScreen& writeFile(const std::string& name, const std::string& contents) {
    folder_.write(name, contents);
    return *this;
  }
  void remove(const std::string& name);
  bool hasFile(const std::string& name) const;
  std::string readFile(const std::string& name) const { return folder_.read(name); }
  const TempFolder& folder() const { return folder_; }

  Settings settings = testSettings();
  RecordList records;  // room for 1000 names

 private:
  TempFolder folder_;
  std::unique_ptr<HostFiles> disk_;
  FaultInjectingFiles files_;
  std::unique_ptr<HostShell> shell_;
  Services services_;
};

}  // namespace fl::test
