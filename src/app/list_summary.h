// The one line a script reads after an update or an addition: how many names
// each list gained, and (after an update) the date of the last entry.
#pragma once

#include <optional>
#include <string>

#include "host/host_files.h"
#include "settings/settings.h"
#include "store/record_list.h"

namespace fl {

struct ListCounts {
  std::optional<long> alpha;  // nothing when the file could not be read
  std::optional<long> exten;  // also nothing when the settings do not keep the list
  LastEntryStamp stamp;       // of ALPHA.FLG
};

// What the list files hold now, read without the checks of a load (which the
// function run reports in its own way). Raises nothing but std::bad_alloc.
ListCounts CountLists(HostFiles& files, const Settings& settings);

// "ALPHA.FLG 3 new names, EXTEN.FLG 3 new names", and with the date
// ". Date of last entry: 3-02-01 at 7:45 p.m."; a list whose count is not
// known either time is left out. Raises nothing.
std::string ListSummary(const ListCounts& before, const ListCounts& after, bool withDate);

}  // namespace fl
