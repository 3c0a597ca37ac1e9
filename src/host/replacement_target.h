// Which file a rewrite replaces on a Unix host, and whether the user may
// replace it at all: the rename that puts a new file in place would otherwise
// replace a symbolic link, or a file the user may only read.
#pragma once

#include <string>

namespace fl {

// The host path of the file that a rewrite of the existing entry at `path`
// must replace: the file a symbolic link leads to (so that the link stays),
// else the entry itself. Raises 75 when the user may not write that file
// (read-only, another user's, a read-only file system), before anything is
// written.
std::string replacementTarget(const std::string& path);

// The mkstemp pattern of the temporary file that replaces `path`: a hidden
// name in the same folder, so that the rename stays on one file system.
// Raises nothing.
std::string temporaryPatternBeside(const std::string& path);

}  // namespace fl
