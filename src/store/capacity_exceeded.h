// The screen that stops an addition of names when they would take the list
// beyond its capacity setting; nothing of that addition is written.
#pragma once

#include <string>

#include "store/services.h"

namespace fl {

// Clears the screen, says that the capacity of maxRecords has been exceeded
// and where to change it, and waits for Enter. A caller without a user is
// told first, about the list file. Raises what services.beforeAsking raises.
void CapacityExceeded(Services& services, const std::string& listFileName, float maxRecords);

}  // namespace fl
