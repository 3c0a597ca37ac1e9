// Reports failures as the original run-time codes: a head line, advice, and
// then the menu, a retry, going on, or the end of the program.
#include "shell/error_handler.h"

#include <string>
#include <vector>

#include "console/host_error.h"
#include "console/number_format.h"

namespace fl {
namespace {

// The same nine lines follow both the out-of-memory and the out-of-string-space head lines.
const std::vector<std::string> kMemoryAdvice = {
    "Try lowering the maximum capacity of your",  "data files in the Configuration Setup.",
    "Or you might try to free up as much of",     "your conventional memory as you can before",
    "running FTLG.  Or if you've recorded a",     "large number of filenames (thousands),",
    "you might have just reached your system's", "capacity for the function you're trying",
    "to perform.",
};

// All three codes lead to the same "File not found." report and the same advice.
bool isFileNotFound(int code) {
  return code == ErrorCode::kFileNotFound || code == ErrorCode::kPathFileAccess ||
         code == ErrorCode::kPathNotFound;
}

bool isBadFileName(int code) {
  return code == ErrorCode::kBadFileNameOrNumber || code == ErrorCode::kBadFileName;
}

void writeOpening(MenuPass& pass, int code) {
  Console& console = pass.console;
  // The screen is cleared for menu choices 1 and 2 and for input past the end, whatever the menu
  // choice.
  if (pass.menuChoice == 1 || pass.menuChoice == 2 || code == ErrorCode::kInputPastEnd) {
    console.clearScreen();
  }
  console.printText("");
  console.beep();
  if (pass.configChoice == 5 || pass.menuChoice == 1 || pass.menuChoice == 4) {
    console.printText("");
  }
  console.printText("ERROR: ", End::Stay);
}

// The key read is not looked at: every path that closes this way goes back to the main menu.
AfterError closeWithAnyKey(Console& console) {
  console.printText("");
  console.printText("");
  console.printText("Hit any key: ", End::Stay);
  console.readKey();
  return AfterError::MainMenu;
}

// The current directory as the command interpreter reports it. The handler's
// own steps are not protected; a directory that cannot be learned shows empty.
std::string learnCurrentDirectory(MenuPass& pass) {
  try {
    // The directory comes from the command's output written into curdir.flg; an empty file gives
    // the empty text, and any HostError along the way also gives the empty text.
    pass.shell.runCommand("cd > curdir.flg", pass.console);
    FieldReader reader = openRead(pass.files, "curdir.flg");
    std::string directory = reader.atEnd() ? "" : reader.readField();
    pass.files.deleteFile("curdir.flg");
    return directory;
  } catch (const HostError&) {
    return "";
  }
}

AfterError fileNotFoundAdvice(MenuPass& pass) {
  Console& console = pass.console;
  pass.currentDirectory = learnCurrentDirectory(pass);
  console.printText("Make sure all of FTLG's data files are in the");
  console.printText("program's current directory, and that the program");
  console.printText("is configured with the proper name and path for");
  console.printText("your Telix Usage Log.");
  console.printText("");
  console.printText("");
  console.printText("     Current directory  -->  " + pass.currentDirectory);
  console.printText("");
  console.printText("Current usage log name  -->  " + pass.settings.usageLogName);
  console.printText("");
  console.printText("Current usage log path  -->  " + pass.settings.usageLogPath);
  return closeWithAnyKey(console);
}

// The conversion's old data file could not be opened: ask for it again.
AfterError askOldFileAgain(MenuPass& pass, const std::string& abortLine) {
  Console& console = pass.console;
  console.printText("Enter path and/or name of old file:");
  console.printText(abortLine);
  // The cursor goes back up to the prompt line, so the answer is typed beside the prompt rather
  // than below the abort line.
  console.locate(console.cursorRow() - 2, 37);
  std::string answer = console.inputLine("");
  // An empty answer becomes FTLG.FLG before the abort test, so Enter alone retries with the
  // default and never aborts.
  if (answer.empty()) answer = "FTLG.FLG";
  if (answer == "A" || answer == "a") return AfterError::MainMenu;
  pass.oldFileName = answer;
  return AfterError::Retry;
}

AfterError askBackupName(MenuPass& pass) {
  Console& console = pass.console;
  console.printText("");
  console.printText("Enter back-up filename:");
  console.printText("(N)o back-up (Default = <filename>.BAK)");
  console.locate(console.cursorRow() - 2, 25);
  // The answer is kept as typed, even when empty or "N"; the caller reads it from
  // pass.backupFileName.
  pass.backupFileName = console.inputLine("");
  console.printText("");
  // The caller learns from this flag that the back-up name was asked for again.
  pass.backupNameRetry = true;
  return AfterError::GoOn;
}

AfterError fatalReport(MenuPass& pass, int code) {
  Console& console = pass.console;
  console.printText("And it's a fatal error!");
  console.printText("");
  // Built with append: the names are the program's fixed ones.
  std::string files = "Make sure that your SETUP.FLG, ";
  files.append(kAlphaFileName).append(", and");
  console.printText(files);
  std::string forms = kExtenFileName;
  forms.append(" files are in the proper forms as");
  console.printText(forms);
  std::string documentation = "described near the beginning of FTLG";
  documentation.append(kShortVersionText).append(".DOC.");
  console.printText(documentation);
  console.printText("");
  console.printText("Error code =", End::Stay);
  // The code is printed through printNumber, as a float, on the line after "Error code =".
  console.printNumber(static_cast<float>(code));
  console.printText("");
  return AfterError::EndProgram;
}

AfterError memoryReport(Console& console, const char* head) {
  console.printText(head);
  console.printText("");
  for (const std::string& line : kMemoryAdvice) console.printText(line);
  return closeWithAnyKey(console);
}

// The tests run in a fixed order: memory, full disk, missing file, bad name; any other code ends
// the program as fatal. fromMenuLoop changes only the missing-file and bad-name branches.
AfterError report(MenuPass& pass, int code, bool fromMenuLoop) {
  Console& console = pass.console;
  writeOpening(pass, code);
  if (code == ErrorCode::kOutOfMemory) return memoryReport(console, "Out of memory.");
  if (code == ErrorCode::kOutOfStringSpace) return memoryReport(console, "Out of string space.");
  if (code == ErrorCode::kDiskFull) {
    console.printText("Disk full.");
    console.printText("");
    return closeWithAnyKey(console);
  }
  if (isFileNotFound(code)) {
    console.printText("File not found.");
    console.printText("");
    // With configuration choice 5 outside the menu loop, a missing old file asks again instead of
    // showing the directory advice.
    if (pass.configChoice == 5 && !fromMenuLoop) {
      console.printText("If you're trying to configure an old data file, make sure");
      console.printText("the path and/or the filename you've input are correct.");
      console.printText("");
      return askOldFileAgain(pass, "(A)bort (Default = FTLG.FLG in current directory)");
    }
    return fileNotFoundAdvice(pass);
  }
  if (isBadFileName(code)) {
    console.printText("Bad file name.");
    console.printText("");
    // In the menu loop a bad name closes at once, before the configuration and menu choices are
    // looked at.
    if (fromMenuLoop) return closeWithAnyKey(console);
    if (pass.configChoice == 5) {
      console.printText("");
      return askOldFileAgain(pass, "(A)bort (Default = FTLG.FLG)");
    }
    // Menu choices 1 and 4 ask for a back-up name; any other choice goes on without a prompt.
    if (pass.menuChoice == 1 || pass.menuChoice == 4) return askBackupName(pass);
    return AfterError::GoOn;
  }
  return fatalReport(pass, code);
}

}  // namespace

// The path that can retry or go on: fromMenuLoop is false.
AfterError handleError(MenuPass& pass, int code) { return report(pass, code, false); }

// From the menu loop, a bad name never asks for another file name.
AfterError handleMenuLoopError(MenuPass& pass, int code) {
  return report(pass, code, true);
}

}  // namespace fl
