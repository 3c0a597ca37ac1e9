// Directory listings on request during a manual entry: a line typed at the
// filename prompt may ask for one instead of naming a file, and the listing is
// shown by the program's own directory command before the same slot is asked
// for again.
#pragma once

#include <string>
#include <string_view>

#include "store/services.h"

namespace fl {

enum class ListingRequest {
  None,           // a name, to be checked as one
  DrivePath,      // "c:\mysub\*.zip/w": the typed path on drive A to D, with its switches
  ExtensionWord,  // "zip": the current folder's files with that extension, wide
  DirectoryWord,  // "dir": the whole current folder, wide, a screenful at a time
};

// Which request a typed line is, tested in that order (a drive path first);
// letter case does not count.
ListingRequest ListingRequestOf(std::string_view typed);

// The command line that shows the listing: "dir " and the path as typed,
// "dir *." and the word as typed and "/w", or "dir/w/p".
// REQUIRES: request != ListingRequest::None.
std::string ListingCommandLine(ListingRequest request, std::string_view typed);

// Returns false for a line that asks for no listing. Otherwise clears the
// screen (with the title, except for the directory word), has the host's
// directory command list what was asked for, and returns true. The typed text
// reaches that command only as its path and switches. Raises nothing.
bool DirectoryListingAid(Services& services, std::string_view typed);

}  // namespace fl
