// The manual entry without its screens: the command line's names pass the
// checks of the entry's prompt and its limits, and then the same hand-over to
// the merges as a confirmed review, so the lists come out as the menu's
// entry of those names leaves them.
#include "app/add_option.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/exit_status.h"
#include "app/list_summary.h"
#include "app/script_text.h"
#include "base/ascii_text.h"
#include "base/number_format.h"
#include "entry/directory_listing_aid.h"
#include "entry/entry_slots.h"
#include "entry/hand_over.h"
#include "entry/typed_name_check.h"
#include "menu/list_sizing.h"
#include "store/data_file.h"

namespace fl {

namespace {

// What makes an illegal name illegal, in the words of the data files.
std::string IllegalBecause(std::string_view name) {
  if (!name.empty() && name.front() == '.') return "it begins with \".\"";
  if (name.find(',') != std::string_view::npos) {
    return "a comma would split it into two names in the lists";
  }
  if (name.find('"') != std::string_view::npos) return "a double quote cannot be stored in a list";
  if (name.front() == ' ' || name.back() == ' ') return "the lists cannot keep blanks at its ends";
  return "the lists could not read it back as it is";
}

// The names as the entry's session would take them: upper case, within the
// list's capacity and the 150 names of a session. Raises UserNeeded when the
// list has no room for them all.
std::vector<std::string> TakeNames(const std::vector<std::string>& typed, long recorded,
                                   float maxRecords) {
  EntrySlots slots;
  slots.recorded = recorded;
  slots.maximum = static_cast<long>(maxRecords);
  for (const std::string& name : typed) {
    if (slots.listFull()) {
      const long room = std::max(0L, slots.maximum - recorded);
      throw UserNeeded{std::string(kAlphaFileName) + " has room for " + CountText(room) +
                       (room == 1 ? " more name" : " more names") + ", not the " +
                       CountText(static_cast<double>(typed.size())) + " given (maximum capacity " +
                       CountText(slots.maximum) +
                       "); choice 3 of the menu (Configuration Setup) raises it"};
    }
    slots.names.push_back(UpperCase(name));
  }
  return slots.names;
}

}  // namespace

std::string AddRefusal(std::string_view name) {
  if (name.empty()) return "an empty text is no filename";
  if (ListingRequestOf(name) != ListingRequest::None) {
    return "the manual entry takes it for a directory listing, not a filename";
  }
  switch (TypedNameFault(name)) {
    case NameFault::Illegal:
      return "That filename is illegal: " + IllegalBecause(name) + ".";
    case NameFault::TooLong:
      return "Too many characters in filename: " + CountText(static_cast<double>(name.size())) +
             ", at most " + CountText(static_cast<double>(kLongestFilename)) + ".";
    case NameFault::None:
      break;
  }
  return "";
}

int AddOption(const CommandLine& line, const ScriptPlace& place) {
  ScriptRun run(place, "choice 4 of the menu");
  std::vector<std::string> typed;
  bool refused = false;
  for (const std::string& argument : line.names) {
    std::optional<std::string> name = TypedText(argument, run.utf8());
    std::string refusal =
        name ? AddRefusal(*name) : "it holds a character that code page 437 does not have";
    if (!refusal.empty()) {
      run.complain((name ? *name : std::string("--add")) + ": " + refusal);
      refused = true;
      continue;
    }
    typed.push_back(*name);
  }
  if (refused) {
    run.complain("nothing was written");
    return kStatusWrongOption;
  }
  if (static_cast<long>(typed.size()) > kMostNamesPerSession) {
    run.complain("--add takes at most " + CountText(kMostNamesPerSession) +
                 " names at a time, as one manual entry does");
    return kStatusWrongOption;
  }

  return run.guard([&] {
    std::unique_ptr<FolderHold> hold = run.holdFolder(line.waitForFolder);
    if (!hold) return kStatusFolderBusy;
    Settings settings = run.loadSettings();
    settings.askBackupName = false;  // the default back-up names, never a question
    RecordList records;
    run.loadList(settings, records, kAlphaFileName);
    const ListCounts before = CountLists(run.files(), settings);
    std::vector<std::string> names = TakeNames(typed, records.count(), settings.maxRecords);
    HandOverToMerge(run.services(), settings, records, names);
    run.say(ListSummary(before, CountLists(run.files(), settings), false));
    return kStatusDone;
  });
}

}  // namespace fl
