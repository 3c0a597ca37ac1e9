// The marking pass of a search: one look at every recorded name, comparing
// only the characters the criterion names, so that a list of a million names
// is searched in a moment.
#include "search/match_marks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fl {

std::size_t ComparisonLength(float matchLength, std::size_t argumentLength) {
  double shorter = std::min<double>(matchLength, static_cast<double>(argumentLength));
  return static_cast<std::size_t>(std::max(0.0, std::nearbyint(shorter)));  // halves to even
}

std::vector<Match> MarkMatches(const NameList& names, const SearchPattern& pattern,
                               float matchLength) {
  std::vector<Match> matches;
  const std::string_view argument = pattern.text;

  if (pattern.wildcard > 0) {
    // The "*" stands for any run of characters, the empty run included.
    const std::size_t before = static_cast<std::size_t>(pattern.wildcard) - 1;
    const std::string_view head = argument.substr(0, before);
    const std::string_view tail = argument.substr(before + 1);
    const std::size_t shortest = head.size() + tail.size();
    std::size_t i = 0;
    for (std::string_view name : names) {
      if (name.size() >= shortest && name.starts_with(head) && name.ends_with(tail)) {
        matches.push_back({i, false});
      }
      ++i;
    }
    return matches;
  }

  // A name shorter than the prefix is itself the whole of its first
  // characters, and so differs from the prefix.
  const std::string_view prefix =
      argument.substr(0, ComparisonLength(matchLength, argument.size()));
  std::size_t i = 0;
  for (std::string_view name : names) {
    if (name == argument) {
      matches.push_back({i, true});
    } else if (name.starts_with(prefix)) {
      matches.push_back({i, false});
    }
    ++i;
  }
  return matches;
}

}  // namespace fl
