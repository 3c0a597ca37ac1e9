// Where the update finds the Telix usage log: the screen that asks for its
// name and its directory, with the defaults offered and a way to start over.
#pragma once

#include "config/setup_session.h"
#include "settings/settings.h"
#include "store/services.h"

namespace fl {

// Choice 1 of the Configuration Setup, until the user keeps what the screen
// shows. A name longer than 12 characters, or a name or path holding a double
// quote, is refused and the screen starts over; "(C)hange" starts over too,
// taking back what was typed when nothing had been changed before. Raises 53
// or 62 when SETUP.FLG cannot be read again for "(C)hange".
void LogLocationScreen(Services& services, Settings& settings, SetupSession& session);

}  // namespace fl
