// The Configuration Setup menu: the current settings beside the six choices,
// and the key that picks one.
#pragma once

#include <string>

#include "config/setup_session.h"
#include "console/console.h"
#include "settings/settings.h"

namespace fl {

enum class SetupChoice {
  Leave,               // Enter, "0" or any key that is not a digit
  LogLocation,         // 1: the usage log's name and path
  Capacity,            // 2: the maximum records of the data files
  SortByExtension,     // 3: the extension list on or off
  BackupBeforeUpdate,  // 4: back-ups on or off
  OldDataFile,         // 5: the conversion of a file from before version 2.0
  Save,                // 6: save and leave
  Redraw,              // 7, 8, 9
};

// What row 10 shows for the back-up switch: "NO", or "YES" with where the
// back-up's name comes from.
std::string BackupSettingText(const Settings& settings);

// Draws the menu and reads one key, echoed behind the Prompt (the cursor stays
// behind it). An empty usage log path is first replaced by the current
// directory, which then becomes the default path. Raises nothing.
SetupChoice SetupMenu(Console& console, Settings& settings, SetupSession& session);

}  // namespace fl
