// Replacing a file as a whole or not at all: the new contents go to a
// temporary file beside the old one, which is renamed over it only when all of
// it is on the disk. The temporary files carry a name that marks them as the
// program's own, so that one left by a copy that was killed can be told from
// anything a user made, and removed.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

#include "host/host_files.h"

namespace fl {

// Whether `entry` names a temporary file that this program makes while it
// replaces the file `leaf` of the same folder.
bool IsTemporaryFileOf(std::string_view entry, std::string_view leaf);

// Starts replacing the file at `target`, a host path whose links are already
// followed, with a new file of the given permissions. First removes what a
// copy that ended without cleaning up left beside it (never a temporary file
// another copy is still writing). Raises 75 when no temporary file can be
// made beside it, else what the host raises.
std::unique_ptr<FileWriter> StartReplacing(const std::string& target, mode_t mode);

}  // namespace fl
