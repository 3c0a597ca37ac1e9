// The eight values of SETUP.FLG, read at every pass of the main menu. Values
// are normalised once, when the file is read, so that every screen sees one
// spelling of each switch.
#pragma once

#include <string>

namespace fl {

class HostFiles;

struct Settings {
  std::string usageLogName;
  std::string usageLogPath;
  float maxRecords = 0;
  float logBufferLines = 0;
  std::string sortByExtension;     // "ENABLED" or "DISABLED"
  std::string backupBeforeUpdate;  // "YES" or "NO"
  std::string askBackupName;       // "yes" or "no"
  float matchLength = 0;

  bool extensionListEnabled() const { return sortByExtension == "ENABLED"; }
  bool backupsEnabled() const { return backupBeforeUpdate == "YES"; }
  // The usage log as the program opens it: the path, "\" and the name, or the name alone.
  std::string usageLogFile() const;

  bool operator==(const Settings&) const = default;
};

// Reads "setup.flg". Raises 53 when it is missing, 62 when it holds fewer than eight values.
Settings loadSettings(HostFiles& files);
// Replaces "setup.flg" with the eight values. Raises 61 on a full disk (the old file stays).
void saveSettings(HostFiles& files, const Settings& settings);
// Reads only the first two values again (log name and path) into settings.
void reloadLogLocation(HostFiles& files, Settings& settings);

}  // namespace fl
