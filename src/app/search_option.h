// fetchledger --search ARGUMENT [--exten]: the filename search's matching
// for a script, the names that match one a line, with grep's exit statuses.
#pragma once

#include "app/command_line.h"
#include "app/script_run.h"

namespace fl {

// Searches the alphabetical list (the extension list with --exten) as the
// menu's search marks its records, with the match length of SETUP.FLG, and
// writes every name found in the list's order. Returns kStatusDone when a name
// matched, kStatusNothingFound when none did, kStatusWrongOption for an
// argument the search refuses, or what ScriptRun::guard returns. Changes no file.
int SearchOption(const CommandLine& line, const ScriptPlace& place);

}  // namespace fl
