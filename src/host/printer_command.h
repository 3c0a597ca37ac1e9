// The printer of this host: a command that takes the text to print on its
// standard input. It is started directly (never through a command interpreter),
// so nothing in a file or a setting can turn into a command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fl {

// The printer command: the words of $FETCHLEDGER_PRINTER, else {"lp"} when lp
// is found on the PATH, else nothing (no printer is set up).
std::vector<std::string> PrinterCommand();

struct PrinterOutcome {
  bool succeeded = false;  // the command ran and exited with status 0
  std::string messages;    // what it wrote on its output and error streams
};

// Runs the command with the bytes on its standard input and waits for it.
// REQUIRES: command is not empty.
PrinterOutcome SendToPrinter(const std::vector<std::string>& command, std::string_view bytes);

}  // namespace fl
