// Main-menu choice 5: searching the alphabetical list by whole name, leading
// characters or a pattern with one asterisk, and setting how many leading
// characters must agree for a record to qualify.
#pragma once

#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

// A failure's report (a full disk at the match length's save) follows the
// search screen at the cursor.
inline constexpr ReportOpening kFilenameSearchReportOpening{};

// The search from its screen to the main menu; returns when the user leaves.
// records holds ALPHA.FLG as loaded and is not changed. A new match length is
// kept in settings and SETUP.FLG is rewritten with it at once: raises kDiskFull
// on a full disk and kPathFileAccess when the file may not be written (the old
// file stays).
void FilenameSearch(Services& services, Settings& settings, RecordList& records);

}  // namespace fl
