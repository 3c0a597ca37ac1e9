// The one failure type of the program: a numeric code as the original run-time
// reported it. The main-menu loop hands it to the failure report, which decides
// by the code what follows.
#pragma once

#include <stdexcept>
#include <string>

namespace fl {

// The codes the screens show ("Error code = 62"), with the numbers as values.
enum class ErrorCode {
  kIllegalFunctionCall = 5,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kOutOfStringSpace = 14,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kDeviceIo = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kPathFileAccess = 75,
  kPathNotFound = 76,
};

// The number a screen shows for the code.
inline int CodeNumber(ErrorCode code) { return static_cast<int>(code); }

// Whether the code says that a file, or a folder on the way to it, is not there.
inline bool IsMissingFile(ErrorCode code) {
  return code == ErrorCode::kFileNotFound || code == ErrorCode::kPathNotFound;
}

// Whether the code says that a name cannot be a file name.
inline bool IsBadFileName(ErrorCode code) {
  return code == ErrorCode::kBadFileNameOrNumber || code == ErrorCode::kBadFileName;
}

class HostError : public std::runtime_error {
 public:
  explicit HostError(ErrorCode code)
      : std::runtime_error("error code " + std::to_string(CodeNumber(code))), code_(code) {}
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

}  // namespace fl
