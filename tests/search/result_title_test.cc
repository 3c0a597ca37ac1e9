// The result title in its three forms, from the argument as typed and the
// match length.
#include "search/result_title.h"

#include <gtest/gtest.h>

#include <string>

namespace fl {
namespace {

TEST(ResultTitle, NamesTheWholeArgumentItsFirstCharacterOrItsFirstCharacters) {
  struct Case {
    std::string argument;
    float matchLength;
    std::string title;
  };
  const std::string lead = "Fetchledger Filename Search to match ";
  const Case cases[] = {
      {"ABCDEF", 3, lead + "1st 3 characters of ABCDEF"},
      {"ABCD", 3, lead + "1st 3 characters of ABCD"},
      {"ABC", 3, lead + "ABC"},  // no more characters than the match length
      {"ABC", 12, lead + "ABC"},
      {"ABC", 1, lead + "A"},
      {"ABC*", 1, lead + "A"},  // as ABC: the trailing asterisk is gone
      {"A", 1, lead + "A"},
      {"*", 8, lead},  // the empty argument
      {".ZIP", 1, lead + ".ZIP"},
      {".ZIP", 2, lead + ".ZIP"},
      {"*.ZIP", 1, lead + "*.ZIP"},
      {"AB*.ZIP", 3, lead + "AB*.ZIP"},
      {"ABCDEFGH.ZIP", 11, lead + "1st 11 characters of ABCDEFGH.ZIP"},
      {"ABCDEF", 2.5f, lead + "1st 2.5 characters of ABCDEF"},
      {"AB", 2.5f, lead + "AB"},
  };
  for (const Case& c : cases) {
    std::optional<SearchPattern> pattern = ScanWildcards(c.argument);
    ASSERT_TRUE(pattern) << c.argument;
    EXPECT_EQ(ResultTitle(*pattern, c.matchLength), c.title)
        << c.argument << " with match length " << c.matchLength;
  }
}

}  // namespace
}  // namespace fl
