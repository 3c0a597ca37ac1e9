// The console and the services of a menu pass on a scripted terminal, for the
// tests that call a step of the program directly.
#include "support/on_screen.h"

#include <filesystem>

namespace fl::test {

Settings TestSettings() {
  Settings settings;
  settings.usageLogName = "TELIX.USE";
  settings.maxRecords = 1000;
  settings.logBufferLines = 500;
  settings.sortByExtension = true;
  settings.backupBeforeUpdate = false;
  settings.askBackupName = true;
  settings.matchLength = 8;
  return settings;
}

StepOnScreen::StepOnScreen(std::string keys)
    : TestConsole(std::move(keys)),
      disk_(MakePosixFiles(folder_.path())),
      files_(*disk_),
      shell_(MakeBuiltinShell(files_)),
      services_(console, files_, *shell_) {
  records.makeRoom(1000);
}

void StepOnScreen::holds(const std::vector<std::string>& recorded,
                         const std::vector<std::string>& added) {
  records.names = recorded;
  for (const std::string& name : added) records.names.pushBack(name);
}

void StepOnScreen::remove(const std::string& name) {
  std::filesystem::remove(folder_.path() / name);
}

bool StepOnScreen::hasFile(const std::string& name) const {
  return std::filesystem::exists(folder_.path() / name);
}

}  // namespace fl::test
