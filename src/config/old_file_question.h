// The question for the old data file of a conversion, asked on its own screen
// and again after a failure to open the file named, with the report of that
// failure above it.
#pragma once

#include <optional>
#include <string>

#include "base/host_error.h"
#include "store/services.h"

namespace fl {

// The old-file screen: its title and the question on a cleared screen.
// Returns the name to open ("ftlg.flg" for an empty answer), or nothing when
// the user aborts with "A" in either case. Raises nothing.
std::optional<std::string> AskOldFileName(Console& console);

// The old file could not be opened: the report of code (below the screen, as
// services.reportOpening() says), with advice for a missing file, and the
// question again. Returns the name to try next ("FTLG.FLG" for an empty
// answer), or nothing when the user aborts with "A" in either case.
// REQUIRES: ReportsFileNotFound(code) or IsBadFileName(code). Raises nothing.
std::optional<std::string> AskOldFileAfterFailure(Services& services, ErrorCode code);

}  // namespace fl
