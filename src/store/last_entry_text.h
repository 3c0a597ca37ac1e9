// "Date of last entry: 4-15-93 at 10:30 a.m.": a data file's stamp as the
// display's page header and the print report's second header line show it.
#pragma once

#include <string>

#include "store/record_list.h"

namespace fl {

// The text for a stamp, cut from the numbers' text forms by character
// position; a date of the years 2000 to 2009 (five digits or fewer) is read as
// the six digits it stands for.
std::string LastEntryText(LastEntryStamp stamp);

}  // namespace fl
