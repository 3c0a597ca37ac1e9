// One table from the host's errno values to the run-time's codes, so that a
// failure reads the same on the screen whichever call of the host met it.
#include "host/errno_code.h"

#include <cerrno>

namespace fl {

ErrorCode CodeForErrno(int error) {
  switch (error) {
    case ENOENT:
      return ErrorCode::kFileNotFound;
    case ENOTDIR:
      return ErrorCode::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return ErrorCode::kPathFileAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorCode::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return ErrorCode::kBadFileName;
    case ENOMEM:
      return ErrorCode::kOutOfMemory;
    case EIO:
      return ErrorCode::kDeviceIo;  // as the original run-time numbered a device I/O error
    default:
      return ErrorCode::kPathFileAccess;
  }
}

void RaiseErrno(int error) { throw HostError(CodeForErrno(error)); }

}  // namespace fl
