// Reading and writing SETUP.FLG. The values are normalised as they are read, so
// an odd spelling on disk cannot make two screens disagree about a switch.
#include "settings/settings.h"

#include <cmath>

#include "base/field_rules.h"
#include "host/host_files.h"

namespace fl {
namespace {

// With the default rounding mode, std::nearbyint sends 2.5 to 2 and 3.5 to 4, so a size read as
// 10.5 becomes 10.
float WholeNumber(float value) { return std::nearbyint(value); }  // halves to even

}  // namespace

std::string Settings::usageLogFile() const {
  // A path "LOGS" with the name "USE.LOG" gives "LOGS\USE.LOG"; the separator is added only when a
  // path was read.
  return usageLogPath.empty() ? usageLogName : usageLogPath + "\\" + usageLogName;
}

Settings SettingsFile::loadSettings() {
  // The eight values are read in the order saveSettings writes them, so the two methods must
  // change together.
  FieldReader reader = files_.openRead(kSettingsFileName);
  Settings settings;
  settings.usageLogName = reader.readField();
  settings.usageLogPath = reader.readField();
  settings.maxRecords = WholeNumber(reader.readNumber());
  settings.logBufferLines = WholeNumber(reader.readNumber());
  settings.sortByExtension = reader.readField() == "ENABLED";
  settings.backupBeforeUpdate = reader.readField() == "YES";
  // Only the exact lower-case "no" turns the question off; "NO" or an empty field leaves it on.
  settings.askBackupName = reader.readField() != "no";
  settings.matchLength = reader.readNumber();

  if (settings.maxRecords < 0) settings.maxRecords = 0;
  if (settings.logBufferLines < 10) settings.logBufferLines = 10;
  // Written as a negated test so that a NaN also becomes 1; the match length is not rounded, so
  // 2.5 stays 2.5.
  if (!(settings.matchLength >= 1)) settings.matchLength = 1;
  if (settings.matchLength > 12) settings.matchLength = 12;
  return settings;
}

void SettingsFile::saveSettings(const Settings& settings) {
  OutputFile out(files_, kSettingsFileName);
  out.writeLine(FieldText(settings.usageLogName));
  out.writeLine(FieldText(settings.usageLogPath));
  out.writeLine(settings.maxRecords);
  out.writeLine(settings.logBufferLines);
  out.writeLine(SortByExtensionText(settings.sortByExtension));
  out.writeLine(BackupBeforeUpdateText(settings.backupBeforeUpdate));
  out.writeLine(AskBackupNameText(settings.askBackupName));
  out.writeLine(settings.matchLength);
  out.close();
}

void SettingsFile::reloadLogLocation(Settings& settings) {
  FieldReader reader = files_.openRead(kSettingsFileName);
  settings.usageLogName = reader.readField();
  // Only the first two fields are read; the rest of the file is not looked at and no normalising
  // is done.
  settings.usageLogPath = reader.readField();
}

}  // namespace fl
