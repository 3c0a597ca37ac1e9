// Main-menu choice 6: a paginated report of the alphabetical or the extension
// list, written to ALPHAPRN.FLG or EXTENPRN.FLG and, on request, copied to the
// printer.
#pragma once

#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

// A failure's report follows the run's questions and messages at the cursor.
inline constexpr ReportOpening kPrintRunReportOpening{};

// The print run from its first question to the main menu; records is the empty
// list sized from the capacity setting, filled here from the chosen file.
// Raises kFileNotFound for a missing data file, kInputPastEnd for one shorter
// than its count, kDiskFull when the disk fills while the report is written
// (the previous report stays whole).
void PrintRun(Services& services, const Settings& settings, RecordList& records);

}  // namespace fl
