// The directory command of the built-in shell: the long and the wide listing
// of a folder or a wildcard pattern, and the pause after each screenful for "/p".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fl {

class Console;
class HostFiles;

struct ListingStyle {
  bool wide = false;  // "/w": names only, five to a row
  bool bare = false;  // "/b": names only, one to a row, no header or footer
};

// The lines of the listing of a folder or pattern (a DOS path, switches
// already taken off; empty lists the current folder). Raises nothing: a folder
// that is not there gives the directory command's own message.
std::vector<std::string> DirectoryListingLines(HostFiles& files, std::string_view argument,
                                               ListingStyle style);

// Carries out "dir" with the text that follows it ("/w/p", " c:\sub\*.zip/w"):
// the listing goes to the console, with "Press any key to continue . . ." and a
// key after each screenful when "/p" is given.
void RunDirectoryCommand(HostFiles& files, Console& console, std::string_view arguments);

}  // namespace fl
