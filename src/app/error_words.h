// Failures as a script's user reads them on standard error: the file and the
// reason in words, where the screens show a report with a code number.
#pragma once

#include <string>
#include <string_view>

#include "base/host_error.h"

namespace fl {

// The reason in words ("permission denied", "disk full"), lower case. Raises nothing.
std::string ErrorWords(ErrorCode code);

// One line for standard error without its line end: "SETUP.FLG: permission
// denied", or the reason alone when no file is known. A name in the folder is
// shown in upper case, as the program names its files; a path as it is.
std::string FailureLine(std::string_view fileName, ErrorCode code);

}  // namespace fl
