// Bringing a data file from before version 2.0 (one file, a first line, a
// count and the names) into the current format: a new ALPHA.FLG and its copy
// EXTEN.FLG.
#pragma once

#include "settings/settings.h"
#include "store/services.h"

namespace fl {

enum class ConversionEnd {
  BackToSetup,  // converted, refused with a message, or "A" on its own screen
  MainMenu,     // "A" at the question for the old file after a failure
};

// The conversion's questions stand at the cursor: a failure's report starts
// below them, one line lower, from the question for the old file to the last
// write. Back on the Configuration Setup menu its own opening holds again.
inline constexpr ReportOpening kConversionReportOpening{.clearScreen = false,
                                                        .extraEmptyLine = true};

// Choice 5 of the Configuration Setup, with the settings as they stand in
// memory. Asks for the old file (a missing or refused one is reported and
// asked for again), refuses a file already in the current format and one
// with more names than the capacity, backs up both lists when the settings ask
// for it, writes the names as read to ALPHA.FLG with no download recorded and
// copies it to EXTEN.FLG. Raises kOutOfMemory when the capacity cannot be
// held, kInputPastEnd when the old file ends early or its count is no whole
// number (ALPHA.FLG is then untouched), kDiskFull on a full disk (the old
// ALPHA.FLG stays whole), and what the back-up probe raises. Failures are reported with
// kConversionReportOpening.
ConversionEnd ConvertOldDataFile(Services& services, const Settings& settings);

}  // namespace fl
