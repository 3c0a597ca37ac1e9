// The options of fetchledger: what the command line asks for, checked before
// anything is read, so that a wrong option never touches a file.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace fl {

enum class Action {
  RunMenu,  // no option: the menu on the terminal
  Help,
  Version,
  Init,    // prepare the folder
  Update,  // the update from the usage log, without a screen
  Search,  // the filename search's matching, names on standard output
  Add,     // names recorded as the manual entry records them
  Print,   // the report written to its file
};

struct CommandLine {
  Action action = Action::RunMenu;
  std::string searchArgument;      // --search
  std::vector<std::string> names;  // --add
  bool extensionList = false;      // --exten: the extension list instead of the alphabetical one
  int topMargin = 0;               // --margin, 0 to 6
  bool toPrinter = false;          // --printer
  bool waitForFolder = false;      // --wait: wait while another copy holds the folder
};

// The arguments after the program's name. Returns the command line, or the
// reason it is wrong as one line for standard error. Raises nothing.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
const char* HelpText();

}  // namespace fl
