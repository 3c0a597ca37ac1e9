// Paging through the recorded names, 80 to a screen in four columns, under a
// header with the date of the last recorded download.
#pragma once

#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

// Where the display was entered from: the main menu asks on a fresh screen
// (or not at all without the extension list); after an update the question
// follows the update's output.
enum class DisplayEntry { MainMenu, UpdateRun };

// The display from its question to the main menu; returns when the user leaves.
// From the main menu, records holds ALPHA.FLG as loaded; every other list is
// read again from its file into records. Raises 53 or 62 for a missing or
// short file, 9 when a file read again holds more names than the room.
void DataDisplay(Services& services, const Settings& settings, RecordList& records,
                 DisplayEntry from);

}  // namespace fl
