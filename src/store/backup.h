// Before a data file is rewritten, a copy of the old one is kept when the
// settings ask for it, under a name asked for or formed from the file's name.
#pragma once

#include <string>

#include "store/menu_pass.h"
#include "store/merge.h"

namespace fl {

// Copies listFileName to its back-up file, asking for the name when the
// settings say so; does nothing when back-ups are off or this list was already
// backed up in this operation (the flags live in the session). A name the
// system refuses (52, 64) goes to the error handler's dialog while the menu
// choice is 1 or 4, as often as needed; other failures of the probe are raised.
void BackupDataFile(MenuPass& pass, MergeSession& session, const std::string& listFileName);

}  // namespace fl
