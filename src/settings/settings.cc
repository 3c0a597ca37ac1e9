// Reading and writing SETUP.FLG. The values are normalised as they are read, so
// an odd spelling on disk cannot make two screens disagree about a switch.
#include "settings/settings.h"

#include <cmath>

#include "base/field_rules.h"
#include "host/host_files.h"

namespace fl {
namespace {

float wholeNumber(float value) { return std::nearbyint(value); }  // halves to even

}  // namespace

std::string Settings::usageLogFile() const {
  return usageLogPath.empty() ? usageLogName : usageLogPath + "\\" + usageLogName;
}

Settings loadSettings(HostFiles& files) {
  FieldReader reader = openRead(files, kSettingsFileName);
  Settings settings;
  settings.usageLogName = reader.readField();
  settings.usageLogPath = reader.readField();
  settings.maxRecords = wholeNumber(reader.readNumber());
  settings.logBufferLines = wholeNumber(reader.readNumber());
  settings.sortByExtension = reader.readField() == "ENABLED";
  settings.backupBeforeUpdate = reader.readField() == "YES";
  settings.askBackupName = reader.readField() != "no";
  settings.matchLength = reader.readNumber();

  if (settings.maxRecords < 0) settings.maxRecords = 0;
  if (settings.logBufferLines < 10) settings.logBufferLines = 10;
  if (!(settings.matchLength >= 1)) settings.matchLength = 1;
  if (settings.matchLength > 12) settings.matchLength = 12;
  return settings;
}

void saveSettings(HostFiles& files, const Settings& settings) {
  OutputFile out(files, kSettingsFileName);
  out.writeLine(fieldText(settings.usageLogName));
  out.writeLine(fieldText(settings.usageLogPath));
  out.writeLine(settings.maxRecords);
  out.writeLine(settings.logBufferLines);
  out.writeLine(sortByExtensionText(settings.sortByExtension));
  out.writeLine(backupBeforeUpdateText(settings.backupBeforeUpdate));
  out.writeLine(askBackupNameText(settings.askBackupName));
  out.writeLine(settings.matchLength);
  out.close();
}

void reloadLogLocation(HostFiles& files, Settings& settings) {
  FieldReader reader = openRead(files, kSettingsFileName);
  settings.usageLogName = reader.readField();
  settings.usageLogPath = reader.readField();
}

}  // namespace fl
