// What every function of the menu is handed: the console, the files and the
// command lines of the host, and how a failure's report opens on the screen
// the function is showing. Made by the menu loop for one pass, dropped after.
#pragma once

#include <exception>
#include <string>

#include "console/console.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "store/unattended.h"

namespace fl {

// How a failure's report begins below (or instead of) the screen a function
// was showing when the failure came. Each function states its own beside its
// entry point (kUpdateRunReportOpening ...).
struct ReportOpening {
  // The report starts on a cleared screen (the update and the display, whose
  // screens scroll or page). A read past the end of a file always clears.
  bool clearScreen = false;
  // One more empty line before "ERROR: " (the update, the manual entry and the
  // conversion of an old data file, whose dialogs stand at the cursor).
  bool extraEmptyLine = false;
};

class ReportOpeningScope;

struct Services {
  Services(Console& console, HostFiles& files, HostShell& shell, ReportOpening opening = {})
      : console(console), files(files), shell(shell), reportOpening_(opening) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Console& console;
  HostFiles& files;
  HostShell& shell;

  // How a failure's report opens on the screen being shown now: the menu loop
  // gives the function's own, a ReportOpeningScope changes it for a while.
  const ReportOpening& reportOpening() const { return reportOpening_; }

  // Runs a command line on the host, its output shown at the cursor.
  void run(const std::string& commandLine) { shell.runCommand(commandLine, console); }

  // A caller without a user to ask (a scripted run); null for the menu.
  Unattended* unattended = nullptr;
  // Called where a function is about to ask its user about a name or file:
  // nothing happens for the menu; a caller without a user stops the function
  // here by raising.
  void beforeAsking(QuestionKind kind, const std::string& about) {
    if (unattended) unattended->cannotAsk(PendingQuestion{kind, about});
  }

 private:
  friend class ReportOpeningScope;
  ReportOpening reportOpening_;
};

// For its lifetime, failures are reported with another opening (the screens
// of the conversion inside the Configuration Setup). When the scope ends
// normally the opening before comes back; when a failure ends it, the opening
// stays for that failure's report, which belongs to the screen that failed.
class ReportOpeningScope {
 public:
  ReportOpeningScope(Services& services, ReportOpening opening)
      : services_(services),
        before_(services.reportOpening_),
        failuresBefore_(std::uncaught_exceptions()) {
    services_.reportOpening_ = opening;
  }
  ~ReportOpeningScope() {
    if (std::uncaught_exceptions() == failuresBefore_) services_.reportOpening_ = before_;
  }
  ReportOpeningScope(const ReportOpeningScope&) = delete;
  ReportOpeningScope& operator=(const ReportOpeningScope&) = delete;

 private:
  Services& services_;
  ReportOpening before_;
  int failuresBefore_;  // exceptions in flight when the scope began
};

}  // namespace fl
