// The exit statuses of fetchledger, one for each outcome a script must tell
// apart. --help, the manual page and the README list the same numbers.
#pragma once

namespace fl {

inline constexpr int kStatusDone = 0;
// --search found no name (as grep); also the menu ended by a fatal error report.
inline constexpr int kStatusNothingFound = 1;
// A wrong option or argument; also fetchledger without a terminal to draw on.
inline constexpr int kStatusWrongOption = 2;
// The work stopped where the menu would ask the user (a long name to rename,
// names beyond the capacity, a list to convert, a back-up name refused).
inline constexpr int kStatusUserNeeded = 3;
// Another copy of the program holds the folder for its writes.
inline constexpr int kStatusFolderBusy = 4;
// A file could not be read or written (missing, refused, disk full, damaged).
inline constexpr int kStatusFileError = 5;

}  // namespace fl
