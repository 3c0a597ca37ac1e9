// The eight values of SETUP.FLG, read at every pass of the main menu. The
// three switches are plain yes/no values in the program; the file keeps each
// in its own spelling ("ENABLED", "YES", "yes"), read leniently and written
// exactly.
#pragma once

#include <string>

namespace fl {

class HostFiles;

inline constexpr const char* kSettingsFileName = "SETUP.FLG";

struct Settings {
  std::string usageLogName;
  std::string usageLogPath;
  float maxRecords = 0;
  float logBufferLines = 0;
  bool sortByExtension = false;     // "ENABLED" / "DISABLED": EXTEN.FLG is kept
  bool backupBeforeUpdate = false;  // "YES" / "NO": lists are copied before a rewrite
  bool askBackupName = true;        // "yes" / "no": the back-up name is asked for each time
  float matchLength = 0;

  // The usage log as the program opens it: the path, "\" and the name, or the name alone.
  std::string usageLogFile() const;

  bool operator==(const Settings&) const = default;
};

// The switches as SETUP.FLG spells them, which the Configuration Setup shows.
inline const char* SortByExtensionText(bool on) { return on ? "ENABLED" : "DISABLED"; }
inline const char* BackupBeforeUpdateText(bool on) { return on ? "YES" : "NO"; }
inline const char* AskBackupNameText(bool on) { return on ? "yes" : "no"; }

// SETUP.FLG among the host's files. Made where it is needed
// (`SettingsFile(services.files).loadSettings()`); it holds nothing but the files.
class SettingsFile {
 public:
  explicit SettingsFile(HostFiles& files) : files_(files) {}

  // Reads "setup.flg", normalising what it reads: a switch is on only in its
  // exact spelling ("ENABLED", "YES"; "no" turns the question off), the two
  // sizes are rounded to whole numbers (halves to even), a negative capacity
  // counts as 0, fewer than 10 log lines as 10, a match length outside 1 to 12
  // as the nearest of them. Raises 53 when the file is missing, 62 when it holds
  // fewer than eight values.
  Settings loadSettings();
  // Replaces "setup.flg" with the eight values; a text value with a comma or
  // edge blanks is written in double quotes so that it reads back whole.
  // Raises 61 on a full disk (the old file stays).
  void saveSettings(const Settings& settings);
  // Reads only the first two values again (log name and path) into settings.
  void reloadLogLocation(Settings& settings);

 private:
  HostFiles& files_;
};

}  // namespace fl
