// Main-menu choice 3: the settings shown and changed on their own screens,
// saved to SETUP.FLG on request, and the conversion of an old data file.
#pragma once

#include "settings/settings.h"
#include "store/services.h"

namespace fl {

// A failure's report follows the setup's screens at the cursor; the
// conversion has its own (kConversionReportOpening).
inline constexpr ReportOpening kConfigurationSetupReportOpening{};

// From the main menu with the settings just read, until the user leaves (with
// or without saving) or aborts a conversion at the question for the old file
// after a failure.
// Changes stay in settings until saved. Raises 61 when a save finds the disk
// full (SETUP.FLG stays as it was), 75 when SETUP.FLG may not be written, and
// what the conversion raises.
void ConfigurationSetup(Services& services, Settings& settings);

}  // namespace fl
