// Paging through the recorded names, 80 to a screen in four columns, under a
// header with the date of the last recorded download.
#pragma once

#include "settings/settings.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

// Where the display asks its first question ("View the contents of
// alphabetical list? (Y/n) ").
enum class FirstQuestion {
  // On a cleared screen under the display's title; without the extension list
  // no question is asked and the alphabetical list is shown at once.
  OnTitledScreen,
  // After one empty line below what is on the screen, with or without the
  // extension list.
  BelowOutput,
};

// What the display needs from its caller.
struct DisplayOptions {
  FirstQuestion firstQuestion = FirstQuestion::OnTitledScreen;
  // records holds ALPHA.FLG as loaded; when false the alphabetical list is read
  // again from its file like the extension list always is.
  bool alphabeticalListInRecords = true;
};

// The display pages through full screens: a failure's report starts on a
// cleared screen.
inline constexpr ReportOpening kDataDisplayReportOpening{.clearScreen = true,
                                                         .extraEmptyLine = false};

// The display from its question to the main menu; returns when the user leaves.
// Every list not held in records (see options) is read again from its file
// into records. Raises kFileNotFound or kInputPastEnd for a missing or short
// file, kSubscriptOutOfRange when a file read again holds more names than the
// room.
void DataDisplay(Services& services, const Settings& settings, RecordList& records,
                 const DisplayOptions& options = {});

}  // namespace fl
