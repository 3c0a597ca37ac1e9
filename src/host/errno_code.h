// The codes the program's screens show for what the host's file calls say:
// each errno becomes the number the original run-time gave that failure.
#pragma once

#include "base/host_error.h"

namespace fl {

// ENOENT 53, ENOTDIR 76, a refusal 75, a full disk 61, a name the host cannot
// take 64, ENOMEM 7, EIO 57; anything else counts as a refusal (75).
ErrorCode CodeForErrno(int error);
// Raises the HostError for an errno.
[[noreturn]] void RaiseErrno(int error);

}  // namespace fl
