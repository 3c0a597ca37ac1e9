// A function or a store step run on the virtual screen without the main menu,
// with the services of a menu pass over a temporary folder. Whole runs of the
// program from its menu use Scenario (scenario.h) instead; the console alone,
// TestConsole (test_console.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host_shell.h"
#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"
#include "support/fault_files.h"
#include "support/temp_folder.h"
#include "support/test_console.h"

namespace fl::test {

// Settings as the shipped SETUP.FLG has them, with room for 1000 names:
// "TELIX.USE", no path, 1000, 500 lines, extension list on, back-ups off,
// the back-up name asked for, match length 8.
Settings TestSettings();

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

  Settings settings = TestSettings();
  RecordList records;  // room for 1000 names

 private:
  TempFolder folder_;
  std::unique_ptr<HostFiles> disk_;
  FaultInjectingFiles files_;
  std::unique_ptr<HostShell> shell_;
  Services services_;
};

}  // namespace fl::test
