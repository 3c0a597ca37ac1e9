// Taking the program's folder for a function that rewrites its files, so that
// two copies started in one folder never undo each other's work. A copy that
// finds the folder taken says so at once and writes nothing.
#pragma once

#include <memory>

#include "store/services.h"

namespace fl {

// The folder held for this copy until the returned hold is dropped. When
// another copy holds it: an empty line, a beep, "Another copy of Fetchledger
// is working in this folder.", an empty line and "Hit any key: " at the
// cursor; after the key, returns null and the caller goes back to the main
// menu. With HoldWait::UntilFree (a run without a user to tell) it waits for
// the folder instead and never returns null. Raises 75 when the folder cannot
// be held at all.
std::unique_ptr<FolderHold> HoldFolderForWriting(Services& services, HoldWait wait = HoldWait::No);

}  // namespace fl
