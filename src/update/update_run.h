// Main-menu choice 1: brings ALPHA.FLG and, when enabled, EXTEN.FLG up to date
// with the downloads of the Telix usage log, chunk by chunk.
#pragma once

#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

enum class UpdateEnd {
  MainMenu,   // nothing to do, a refusal, or a message answered: back to the menu
  ViewLists,  // the lists were brought up to date; the data display follows
};

// The run's screens scroll and its questions stand at the cursor: a failure's
// report starts on a cleared screen, one line lower. The display that follows
// the run keeps this opening.
inline constexpr ReportOpening kUpdateRunReportOpening{.clearScreen = true, .extraEmptyLine = true};

// records holds ALPHA.FLG as loaded by the menu pass. Raises what the files,
// the merge and the back-up raise; chunks already written stay written.
UpdateEnd UpdateRun(Services& services, const Settings& settings, RecordList& records);

}  // namespace fl
