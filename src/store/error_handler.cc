// Reports failures as the original run-time codes: a head line, advice, and
// then the menu, another name for the step that failed, or the end of the
// program.
#include "store/error_handler.h"

#include <string>
#include <vector>

#include "base/host_error.h"
#include "base/number_format.h"
#include "base/version.h"
#include "store/current_directory.h"
#include "store/data_file.h"

namespace fl {
namespace {

// The advice printed line by line after the head of both memory reports, out of memory and out of
// string space alike.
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

// The empty line and the bell, then "ERROR: " with the head to follow on its line.
void WriteOpening(Services& services, ErrorCode code) {
  Console& console = services.console;
  const ReportOpening& opening = services.reportOpening;
  // A file that ends early (kInputPastEnd) clears the screen even when the opening settings do not
  // ask for it; the other parts of the opening follow services.reportOpening as set.
  if (opening.clearScreen || code == ErrorCode::kInputPastEnd) console.clearScreen();
  console.printText("");
  console.beep();
  if (opening.extraEmptyLine) console.printText("");
  console.printText("ERROR: ", End::Stay);
}

// Every report that does not end the program closes here: two empty lines, the prompt left on its
// line, one key read, then back to the main menu.
AfterReport CloseWithAnyKey(Console& console) {
  console.printText("");
  console.printText("");
  console.printText("Hit any key: ", End::Stay);
  console.readKey();
  return AfterReport::MainMenu;
}

AfterReport FileNotFoundAdvice(Services& services, const Settings& settings) {
  Console& console = services.console;
  // The directory is learned before any advice is printed, since learning it may run a command
  // line; the log name and path shown are those of the settings passed in.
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

// The only report that ends the program; the number shown comes from CodeNumber, after the advice
// about the three files.
AfterReport FatalReport(Console& console, ErrorCode code) {
  console.printText("And it's a fatal error!");
  console.printText("");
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

AfterReport MemoryReport(Console& console, const char* head) {
  console.printText(head);
  console.printText("");
  for (const std::string& line : kMemoryAdvice) console.printText(line);
  return CloseWithAnyKey(console);
}

}  // namespace

// A missing file and a path/file access failure share one report, the file-not-found advice with
// the current directory.
bool IsFileNotFoundCode(ErrorCode code) {
  return IsMissingFile(code) || code == ErrorCode::kPathFileAccess;
}

bool IsBadFileNameCode(ErrorCode code) { return IsBadFileName(code); }

// The codes are tried in this order: memory, string space, disk full, file not found, bad file
// name; any other code falls through to the fatal report. For example, kDiskFull gives "Disk
// full.", the any-key close and the main menu.
AfterReport ReportFailure(Services& services, const Settings& settings, ErrorCode code) {
  Console& console = services.console;
  WriteOpening(services, code);
  if (code == ErrorCode::kOutOfMemory) return MemoryReport(console, "Out of memory.");
  if (code == ErrorCode::kOutOfStringSpace) return MemoryReport(console, "Out of string space.");
  if (code == ErrorCode::kDiskFull) {
    console.printText("Disk full.");
    console.printText("");
    return CloseWithAnyKey(console);
  }
  if (IsFileNotFoundCode(code)) {
    console.printText("File not found.");
    console.printText("");
    return FileNotFoundAdvice(services, settings);
  }
  if (IsBadFileNameCode(code)) {
    // No step is left to go on after: the report closes like the others.
    console.printText("Bad file name.");
    console.printText("");
    return CloseWithAnyKey(console);
  }
  return FatalReport(console, code);
}

// Reports a refused back-up name with the usual opening and asks again; the answer comes back as
// typed, to be settled by the caller.
std::string AskBackupNameAgain(Services& services) {
  Console& console = services.console;
  WriteOpening(services, ErrorCode::kBadFileName);
  console.printText("Bad file name.");
  console.printText("");
  console.printText("");
  console.printText("Enter back-up filename:");
  console.printText("(N)o back-up (Default = <filename>.BAK)");
  // Both prompt lines are printed first, then the cursor goes back two rows to column 25: "Enter
  // back-up filename:" is 23 characters, so the answer starts one blank after the colon.
  console.locate(console.cursorRow() - 2, 25);
  std::string answer = console.inputLine("");
  console.printText("");
  return answer;
}

std::optional<std::string> AskOldFileAgain(Services& services, ErrorCode code) {
  Console& console = services.console;
  WriteOpening(services, code);
  const char* abortLine;
  // A missing file gets advice about the path and name and a default that names the current
  // directory; any other code is reported as a bad file name.
  if (IsFileNotFoundCode(code)) {
    console.printText("File not found.");
    console.printText("");
    console.printText("If you're trying to configure an old data file, make sure");
    console.printText("the path and/or the filename you've input are correct.");
    console.printText("");
    abortLine = "(A)bort (Default = FTLG.FLG in current directory)";
  } else {
    console.printText("Bad file name.");
    console.printText("");
    console.printText("");
    abortLine = "(A)bort (Default = FTLG.FLG)";
  }
  console.printText("Enter path and/or name of old file:");
  console.printText(abortLine);
  // "Enter path and/or name of old file:" is 35 characters, so column 37 leaves one blank after
  // the colon.
  console.locate(console.cursorRow() - 2, 37);
  std::string answer = console.inputLine("");
  // An empty answer becomes FTLG.FLG before the abort check; only "A" or "a" gives nothing back,
  // and anything else is returned for the caller to try.
  if (answer.empty()) answer = "FTLG.FLG";
  if (answer == "A" || answer == "a") return std::nullopt;
  return answer;
}

}  // namespace fl
