// Main-menu choice 6: a paginated report of the alphabetical or the extension
// list, written to ALPHAPRN.FLG or EXTENPRN.FLG and, on request, copied to the
// printer.
#pragma once

#include <optional>
#include <string>

#include "print/print_questions.h"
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

// The print run after its questions: the chosen list read into records (with
// the compatibility screen, or the print run's capacity screen, for a list it
// refuses), the previous report kept, the new one written and, when asked,
// copied to the printer. Returns the report file's name, or nothing when the
// list was refused. Raises what PrintRun raises.
std::optional<std::string> PrintList(Services& services, const Settings& settings,
                                     RecordList& records, const PrintChoices& choices);

}  // namespace fl
