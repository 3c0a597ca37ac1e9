// The end of a confirmed manual entry: the typed names go through the same
// merge as the names of the usage log, into ALPHA.FLG and, when it is kept,
// EXTEN.FLG, and the session closes with its own message.
#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

// records holds ALPHA.FLG as loaded; typed are the session's names in the
// order typed. Merges them into ALPHA.FLG, then (extension list kept) carries
// them through TEMP.FLG into EXTEN.FLG, both written with the stamps they were
// loaded with, and ends with "Manual entry completed.  Hit any key: " or "No
// new filenames were encountered.  Hit any key: " and a key. Returns at once
// after the merge's own "There are no new entries" ending, a refused EXTEN.FLG,
// or the capacity screen when the names do not fit in EXTEN.FLG (ALPHA.FLG
// keeps them). Raises what the loads, the back-ups and the writes raise.
void HandOverToMerge(Services& services, const Settings& settings, RecordList& records,
                     const std::vector<std::string>& typed);

}  // namespace fl
