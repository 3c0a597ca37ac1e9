// The one line a script reads after an update or an addition: how many names
// each list gained, and (after an update) the date of the last entry.
#pragma once

#include <optional>
#include <string>

#include "app/script_run.h"
#include "settings/settings.h"
#include "store/record_list.h"

namespace fl {

struct ListCounts {
  long alpha = 0;
  std::optional<long> exten;  // when the settings keep the extension list
  LastEntryStamp stamp;       // of ALPHA.FLG
};

// The lists as their files hold them now, each loaded with the checks of
// every load. Raises what ScriptRun::loadList raises.
ListCounts CountLists(ScriptRun& run, const Settings& settings);

// "ALPHA.FLG 3 new names, EXTEN.FLG 3 new names", and with the date
// ". Date of last entry: 3-02-01 at 7:45 p.m.". Raises nothing.
std::string ListSummary(const ListCounts& before, const ListCounts& after, bool withDate);

}  // namespace fl
