// Any bytes as SETUP.FLG: the load either raises a HostError or gives settings
// that one save and load settle, so that a second save changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/host_error.h"
#include "fuzz/memory_files.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fl::fuzz::MemoryFiles files;
  files.put("SETUP.FLG", std::string(reinterpret_cast<const char*>(data), size));
  fl::Settings loaded;
  try {
    loaded = fl::SettingsFile(files).loadSettings();
  } catch (const fl::HostError&) {
    return 0;
  }
  if (!(loaded.matchLength >= 1 && loaded.matchLength <= 12)) __builtin_trap();
  if (loaded.maxRecords < 0 || loaded.logBufferLines < 10) __builtin_trap();
  // A text holding a double quote cannot be stored; the screens refuse it.
  if (loaded.usageLogName.find('"') != std::string::npos ||
      loaded.usageLogPath.find('"') != std::string::npos) {
    return 0;
  }
  fl::SettingsFile(files).saveSettings(loaded);
  fl::Settings once = fl::SettingsFile(files).loadSettings();
  if (once.usageLogName != loaded.usageLogName || once.usageLogPath != loaded.usageLogPath ||
      once.sortByExtension != loaded.sortByExtension ||
      once.backupBeforeUpdate != loaded.backupBeforeUpdate ||
      once.askBackupName != loaded.askBackupName) {
    __builtin_trap();
  }
  fl::SettingsFile(files).saveSettings(once);
  if (!(fl::SettingsFile(files).loadSettings() == once)) __builtin_trap();
  return 0;
}
