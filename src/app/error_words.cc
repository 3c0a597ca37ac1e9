// The words for each code the screens number. They say what went wrong with
// the file, in the terms of this host, and what the screens' report means.
#include "app/error_words.h"

#include "base/ascii_text.h"

namespace fl {

// Each code named in the switch returns its own words; the two bad-name codes share "bad file
// name". The switch has no default, so a code it does not name falls through to the line after it.
std::string ErrorWords(ErrorCode code) {
  switch (code) {
    case ErrorCode::kFileNotFound:
      return "file not found";
    case ErrorCode::kPathNotFound:
      return "path not found (a folder on the way, or a drive letter without its "
             "FETCHLEDGER_DRIVE_ variable)";
    case ErrorCode::kPathFileAccess:
      return "permission denied";
    case ErrorCode::kDiskFull:
      return "disk full";
    case ErrorCode::kBadFileName:
    case ErrorCode::kBadFileNameOrNumber:
      return "bad file name";
    case ErrorCode::kInputPastEnd:
      return "the file ends before all its values were read (a count larger than "
             "the names below it, or too few lines)";
    case ErrorCode::kOutOfMemory:
      return "out of memory (lower the maximum capacity in the Configuration Setup)";
    case ErrorCode::kOutOfStringSpace:
      return "out of string space (lower the maximum capacity in the Configuration Setup)";
    case ErrorCode::kSubscriptOutOfRange:
      return "more names than the maximum capacity allows";
    case ErrorCode::kDeviceIo:
      return "read error";
    case ErrorCode::kIllegalFunctionCall:
      return "a command the program does not know";
  }
  // Reached only by a code the switch above does not name.
  return "unknown failure";
}

std::string FailureLine(std::string_view fileName, ErrorCode code) {
  // Memory failures are reported without a file name, even when one is known.
  const bool aboutMemory = code == ErrorCode::kOutOfMemory || code == ErrorCode::kOutOfStringSpace;
  // With an empty name, or a memory failure, the words stand alone.
  if (fileName.empty() || aboutMemory) return ErrorWords(code);
  // The name counts as in the folder when it has no backslash, slash or colon. For example
  // "setup.flg" gives "SETUP.FLG: permission denied", while "data/setup.flg" keeps its case.
  const bool inFolder = fileName.find_first_of("\\/:") == std::string_view::npos;
  return (inFolder ? UpperCase(fileName) : std::string(fileName)) + ": " + ErrorWords(code);
}

}  // namespace fl
