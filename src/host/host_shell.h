// Interface for the command lines the program hands to the host ("copy a b",
// "del temp.flg", "dir/w/p", "cd > curdir.flg", a copy to "lpt1"). The real
// implementation carries each one out itself; no command interpreter is run,
// so nothing a user types can become a command.
#pragma once

#include <memory>
#include <string>

namespace fl {

class Console;
class HostFiles;

class HostShell {
 public:
  HostShell() = default;
  HostShell(const HostShell&) = delete;
  HostShell& operator=(const HostShell&) = delete;
  virtual ~HostShell() = default;

  // Carries out one command line; what it prints appears on the console at the
  // cursor. Its own outcome is not reported; raises 5 for a line it does not know.
  virtual void runCommand(const std::string& commandLine, Console& console) = 0;
};

// The program's own implementation of its command lines on top of HostFiles.
// The printer is $FETCHLEDGER_PRINTER (words, no shell), else lp when installed.
std::unique_ptr<HostShell> MakeBuiltinShell(HostFiles& files);

}  // namespace fl
