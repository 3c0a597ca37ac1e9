// The rules for a typed search argument, kept apart from the screens so that
// every form of argument can be checked in a table.
#include "search/search_argument.h"

#include <algorithm>

namespace fl {

ArgumentKind KindOfArgument(std::string_view argument) {
  if (argument == "N") return ArgumentKind::MatchLengthDialog;
  if (argument.empty()) return ArgumentKind::Leave;
  if (argument == ".") return ArgumentKind::Illegal;
  if (argument.size() > kLongestArgument) return ArgumentKind::TooLong;
  return ArgumentKind::Search;
}

std::optional<SearchPattern> ScanWildcards(std::string_view argument) {
  const std::size_t asterisks = std::count(argument.begin(), argument.end(), '*');
  if (asterisks > 1) return std::nullopt;
  SearchPattern pattern{std::string(argument), 0};
  if (asterisks == 0) return pattern;
  if (argument.back() == '*') {
    pattern.text.pop_back();
    return pattern;
  }
  pattern.wildcard = static_cast<int>(argument.find('*')) + 1;
  return pattern;
}

}  // namespace fl
