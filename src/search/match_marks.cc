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

namespace {

// Whether name begins (ends) with part: the first (last) byte is looked at
// before the rest, which settles it for almost every name of a long list.
bool BeginsWith(std::string_view name, std::string_view part) {
  return part.empty() || (name.size() >= part.size() && name.front() == part.front() &&
                          name.substr(0, part.size()) == part);
}

bool EndsWith(std::string_view name, std::string_view part) {
  return part.empty() || (name.size() >= part.size() && name.back() == part.back() &&
                          name.substr(name.size() - part.size()) == part);
}

}  // namespace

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
    names.forEach([&](std::string_view name) {
      if (name.size() >= shortest && EndsWith(name, tail) && BeginsWith(name, head)) {
        matches.push_back({i, false});
      }
      ++i;
    });
    return matches;
  }

  // A name shorter than the prefix is itself the whole of its first
  // characters, and so differs from the prefix.
  const std::string_view prefix =
      argument.substr(0, ComparisonLength(matchLength, argument.size()));
  std::size_t i = 0;
  names.forEach([&](std::string_view name) {
    // The argument begins with the prefix: a name equal to it does too.
    if (BeginsWith(name, prefix)) matches.push_back({i, name == argument});
    ++i;
  });
  return matches;
}

}  // namespace fl
