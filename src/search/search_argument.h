// The typed search argument: what it asks for (the match-length dialog, the
// way out, a refusal or a search), and the pattern a valid one searches with,
// a text and the place of its one asterisk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fl {

// The longest argument taken, the asterisk included.
inline constexpr std::size_t kLongestArgument = 12;

enum class ArgumentKind {
  MatchLengthDialog,  // "N": how many characters must match
  Leave,              // Enter alone: back to the main menu
  Illegal,            // "." alone
  TooLong,            // more than 12 characters
  Search,
};

// What an argument (already in upper case) asks for, tested in this order: "N",
// empty, ".", too long, anything else a search. Raises nothing.
ArgumentKind KindOfArgument(std::string_view argument);

struct SearchPattern {
  std::string text;  // the argument, without a single trailing "*"
  int wildcard = 0;  // 1-based place of the "*" in text; 0 when there is none
  bool operator==(const SearchPattern&) const = default;
};

// The pattern of an argument: one "*" in the last place is simply dropped
// ("ABC*" searches as "ABC", "*" alone as the empty text), one elsewhere is the
// wildcard. Returns nullopt when the argument holds more than one "*".
// Raises nothing.
std::optional<SearchPattern> ScanWildcards(std::string_view argument);

}  // namespace fl
