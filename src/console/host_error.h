// The one failure type of the program: a numeric code as the original run-time
// reported it. The main-menu loop hands it to the error handler, which decides by
// the code what follows.
#pragma once

#include <stdexcept>
#include <string>

namespace fl {

namespace ErrorCode {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kOutOfStringSpace = 14;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace ErrorCode

class HostError : public std::runtime_error {
 public:
  explicit HostError(int code)
      : std::runtime_error("error code " + std::to_string(code)), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// Thrown by a function that is done and goes back to the main menu from deep
// inside a flow; caught only by the main-menu loop. Not a failure.
struct ReturnToMainMenu {};

}  // namespace fl
