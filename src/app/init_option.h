// fetchledger --init: the current folder prepared with the shipped files, and
// the same preparation offered to a newcomer who starts the program in a
// folder without SETUP.FLG, before the screen starts.
#pragma once

#include <iosfwd>
#include <optional>

#include "host/host_files.h"

namespace fl {

// Prepares `folder` from the shipped files (InitFolder), one line per file on
// `out`. Returns kStatusDone, kStatusFolderBusy when another copy holds the
// folder (nothing written), kStatusFileError when a file could not be read or
// written ("SETUP.FLG: permission denied" on `err`).
int InitOption(HostFiles& folder, bool wait, std::ostream& out, std::ostream& err);

// Before the menu starts in `folder`: when it has no SETUP.FLG, says so in one
// line and asks on `out` whether to prepare it as --init does, reading the
// answer as a line from `in` (no by default). Returns nothing when the menu
// is to start (the file is there, or the folder was prepared and Enter read);
// otherwise the status to exit with, after a hint on `err` for a no.
std::optional<int> OfferToPrepare(HostFiles& folder, std::istream& in, std::ostream& out,
                                  std::ostream& err);

}  // namespace fl
