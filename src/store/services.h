// What every function of the menu is handed: the console, the files and the
// command lines of the host, and how a failure's report opens on the screen
// the function is showing. Made by the menu loop for one pass, dropped after.
#pragma once

#include "console/console.h"
#include "host/host_files.h"
#include "host/host_shell.h"

namespace fl {

// How the error handler's report begins below (or instead of) the screen a
// function was showing when the failure came.
struct ReportOpening {
  // The report starts on a cleared screen (the update and the display, whose
  // screens scroll or page). A read past the end of a file always clears.
  bool clearScreen = false;
  // One more empty line before "ERROR: " (the update, the manual entry and the
  // conversion of an old data file, whose dialogs stand at the cursor).
  bool extraEmptyLine = false;
};

struct Services {
  Services(Console& console, HostFiles& files, HostShell& shell)
      : console(console), files(files), shell(shell) {}

  Console& console;
  HostFiles& files;
  HostShell& shell;
  // Set by the menu loop for the function it starts; a function whose screens
  // change part-way (the conversion) sets it as its screens change.
  ReportOpening reportOpening;

  // Runs a command line on the host, its output shown at the cursor.
  void run(const std::string& commandLine) { shell.runCommand(commandLine, console); }
};

}  // namespace fl
