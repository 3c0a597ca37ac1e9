// The search of a script reads the settings and the list as the menu's search
// does and marks the same records; it never holds the folder, as it writes
// nothing (the match length is changed only on the search screen).
#include "app/search_option.h"

#include <cstddef>
#include <optional>
#include <string>

#include "app/exit_status.h"
#include "app/script_text.h"
#include "base/ascii_text.h"
#include "search/match_marks.h"
#include "search/search_argument.h"
#include "store/data_file.h"

namespace fl {

namespace {

// The search screen's refusal of an argument, or empty when it is searched.
// "N" opens the match-length dialog on the screen; here it is searched for.
std::string RefusalOf(const std::string& argument) {
  switch (KindOfArgument(argument)) {
    case ArgumentKind::Leave:
      return "--search wants an argument to search for";
    case ArgumentKind::Illegal:
      return "Argument is illegal.";
    case ArgumentKind::TooLong:
      return "Argument is too long.";
    case ArgumentKind::MatchLengthDialog:
    case ArgumentKind::Search:
      break;
  }
  return "";
}

}  // namespace

int SearchOption(const CommandLine& line, const ScriptPlace& place) {
  ScriptRun run(place, "choice 5 of the menu");
  return run.guard([&] {
    std::optional<std::string> typed = TypedText(line.searchArgument, run.utf8());
    if (!typed) {
      run.complain("--search: the argument holds a character that code page 437 does not have");
      return kStatusWrongOption;
    }
    const std::string argument = UpperCase(*typed);
    if (std::string refusal = RefusalOf(argument); !refusal.empty()) {
      run.complain("--search " + *typed + ": " + refusal);
      return kStatusWrongOption;
    }
    std::optional<SearchPattern> pattern = ScanWildcards(argument);
    if (!pattern) {
      run.complain("--search " + *typed + ": Only one wildcard allowed per argument, please.");
      return kStatusWrongOption;
    }

    Settings settings = run.loadSettings();
    RecordList records;
    run.loadList(settings, records, line.extensionList ? kExtenFileName : kAlphaFileName);
    MatchMarks matches(records.names, *pattern, settings.matchLength);
    for (std::size_t i = 0; i < matches.count(); ++i) run.say(records.names[matches.next().index]);
    return matches.count() == 0 ? kStatusNothingFound : kStatusDone;
  });
}

}  // namespace fl
