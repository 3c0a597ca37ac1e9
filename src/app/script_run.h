// What every option that runs one of the menu's functions without a screen
// shares: the folder's files, noting the file of each operation so that a
// failure can name it; the built-in command lines; a console drawing nowhere;
// a stop wherever the function would ask its user; the settings and lists
// read as a menu pass reads them; and whatever stops the work turned into one
// line on standard error and an exit status.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "app/naming_files.h"
#include "app/unattended_terminal.h"
#include "console/clock.h"
#include "console/console.h"
#include "host/host_shell.h"
#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"
#include "store/unattended.h"

namespace fl {

// Where a scripted option runs: the current folder, the system clock and the
// process's streams, or a test's own.
struct ScriptPlace {
  HostFiles& files;
  const Clock& clock;
  std::ostream& out;
  std::ostream& err;
  bool utf8 = false;  // the locale is UTF-8: names go out as the screen's characters
};

// Raised where a scripted run stops because the menu would ask its user: the
// line for standard error, naming the name or file that needs the user and
// the menu's choice that settles it.
struct UserNeeded {
  std::string line;
};

// The stops of a scripted run: each question a function is about to ask
// becomes UserNeeded, worded for the menu's choice that asks it.
class ScriptStops : public Unattended {
 public:
  // menuChoice: how the line names the menu's choice ("choice 1 of the menu").
  explicit ScriptStops(std::string menuChoice) : menuChoice_(std::move(menuChoice)) {}
  // The capacity setting, for the lines about it.
  void capacity(float maxRecords) { maxRecords_ = maxRecords; }
  [[noreturn]] void cannotAsk(const PendingQuestion& question) override;

 private:
  std::string menuChoice_;
  float maxRecords_ = 0;
};

class ScriptRun {
 public:
  // menuChoice: how a line for the user names the menu's choice of the
  // function run ("choice 1 of the menu").
  ScriptRun(const ScriptPlace& place, std::string menuChoice);
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  Services& services() { return services_; }
  HostFiles& files() { return files_; }
  bool utf8() const { return place_.utf8; }

  // A line on standard output; the bytes of names as the output shows them.
  void say(std::string_view line);
  // "fetchledger: " and a line on standard error, shown the same way.
  void complain(std::string_view line);

  // SETUP.FLG as a menu pass reads it. Raises what loadSettings raises.
  Settings loadSettings();
  // The folder held for this run's writes (waiting for it when asked to).
  // When another copy holds it, says so on standard error and returns null.
  // Raises kPathFileAccess when the folder cannot be held at all.
  std::unique_ptr<FolderHold> holdFolder(bool wait);
  // The records sized from the settings as a menu pass sizes them, and the
  // list file loaded with the checks of every load. Raises UserNeeded for a
  // list of another version or beyond the capacity, and what LoadListFile raises.
  void loadList(const Settings& settings, RecordList& records, const std::string& fileName);

  // Runs the work and returns its status; what stops it becomes a line on
  // standard error and its own status (the user needed, a failure). Raises
  // nothing but what the streams raise.
  int guard(const std::function<int()>& work);

 private:
  const ScriptPlace& place_;
  NamingFiles files_;
  std::unique_ptr<HostShell> shell_;
  UnattendedTerminal terminal_;
  Console console_;
  ScriptStops stops_;
  Services services_;
  std::string usageLog_;  // as the settings name it, once they are read
};

// The user-needed line for a list file of another version. Raises nothing.
std::string IncompatibleLine(const std::string& fileName);

}  // namespace fl
