// The report of a failure that ended a function: what went wrong, with advice,
// and then the main menu or, for a failure the program cannot go on after,
// its end. The menu loop hands it every failure that reaches it.
#pragma once

#include "base/host_error.h"
#include "settings/settings.h"
#include "store/services.h"

namespace fl {

enum class AfterReport {
  MainMenu,    // the report ended with "Hit any key: "; back to the menu
  EndProgram,  // a fatal report; the program ends with status 1
};

// The report of code, opened as services.reportOpening() says: "Out of
// memory." and "Out of string space." with their advice, "Disk full.", "File
// not found." with the current directory and the usage log's name and path
// from settings, "Bad file name." (there is no step to go on after), each
// closed by "Hit any key: " and a key; any other code is fatal and reported
// with its number. Raises nothing.
AfterReport ReportFailure(Services& services, const Settings& settings, ErrorCode code);

}  // namespace fl
