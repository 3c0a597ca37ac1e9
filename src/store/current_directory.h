// The current drive and directory as the program shows it (the advice of a
// file-not-found report, the Configuration Setup), learned through the command
// line that writes it into CURDIR.FLG.
#pragma once

#include <string>

#include "store/services.h"

namespace fl {

// Runs "cd > curdir.flg", reads the directory from it and deletes it; where the
// file cannot be made or read, asks the host directly. Raises nothing.
std::string LearnCurrentDirectory(Services& services);

}  // namespace fl
