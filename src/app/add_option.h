// fetchledger --add NAME...: the manual entry for a script, the names given on
// the command line instead of typed at its prompt.
#pragma once

#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/script_run.h"

namespace fl {

// Why the manual entry's prompt would not take the text as a name, as one
// line for standard error; empty when it takes it. Raises nothing.
std::string AddRefusal(std::string_view name);

// Checks every name as the prompt checks a typed line (all refusals on
// standard error, then kStatusWrongOption with nothing written), holds the
// folder, and hands the names, in upper case, to the manual entry's merge into
// both lists. Writes one line saying what each list recorded. Returns
// kStatusDone, kStatusFolderBusy, or what ScriptRun::guard returns.
int AddOption(const CommandLine& line, const ScriptPlace& place);

}  // namespace fl
