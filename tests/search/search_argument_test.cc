// The rules for a typed argument: what it asks for, and the pattern a search
// takes from it, one table each.
#include "search/search_argument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fl {
namespace {

// Checks run in the order of the test's name, so the first that applies decides: "N" alone opens
// the dialog, empty leaves, a lone "." is illegal, yet ".." and ".ZIP" search. Length is judged on
// the text as typed, trailing asterisk included, and before any wildcard is scanned, so
// "A*B*C*D*E*F*G" is too long rather than refused for its asterisks.
TEST(SearchArgument, KindIsDecidedInOrderNEmptyDotLength) {
  struct Case {
    std::string argument;
    ArgumentKind kind;
  };
  const Case cases[] = {
      {"N", ArgumentKind::MatchLengthDialog},
      {"", ArgumentKind::Leave},
      {".", ArgumentKind::Illegal},
      {"..", ArgumentKind::Search},
      {".ZIP", ArgumentKind::Search},
      {"NN", ArgumentKind::Search},
      {"*", ArgumentKind::Search},
      {"ABCDEFGH.ZIP", ArgumentKind::Search},    // 12 characters
      {"ABCDEFGHI.ZIP", ArgumentKind::TooLong},  // 13
      {"ABCDEFGH.ZIP*", ArgumentKind::TooLong},  // the asterisk counts
      {"A*B*C*D*E*F*G", ArgumentKind::TooLong},  // length before wildcards
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOfArgument(c.argument), c.kind) << '"' << c.argument << '"';
  }
}

// The second field is zero when no wildcard is left, otherwise the asterisk's position counted
// from one: "*.ZIP" gives 1, "AB*.ZIP" gives 3. Two asterisks give no pattern even when one
// trails, as "A*B*" shows, and ".*" scans to "." although a lone "." is illegal as an argument.
TEST(SearchArgument, OneTrailingAsteriskIsDroppedAndOneElsewhereIsTheWildcard) {
  struct Case {
    std::string argument;
    std::optional<SearchPattern> pattern;
  };
  const Case cases[] = {
      {"ABC", SearchPattern{"ABC", 0}},
      {"ABC*", SearchPattern{"ABC", 0}},
      {"*", SearchPattern{"", 0}},
      {".*", SearchPattern{".", 0}},
      {"*.ZIP", SearchPattern{"*.ZIP", 1}},
      {"AB*.ZIP", SearchPattern{"AB*.ZIP", 3}},
      {"ABCDEFGHIJK*", SearchPattern{"ABCDEFGHIJK", 0}},
      {"A*B*", std::nullopt},
      {"**", std::nullopt},
      {"*A*", std::nullopt},
      {"*A*B", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScanWildcards(c.argument), c.pattern) << '"' << c.argument << '"';
  }
}

}  // namespace
}  // namespace fl
