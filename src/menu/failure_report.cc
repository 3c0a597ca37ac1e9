// Reports failures as the original run-time codes: the opening every report
// shares, advice by the code, and then the menu or the end of the program.
#include "menu/failure_report.h"

#include <string>
#include <vector>

#include "base/version.h"
#include "store/current_directory.h"
#include "store/data_file.h"
#include "store/failure_dialog.h"

namespace fl {
namespace {

// These lines are printed, one per console line, for both kOutOfMemory and kOutOfStringSpace.
const std::vector<std::string> kMemoryAdvice = {
    "Try lowering the maximum capacity of your",
    "data files in the Configuration Setup.",
    "Or you might try to free up as much of",
    "your conventional memory as you can before",
    "running FTLG.  Or if you've recorded a",
    "large number of filenames (thousands),",
    "you might have just reached your system's",
    "capacity for the function you're trying",
    "to perform.",
};

// Every report that goes back to the menu ends here: two blank lines, then the prompt, which stays
// on its line. Whatever key is read, its value is ignored and the result is always MainMenu.
AfterReport CloseWithAnyKey(Console& console) {
  console.printText("");
  console.printText("");
  console.printText("Hit any key: ", End::Stay);
  console.readKey();
  return AfterReport::MainMenu;
}

// The current directory is learned before any advice is printed. The usage log name and path are
// shown exactly as the settings hold them.
AfterReport FileNotFoundAdvice(Services& services, const Settings& settings) {
  Console& console = services.console;
  std::string currentDirectory = LearnCurrentDirectory(services);
  console.printText("Make sure all of FTLG's data files are in the");
  console.printText("program's current directory, and that the program");
  console.printText("is configured with the proper name and path for");
  console.printText("your Telix Usage Log.");
  console.printText("");
  console.printText("");
  console.printText("     Current directory  -->  " + currentDirectory);
  console.printText("");
  console.printText("Current usage log name  -->  " + settings.usageLogName);
  console.printText("");
  console.printText("Current usage log path  -->  " + settings.usageLogPath);
  return CloseWithAnyKey(console);
}

// Unlike the other reports, this one does not wait for a key and returns EndProgram. The code's
// number is printed through printNumber as a float.
AfterReport FatalReport(Console& console, ErrorCode code) {
  console.printText(std::string("Make sure that your ") + kSettingsFileName + ", " +
                    kAlphaFileName + ", and");
  console.printText(std::string(kExtenFileName) + " files are in the proper forms as");
  console.printText(std::string("described near the beginning of FTLG") + kShortVersionText +
                    ".DOC.");
  console.printText("");
  console.printText("Error code =", End::Stay);
  console.printNumber(static_cast<float>(CodeNumber(code)));
  console.printText("");
  return AfterReport::EndProgram;
}

}  // namespace

// OpenFailureReport runs first for every code. The branches are then tried in order: memory codes,
// disk full, whatever ReportsFileNotFound accepts, bad file names, and anything else is fatal.
AfterReport ReportFailure(Services& services, const Settings& settings, ErrorCode code) {
  Console& console = services.console;
  OpenFailureReport(services, code);
  if (code == ErrorCode::kOutOfMemory || code == ErrorCode::kOutOfStringSpace) {
    for (const std::string& line : kMemoryAdvice) console.printText(line);
    return CloseWithAnyKey(console);
  }
  // Disk full adds nothing to the opening before the prompt.
  if (code == ErrorCode::kDiskFull) return CloseWithAnyKey(console);
  if (ReportsFileNotFound(code)) return FileNotFoundAdvice(services, settings);
  // A bad name that reaches the menu has no step left to go on after: its
  // report closes like the others.
  if (IsBadFileName(code)) return CloseWithAnyKey(console);
  // Any code not matched above reaches this fatal report, which ends the program.
  return FatalReport(console, code);
}

}  // namespace fl
