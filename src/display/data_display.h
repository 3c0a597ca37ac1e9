// Paging through the recorded names, 80 to a screen in four columns, under a
// header with the date of the last recorded download.
#pragma once

#include <string>

#include "store/menu_pass.h"

namespace fl {

enum class DisplayEntry { MainMenu, UpdateRun, ManualEntry };

// The display from its question to the main menu; returns when the user leaves.
// From the main menu, pass.records holds ALPHA.FLG as loaded; every other list
// is read again from its file into pass.records. Raises 53 or 62 for a missing
// or short file, 9 when a file read again holds more names than the room.
void DataDisplay(MenuPass& pass, DisplayEntry from);

// "Date of last entry: 4-15-93 at 10:30 a.m." for a stamp.
std::string LastEntryText(LastEntryStamp stamp);

}  // namespace fl
