// The back-ups made before a conversion replaces the data files: both lists,
// each time, under names asked for or formed from the list's name.
#pragma once

#include "settings/settings.h"
#include "store/services.h"

namespace fl {

// When the settings ask for back-ups, copies ALPHA.FLG and then EXTEN.FLG to
// their back-up files, asking for each name unless the default is always
// used; "N" skips that list. A name the system refuses is reported and asked
// for again. Raises what the probe of a name raises otherwise (kFileNotFound,
// kPathFileAccess, kPathNotFound ...).
void BackUpBeforeConversion(Services& services, const Settings& settings);

}  // namespace fl
