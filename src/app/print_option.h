// fetchledger --print [--exten] [--margin N] [--printer]: the print run to
// disk for a script, the report file the menu's print writes, byte for byte.
#pragma once

#include "app/command_line.h"
#include "app/script_run.h"

namespace fl {

// Holds the folder, writes the report of the alphabetical list (the
// extension list with --exten) with the top margin as the menu's print does,
// the previous report kept as its .BAK file, and writes the report's name;
// with --printer sends it to the printer command. Returns kStatusDone,
// kStatusFolderBusy, kStatusFileError when the printer did not print it, or
// what ScriptRun::guard returns.
int PrintOption(const CommandLine& line, const ScriptPlace& place);

}  // namespace fl
