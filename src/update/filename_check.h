// Every name taken from the usage log must fit the data files: at most 12
// characters, not empty, and readable back as one field. A name that does not
// fit is shown to the user, who types a replacement on the spot.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"

namespace fl {

// Returns the name unchanged, without output, when it has 12 characters or
// fewer and does not begin with a double quote (an empty name included).
// Otherwise beeps, ends the line of dots and asks for a replacement until one
// of 1 to 12 characters without a comma or double quote is typed; the typed
// text is stored in upper case. Ends with "Thank you very much." on its own
// line. beforeAsking, when given, runs before the first question, told the
// name. Raises what the console and beforeAsking raise.
std::string FilenameCheck(Console& console, std::string name,
                          const std::function<void(const std::string&)>& beforeAsking = {});

}  // namespace fl
