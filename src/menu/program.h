// The program from its first menu to its end, on any terminal, files and shell.
#pragma once

namespace fl {

class Console;
class HostFiles;
class HostShell;

// Runs the main menu until Quit (returns 0) or a fatal error (returns 1).
int RunProgram(Console& console, HostFiles& files, HostShell& shell);

}  // namespace fl
