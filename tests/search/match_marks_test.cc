// The marking pass over a small list that holds, for each criterion, names
// just inside and just outside it: one table of arguments and match lengths
// against the names found, exact matches in brackets; and a long list whose
// records found are handed out a page at a time.
#include "search/match_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/plain_lines.h"

namespace fl {
namespace {

const std::vector<std::string> kNames = {
    "A",       "AB",   "AB.ZIP", "ABC",     "ABC.ARC", "ABCDEF", "ABCDEFGH.ZIP",
    "ABX.ZIP", "AQUA", "B.ZIP",  "BAB.ZIP", "ZIP",
};

// Every record the marks hand out, in the order handed out.
std::vector<Match> AllMatches(const NameList& names, const SearchPattern& pattern,
                              float matchLength) {
  MatchMarks marks(names, pattern, matchLength);
  std::vector<Match> matches;
  for (std::size_t i = 0; i < marks.count(); ++i) matches.push_back(marks.next());
  return matches;
}

// How a list holds its names: copies of them, or the plain lines of the text
// it was read from, the first name at the text's very start or after a head.
enum class Held { AsCopies, AsLinesFromTheStart, AsLinesAfterAHead };

NameList ListOf(const std::vector<std::string>& names, Held held) {
  if (held == Held::AsCopies) return NameList(names);
  const std::string head = held == Held::AsLinesAfterAHead ? "Fetchledger v2.4\r\n" : "";
  std::string text = head;
  for (const std::string& name : names) text += name + "\r\n";
  NameList list;
  list.holdText(text);
  TakePlainLines(list, head.size(), names.size());
  return list;
}

// The names a search finds, in the order found; an exact match as "[NAME]".
std::vector<std::string> Found(const std::string& argument, float matchLength,
                               Held held = Held::AsCopies) {
  std::optional<SearchPattern> pattern = ScanWildcards(argument);
  if (!pattern) return {"two wildcards"};
  const NameList list = ListOf(kNames, held);
  if (list.size() != kNames.size()) return {"not every name held"};
  std::vector<std::string> names;
  for (const Match& match : AllMatches(list, *pattern, matchLength)) {
    const std::string& name = kNames[match.index];
    names.push_back(match.exact ? "[" + name + "]" : name);
  }
  return names;
}

using Names = std::vector<std::string>;

TEST(MatchMarks, FindsWholeNamesLeadingCharactersAndPatterns) {
  struct Case {
    std::string argument;
    float matchLength;
    Names names;
  };
  const Case cases[] = {
      {"ABCDEF", 3, {"ABC", "ABC.ARC", "[ABCDEF]", "ABCDEFGH.ZIP"}},
      {"ABCDEF", 8, {"[ABCDEF]", "ABCDEFGH.ZIP"}},
      {"ABC",
       1,
       {"A", "AB", "AB.ZIP", "[ABC]", "ABC.ARC", "ABCDEF", "ABCDEFGH.ZIP", "ABX.ZIP", "AQUA"}},
      {"ABC", 12, {"[ABC]", "ABC.ARC", "ABCDEF", "ABCDEFGH.ZIP"}},
      {"ABC*", 12, {"[ABC]", "ABC.ARC", "ABCDEF", "ABCDEFGH.ZIP"}},
      // A name shorter than the characters compared differs from them.
      {"ABCD", 4, {"ABCDEF", "ABCDEFGH.ZIP"}},
      {"ABCDEFGH.ZIP", 12, {"[ABCDEFGH.ZIP]"}},
      {"NOTHING", 8, {}},
      {".ZIP", 8, {}},
      // "*" alone: the empty argument, which every name begins with.
      {"*", 8, kNames},
      {"*.ZIP", 8, {"AB.ZIP", "ABCDEFGH.ZIP", "ABX.ZIP", "B.ZIP", "BAB.ZIP"}},
      {"AB*.ZIP", 8, {"AB.ZIP", "ABCDEFGH.ZIP", "ABX.ZIP"}},
      // The characters before and after the asterisk may not overlap: "A"
      // begins and ends with "A" but is shorter than the two.
      {"A*A", 1, {"AQUA"}},
      {"*ZIP", 1, {"AB.ZIP", "ABCDEFGH.ZIP", "ABX.ZIP", "B.ZIP", "BAB.ZIP", "ZIP"}},
      // Parts after the wildcard as long as a name, longer, and of one
      // character, which names shorter than eight characters end in too.
      {"*AB", 1, {"AB"}},
      {"*ZIPZIP", 1, {}},
      {"*B", 1, {"AB"}},
      {"*A", 1, {"A", "AQUA"}},
      {"*GH.ZIP", 1, {"ABCDEFGH.ZIP"}},
      // A fractional match length counts its characters rounded, halves to even.
      {"ABCDEF", 2.5f, {"AB", "AB.ZIP", "ABC", "ABC.ARC", "[ABCDEF]", "ABCDEFGH.ZIP", "ABX.ZIP"}},
      {"ABCDEF", 3.5f, {"[ABCDEF]", "ABCDEFGH.ZIP"}},
  };
  for (Held held : {Held::AsCopies, Held::AsLinesFromTheStart, Held::AsLinesAfterAHead}) {
    for (const Case& c : cases) {
      EXPECT_EQ(Found(c.argument, c.matchLength, held), c.names)
          << c.argument << " with match length " << c.matchLength << ", held "
          << static_cast<int>(held);
    }
  }
}

TEST(MatchMarks, EveryNameEqualToTheArgumentIsExact) {
  const NameList twice = {"ABC", "ABC", "ABCD"};
  EXPECT_EQ(AllMatches(twice, SearchPattern{"ABC", 0}, 3),
            (std::vector<Match>{{0, true}, {1, true}, {2, false}}));
  // A wildcard match is never shown as exact, even for the whole name.
  EXPECT_EQ(AllMatches(twice, SearchPattern{"A*C", 2}, 3),
            (std::vector<Match>{{0, false}, {1, false}}));
}

TEST(MatchMarks, HandsOutPageAfterPageWhatOnePassFinds) {
  // 1,000 names, some of them found, the exact ones among them on either side
  // of the ends of the pages of 80: the first half as the plain lines of a
  // list file, the rest added since.
  std::vector<std::string> names;
  std::vector<Match> expected;
  for (std::size_t i = 0; i < 1000; ++i) {
    const bool found = i % 3 == 0 || (i >= 230 && i < 250);
    const bool exact = found && (i % 80 == 0 || i % 80 == 79 || i % 7 == 0);
    names.push_back(exact ? "ABCD" : found ? "ABCE" + std::to_string(i) : "B" + std::to_string(i));
    if (found) expected.push_back({i, exact});
  }
  NameList list;
  std::string text;
  for (std::size_t i = 0; i < 500; ++i) text += names[i] + "\r\n";
  list.holdText(text);
  ASSERT_EQ(TakePlainLines(list, 0, 500), text.size());
  for (std::size_t i = 500; i < 1000; ++i) list.pushBack(names[i]);

  MatchMarks marks(list, SearchPattern{"ABCD", 0}, 3);
  ASSERT_EQ(marks.count(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(marks.next(), expected[i]) << i;
}

TEST(MatchMarks, ComparisonLengthIsTheShorterOfTheTwoRoundedHalvesToEven) {
  struct Case {
    float matchLength;
    std::size_t argumentLength;
    std::size_t compared;
  };
  const Case cases[] = {{8, 3, 3},    {3, 6, 3},    {12, 12, 12}, {1, 5, 1},   {8, 0, 0},
                        {2.5f, 6, 2}, {3.5f, 6, 4}, {2.4f, 6, 2}, {2.6f, 6, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(ComparisonLength(c.matchLength, c.argumentLength), c.compared)
        << c.matchLength << " and " << c.argumentLength;
  }
}

}  // namespace
}  // namespace fl
