// fetchledger --update: the menu's update from the usage log for a script,
// with one line at its end saying what the lists gained.
#pragma once

#include "app/command_line.h"
#include "app/script_run.h"

namespace fl {

// Holds the folder and runs the update of both lists from the usage log as
// choice 1 runs it, with the default back-up names; stops (kStatusUserNeeded)
// where that update would ask its user. Writes the summary line. Returns
// kStatusDone, kStatusFolderBusy, or what ScriptRun::guard returns.
int UpdateOption(const CommandLine& line, const ScriptPlace& place);

}  // namespace fl
