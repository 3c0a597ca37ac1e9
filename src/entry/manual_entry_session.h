// Main-menu choice 4: filenames typed by hand, one per prompt, with directory
// listings on request, reviewed and corrected, then merged into the lists like
// the names of the usage log.
#pragma once

#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

// The session's prompts stand at the cursor: a failure's report starts below
// them, one line lower.
inline constexpr ReportOpening kManualEntryReportOpening{.clearScreen = false,
                                                         .extraEmptyLine = true};

// records holds ALPHA.FLG as loaded by the menu pass. Returns to the main menu
// by returning; nothing is written unless the user confirms the names at the
// review. Raises what the hand-over to the merge raises.
void ManualEntrySession(Services& services, const Settings& settings, RecordList& records);

}  // namespace fl
