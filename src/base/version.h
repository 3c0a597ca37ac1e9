// The program's version as the screens, the data files and the manual's name
// show it. It is set once, by the build, from the project's version.
#pragma once

namespace fl {

// "2.4": the title bar, the display and report headers, the data file header.
inline constexpr const char* kVersionText = FETCHLEDGER_VERSION_TEXT;
// "24": the manual is FTLG24.DOC.
inline constexpr const char* kShortVersionText = FETCHLEDGER_SHORT_VERSION_TEXT;

}  // namespace fl
