// The three kinds of listing request and the command line each one runs. The
// directory command is the program's own (no command interpreter is started),
// and it reads whatever follows "dir" as a path and switches, so a typed line
// can never become another command.
#include "entry/directory_listing_aid.h"

#include <array>

#include "base/ascii_text.h"
#include "entry/entry_title.h"

namespace fl {
namespace {

constexpr std::array<std::string_view, 7> kExtensionWords = {"GIF", "TXT", "EXE", "ZIP",
                                                             "ARJ", "DOC", "ARC"};

bool IsDrivePath(std::string_view typed) {
  if (typed.size() < 3) return false;
  char drive = UpperAscii(typed[0]);
  return drive >= 'A' && drive <= 'D' && typed[1] == ':' && typed[2] == '\\';
}

}  // namespace

ListingRequest ListingRequestOf(std::string_view typed) {
  if (IsDrivePath(typed)) return ListingRequest::DrivePath;
  const std::string word = UpperCase(typed);
  for (std::string_view extension : kExtensionWords) {
    if (word == extension) return ListingRequest::ExtensionWord;
  }
  if (word == "DIR") return ListingRequest::DirectoryWord;
  return ListingRequest::None;
}

std::string ListingCommandLine(ListingRequest request, std::string_view typed) {
  switch (request) {
    case ListingRequest::DrivePath:
      return "dir " + std::string(typed);
    case ListingRequest::ExtensionWord:
      return "dir *." + std::string(typed) + "/w";
    case ListingRequest::DirectoryWord:
    case ListingRequest::None:
      break;
  }
  return "dir/w/p";
}

bool DirectoryListingAid(Services& services, std::string_view typed) {
  const ListingRequest request = ListingRequestOf(typed);
  if (request == ListingRequest::None) return false;
  if (request == ListingRequest::DirectoryWord) {
    services.console.clearScreen();
  } else {
    ShowEntryTitle(services.console);
  }
  services.run(ListingCommandLine(request, typed));
  return true;
}

}  // namespace fl
