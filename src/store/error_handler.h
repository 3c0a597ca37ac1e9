// The one error handler: reports a failure by its code, with advice. The menu
// loop hands it every failure that ends a function; the two steps that go on
// after a refused name (the back-up probe, the conversion's old-file open) run
// its dialogs where they are and are told the answer.
#pragma once

#include <optional>
#include <string>

#include "base/host_error.h"
#include "settings/settings.h"
#include "store/services.h"

namespace fl {

enum class AfterReport {
  MainMenu,    // the report ended with "Hit any key: "; back to the menu
  EndProgram,  // a fatal report; the program ends with status 1
};

bool IsFileNotFoundCode(ErrorCode code);  // 53, 75, 76
bool IsBadFileNameCode(ErrorCode code);   // 52, 64

// The report of a failure that ended a function, opened as
// services.reportOpening says: "Out of memory." and "Out of string space."
// with their advice, "Disk full.", "File not found." with the current
// directory and the usage log's name and path from settings, "Bad file name."
// (there is no step to go on after), each closed by "Hit any key: " and a key;
// any other code is fatal and reported with its number.
AfterReport ReportFailure(Services& services, const Settings& settings, ErrorCode code);

// The back-up probe refused the name (52, 64): "Bad file name." and the
// question for another back-up name. Returns the answer as Typed ("N" for no
// back-up, empty for the default name).
std::string AskBackupNameAgain(Services& services);

// The conversion could not open its old data file: "File not found." (53, 75,
// 76) or "Bad file name." (52, 64) and the question for the old file again.
// Returns the name to try next ("FTLG.FLG" for an empty answer), or nothing
// when the user aborts with "A". REQUIRES: code is one of those five.
std::optional<std::string> AskOldFileAgain(Services& services, ErrorCode code);

}  // namespace fl
