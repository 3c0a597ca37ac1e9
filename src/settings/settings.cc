// Reading and writing SETUP.FLG. The values are normalised as they are read, so
// an odd spelling on disk cannot make two screens disagree about a switch.
#include "settings/settings.h"

#include <cmath>

#include "console/host_files.h"
#include "console/number_format.h"

namespace fl {
namespace {

constexpr const char* kSettingsFile = "SETUP.FLG";

float wholeNumber(float value) { return std::nearbyint(value); }  // halves to even

// A text value that the field rules would split or trim is written between quotes.
std::string storedText(const std::string& value) {
  bool needsQuotes = value.find(',') != std::string::npos ||
                     (!value.empty() && (value.front() == ' ' || value.back() == ' '));
  return needsQuotes ? "\"" + value + "\"" : value;
}

}  // namespace

std::string Settings::usageLogFile() const {
  return usageLogPath.empty() ? usageLogName : usageLogPath + "\\" + usageLogName;
}

Settings loadSettings(HostFiles& files) {
  FieldReader reader = openRead(files, kSettingsFile);
  Settings settings;
  settings.usageLogName = reader.readField();
  settings.usageLogPath = reader.readField();
  settings.maxRecords = wholeNumber(reader.readNumber());
  settings.logBufferLines = wholeNumber(reader.readNumber());
  settings.sortByExtension = reader.readField() == "ENABLED" ? "ENABLED" : "DISABLED";
  settings.backupBeforeUpdate = reader.readField() == "YES" ? "YES" : "NO";
  settings.askBackupName = reader.readField() == "no" ? "no" : "yes";
  settings.matchLength = reader.readNumber();

  if (settings.maxRecords < 0) settings.maxRecords = 0;
  if (settings.logBufferLines < 10) settings.logBufferLines = 10;
  if (!(settings.matchLength >= 1)) settings.matchLength = 1;
  if (settings.matchLength > 12) settings.matchLength = 12;
  return settings;
}

void saveSettings(HostFiles& files, const Settings& settings) {
  OutputFile out(files, kSettingsFile);
  out.writeLine(storedText(settings.usageLogName));
  out.writeLine(storedText(settings.usageLogPath));
  out.writeLine(settings.maxRecords);
  out.writeLine(settings.logBufferLines);
  out.writeLine(settings.sortByExtension);
  out.writeLine(settings.backupBeforeUpdate);
  out.writeLine(settings.askBackupName);
  out.writeLine(settings.matchLength);
  out.close();
}

void reloadLogLocation(HostFiles& files, Settings& settings) {
  FieldReader reader = openRead(files, kSettingsFile);
  settings.usageLogName = reader.readField();
  settings.usageLogPath = reader.readField();
}

}  // namespace fl
