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

// records holds ALPHA.FLG as loaded by the menu pass. Raises what the files,
// the merge and the back-up raise; chunks already written stay written.
UpdateEnd UpdateRun(Services& services, const Settings& settings, RecordList& records);

}  // namespace fl
