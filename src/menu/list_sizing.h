// The room a menu pass makes for the lists, sized from the capacity and the
// usage log lines of the settings, before a function that works on them.
#pragma once

#include "settings/settings.h"
#include "store/record_list.h"

namespace fl {

// Sets the records' room to the capacity setting and finds out whether memory
// suffices for it and for the configured lines of the usage log. Raises
// kOutOfMemory when it does not.
void SizeLists(const Settings& settings, RecordList& records);

}  // namespace fl
