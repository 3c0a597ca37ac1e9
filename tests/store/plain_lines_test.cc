// The plain lines of a list file, found 64 bytes at a time. Strategy: texts of
// many short lines, so that lines and their line ends fall on every place of a
// block and across blocks, with one line that is not plain put at each place
// in turn; the names taken must be the lines before it, reachable one by one.
#include "store/plain_lines.h"

#include "store/neighbour_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace fl {
namespace {

struct Lines {
  std::string text;
  std::vector<std::string> names;
};

Lines RandomLines(std::mt19937& random, int count) {
  static const std::string kBytes = "AB.Z9-_ ";
  Lines lines;
  lines.text = "HEAD\r\n";
  for (int n = 0; n < count; ++n) {
    std::string name;
    for (int i = static_cast<int>(random() % 14); i > 0; --i) name += kBytes[random() % 7];
    if (name.size() > 2) name[1] = ' ';  // a blank inside a name is plain
    lines.names.push_back(name);
    lines.text += name + "\r\n";
  }
  return lines;
}

void ExpectTaken(const NameList& names, const std::vector<std::string>& expected,
                 const std::string& at) {
  ASSERT_EQ(names.size(), expected.size()) << at;
  for (std::size_t i = expected.size(); i-- > 0;)
    ASSERT_EQ(names[i], expected[i]) << at << " " << i;
  std::size_t bytes = 0;
  for (const std::string& name : expected) bytes += name.size();
  EXPECT_EQ(names.nameBytes(), bytes) << at;
  EXPECT_TRUE(names.allPlain()) << at;
}

TEST(PlainLines, EveryLineOfAPlainTextIsTaken) {
  std::mt19937 random(3);
  const Lines lines = RandomLines(random, 3000);
  NameList names;
  names.holdText(lines.text);
  EXPECT_EQ(TakePlainLines(names, 6, 5000, SortOrder::Alphabetical), lines.text.size());
  ExpectTaken(names, lines.names, "all");

  NameList fewer;
  fewer.holdText(lines.text);
  const std::size_t next = TakePlainLines(fewer, 6, 1234, SortOrder::Alphabetical);
  ExpectTaken(fewer, std::vector<std::string>(lines.names.begin(), lines.names.begin() + 1234),
              "1234");
  EXPECT_EQ(lines.text.substr(next, lines.names[1234].size()), lines.names[1234]);
}

// Whatever is not plain stops the taking at its line or before: never a name
// read otherwise than the rules read it.
TEST(PlainLines, TakingStopsAtTheFirstLineThatIsNotPlain) {
  const std::string spoilers[] = {",", "\"", "\x1a", std::string(1, '\0'), "\n", "\r", " "};
  std::mt19937 random(4);
  for (int round = 0; round < 300; ++round) {
    Lines lines = RandomLines(random, 100);
    const std::size_t bad = random() % lines.names.size();
    const std::string& spoiler = spoilers[random() % 7];
    // At the front, inside or at the end of the line.
    std::string& name = lines.names[bad];
    // A quote only in front (inside a name it is plain), a blank at an edge.
    std::size_t place = random() % (name.size() + 1);
    if (spoiler == "\"") place = 0;
    if (spoiler == " ") place = random() % 2 ? 0 : name.size();
    name.insert(place, spoiler);
    std::string text = "HEAD\r\n";
    for (const std::string& line : lines.names) text += line + "\r\n";
    NameList names;
    names.holdText(text);
    const std::size_t next = TakePlainLines(names, 6, 1000, SortOrder::Alphabetical);
    ASSERT_LE(names.size(), bad) << round;
    const std::vector<std::string> taken(lines.names.begin(),
                                         lines.names.begin() + static_cast<long>(names.size()));
    ExpectTaken(names, taken, "round " + std::to_string(round));
    // It goes on from the start of the first line not taken.
    std::size_t start = 6;
    for (std::size_t i = 0; i < names.size(); ++i) start += lines.names[i].size() + 2;
    EXPECT_EQ(next, start) << round;
  }
}

// The order is found while the lines are taken: it must be what comparing
// every name with the one before it finds, for names of every length, with and
// without a "." (also a last one), sorted, nearly sorted, repeated or not.
TEST(PlainLines, TheOrderFoundOnTheWayIsTheOrderOfTheNames) {
  std::mt19937 random(5);
  auto randomName = [&random] {
    static const std::string kBytes = "AB.Z9";
    std::string name;
    for (int i = static_cast<int>(random() % 20); i > 0; --i) name += kBytes[random() % 5];
    return name;
  };
  for (int round = 0; round < 400; ++round) {
    for (SortOrder order : {SortOrder::Alphabetical, SortOrder::ByExtension}) {
      std::vector<std::string> names(random() % 40);
      for (std::string& name : names) name = randomName();
      auto before = [order](const std::string& a, const std::string& b) {
        return SortsBefore(a, b, order);
      };
      const int shape = static_cast<int>(random() % 4);
      if (shape > 0) std::sort(names.begin(), names.end(), before);
      if (shape == 2) names.erase(std::unique(names.begin(), names.end()), names.end());
      if (shape == 3 && names.size() > 1) std::swap(names[random() % names.size()], names.back());
      RecordedOrder expected;
      for (std::size_t i = 1; i < names.size(); ++i) {
        if (before(names[i], names[i - 1])) expected = RecordedOrder{false, false};
        if (expected.inOrder && names[i] == names[i - 1]) expected.withoutRepeats = false;
      }
      std::string text = "HEAD\r\n";
      for (const std::string& name : names) text += name + "\r\n";
      NameList list;
      list.holdText(text);
      TakePlainLines(list, 6, names.size(), order);
      ASSERT_EQ(list.size(), names.size());
      ASSERT_TRUE(list.knownOrder().has_value());
      const RecordedOrder found = list.knownOrder()->found;
      EXPECT_EQ(found.inOrder, expected.inOrder) << ::testing::PrintToString(names);
      if (expected.inOrder) {
        EXPECT_EQ(found.withoutRepeats, expected.withoutRepeats) << ::testing::PrintToString(names);
      }
      // It stays with the names it covers while they stay as they are.
      list.pushBack("Z");
      ASSERT_TRUE(list.knownOrder().has_value());
      EXPECT_EQ(list.knownOrder()->count, names.size());
      const NameList::Place pushed = list.takeBack(1).front();
      list.insert(list.size(), pushed);
      ASSERT_TRUE(list.knownOrder().has_value());
      list.insert(0, list.takeBack(1).front());  // before the names it covers
      EXPECT_EQ(list.knownOrder().has_value(), names.empty());
    }
  }
}

TEST(PlainLines, ALastLineWithoutItsLineEndIsLeftToTheRules) {
  NameList names;
  names.holdText("HEAD\r\nA.ZIP\r\nB.ZIP");
  EXPECT_EQ(TakePlainLines(names, 6, 5, SortOrder::Alphabetical), 13u);
  ExpectTaken(names, {"A.ZIP"}, "no line end");
}

}  // namespace
}  // namespace fl
