// Main-menu choice 7: a block of closing text that stays on the console when
// the program has ended.
#pragma once

#include "console/console.h"
#include "store/services.h"

namespace fl {

// A failure before the closing text (SETUP.FLG is read for every choice) is
// reported at the cursor.
inline constexpr ReportOpening kQuitScreenReportOpening{};

// Draws the closing text; the caller then ends the program without waiting for a key.
void QuitScreen(Console& console);

}  // namespace fl
