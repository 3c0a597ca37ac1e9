// The merge's ordering, without a screen. Strategy: small tables for the rules
// (keys, orders, pass counts), then random lists checked against a slot-by-slot
// run of placement and swap passes written out here as the rules read.
#include "store/neighbour_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace fl {
namespace {

// ---- The rules run literally: slots, rotations, passes of swaps. ----------

std::string LiteralExtension(const std::string& name) {
  std::size_t dot = name.find('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string LiteralKey(const std::string& name, SortOrder order) {
  if (order == SortOrder::ByExtension) return LiteralExtension(name);
  return name.size() < 2 ? name : name.substr(0, 2);
}

bool LiteralGreater(const std::string& a, const std::string& b, SortOrder order) {
  if (order == SortOrder::Alphabetical) return a > b;
  std::string extensionA = LiteralExtension(a), extensionB = LiteralExtension(b);
  return extensionA > extensionB || (extensionA == extensionB && a > b);
}

struct LiteralRun {
  std::vector<std::string> placed;  // the slots after placement
  std::vector<std::string> ordered;
  long passes = 0;
};

LiteralRun RunLiterally(std::vector<std::string> slots, std::size_t newCount, SortOrder order) {
  const std::size_t total = slots.size(), recorded = total - newCount;
  for (std::size_t s = recorded; s < total; ++s) {
    for (std::size_t i = 0; i < recorded; ++i) {
      if (LiteralKey(slots[i], order) >= LiteralKey(slots[s], order)) {
        std::string moving = slots[s];
        for (std::size_t t = s; t > i; --t) slots[t] = slots[t - 1];
        slots[i] = moving;
        break;
      }
    }
  }
  LiteralRun run;
  run.placed = slots;
  bool swapped = true;
  while (swapped) {
    ++run.passes;
    swapped = false;
    for (std::size_t i = 0; i + 1 < total; ++i) {
      if (LiteralGreater(slots[i], slots[i + 1], order)) {
        std::swap(slots[i], slots[i + 1]);
        swapped = true;
      }
    }
  }
  run.ordered = slots;
  return run;
}

std::vector<std::string> NamesAt(const std::vector<std::string>& names,
                                 const std::vector<std::size_t>& indices) {
  std::vector<std::string> out;
  for (std::size_t index : indices) out.push_back(names[index]);
  return out;
}

// The names as the functions for any list take them.
std::vector<std::string_view> Views(const std::vector<std::string>& names) {
  return std::vector<std::string_view>(names.begin(), names.end());
}

std::vector<std::string> Strings(const NameList& names) {
  return std::vector<std::string>(names.begin(), names.end());
}

std::vector<std::size_t> Identity(std::size_t count) {
  std::vector<std::size_t> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = i;
  return out;
}

// ---- Keys and orders. -----------------------------------------------------

TEST(NeighbourSortKeys, PlacementKeyAndExtension) {
  struct Case {
    std::string name;
    SortOrder order;
    std::string key;
  } cases[] = {
      {"A", SortOrder::Alphabetical, "A"},
      {"AB", SortOrder::Alphabetical, "AB"},
      {"ABC.ZIP", SortOrder::Alphabetical, "AB"},
      {"GAME.ZIP", SortOrder::ByExtension, "ZIP"},
      {"README", SortOrder::ByExtension, ""},
      {"README.", SortOrder::ByExtension, ""},
      {"A.TAR.GZ", SortOrder::ByExtension, "TAR.GZ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlacementKey(c.name, c.order), c.key) << c.name;
  }
}

TEST(NeighbourSortKeys, SortsBefore) {
  struct Case {
    std::string a, b;
    SortOrder order;
    bool before;
  } cases[] = {
      {"ABC", "ABCD", SortOrder::Alphabetical, true},  // a beginning sorts first
      {"ABCD", "ABC", SortOrder::Alphabetical, false},
      {"A.ZIP", "A1", SortOrder::Alphabetical, true},  // by character code: '.' before '1'
      {"Z", "\xC9", SortOrder::Alphabetical, true},    // codes above 127 after the letters
      {"SAME", "SAME", SortOrder::Alphabetical, false},
      {"README", "A.ARC", SortOrder::ByExtension, true},    // no extension first
      {"README.", "A.ARC", SortOrder::ByExtension, true},   // ending in "." counts as none
      {"README", "README.", SortOrder::ByExtension, true},  // then by whole name
      {"Z.ARC", "A.ZIP", SortOrder::ByExtension, true},     // ARC before ZIP, whatever comes first
      {"A.ZIP", "B.ZIP", SortOrder::ByExtension, true},
      {"B.ZIP", "A.ZIP", SortOrder::ByExtension, false},
      {"A.ZIP", "A.ZIP", SortOrder::ByExtension, false},
      {"X.B.C", "Y.BA", SortOrder::ByExtension, true},  // the text after the first "."
      {"GAME", "GAME.ZIP", SortOrder::ByExtension, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortsBefore(c.a, c.b, c.order), c.before) << c.a << " / " << c.b;
  }
}

// ---- Counting passes. -----------------------------------------------------

TEST(NeighbourSortPasses, CountsOneMoreThanTheLongestWayBack) {
  struct Case {
    std::vector<std::string> names;
    long passes;
  } cases[] = {
      {{}, 1},
      {{"A"}, 1},
      {{"A", "B", "C", "D"}, 1},
      {{"B", "A"}, 2},
      {{"A", "A"}, 1},       // equal names are never swapped
      {{"B", "A", "A"}, 2},  // each A has one greater name before it
      {{"B", "C", "D", "A"}, 4},
      {{"D", "A", "B", "C"}, 2},
      {{"E", "D", "C", "B", "A"}, 5},
      {{"B", "B", "A"}, 3},  // equal greater names each count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        CountOrderingPasses(Views(c.names), Identity(c.names.size()), SortOrder::Alphabetical),
        c.passes)
        << ::testing::PrintToString(c.names);
    EXPECT_EQ(RunLiterally(c.names, 0, SortOrder::Alphabetical).passes, c.passes);
  }
}

TEST(NeighbourSortPasses, ByExtensionComparesExtensionFirst) {
  std::vector<std::string> names = {"A.ZIP", "B.ARC", "C"};
  // C (no extension) has two greater before it, B.ARC one.
  EXPECT_EQ(CountOrderingPasses(Views(names), Identity(3), SortOrder::ByExtension), 3);
  EXPECT_EQ(CountOrderingPasses(Views(names), Identity(3), SortOrder::Alphabetical), 1);
}

// ---- Placement. -----------------------------------------------------------

TEST(NeighbourSortPlacement, Table) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::size_t newCount;
    SortOrder order;
    std::vector<std::string> placed;
    long passes;
  } cases[] = {
      {"a name that belongs at the end stays there",
       {"AA", "AB", "AC", "AD"},
       1,
       SortOrder::Alphabetical,
       {"AA", "AB", "AC", "AD"},
       1},
      {"placed before the first slot whose two characters are not smaller",
       {"AA", "AB", "AC", "ACZ"},
       1,
       SortOrder::Alphabetical,
       {"AA", "AB", "ACZ", "AC"},
       2},
      {"names pushed past the examined slots are not examined again",
       {"CA", "DA", "BA", "AA", "DA0"},
       3,
       SortOrder::Alphabetical,
       {"AA", "BA", "CA", "DA", "DA0"},
       1},
      {"an earlier placed name in the examined slots is examined",
       {"BB", "CC", "BD", "BC"},
       2,
       SortOrder::Alphabetical,
       {"BB", "BC", "BD", "CC"},
       1},
      {"no recorded names: the new ones stay as they came",
       {"B", "A"},
       2,
       SortOrder::Alphabetical,
       {"B", "A"},
       2},
      {"by extension: in front of the first not smaller extension, whole names not compared",
       {"A", "B.ARC", "C.ZIP", "Z.ARC"},
       1,
       SortOrder::ByExtension,
       {"A", "Z.ARC", "B.ARC", "C.ZIP"},
       2},
      {"a recorded list out of key order is examined slot by slot",
       {"C.ZIP", "A.ARC", "B.EXE"},
       1,
       SortOrder::ByExtension,
       {"B.EXE", "C.ZIP", "A.ARC"},
       3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesAt(c.names, PlaceNewNames(Views(c.names), c.newCount, c.order)), c.placed)
        << c.what;
    EXPECT_EQ(RunLiterally(c.names, c.newCount, c.order).placed, c.placed) << c.what;
    NeighbourSort sorted = SortByNeighbourPasses(Views(c.names), c.newCount, c.order);
    EXPECT_EQ(sorted.passes, c.passes) << c.what;
    EXPECT_EQ(NamesAt(c.names, sorted.order), RunLiterally(c.names, c.newCount, c.order).ordered)
        << c.what;
  }
}

// ---- Random lists against the literal run. --------------------------------

enum class RecordedShape { Sorted, KeyOrderOnly, Shuffled };

std::string RandomName(std::mt19937& random) {
  static const std::string letters = "AB.C";
  std::uniform_int_distribution<int> length(1, 5), letter(0, 3);
  std::string name;
  for (int n = length(random); n > 0; --n) name += letters[letter(random)];
  return name;
}

// The merge's own path for recorded names in order: the order check, the
// look-up of a new name among the recorded ones, and the count and ordering
// done in place, each against the literal run or a plain search.
void CheckOrderedRecordsPath(const std::vector<std::string>& names, std::size_t added,
                             SortOrder order, const LiteralRun& expected) {
  const std::size_t recorded = names.size() - added;
  std::string at = ::testing::PrintToString(names) + " new " + std::to_string(added);
  bool inOrder = true, withoutRepeats = true;
  for (std::size_t i = 1; i < recorded; ++i) {
    if (LiteralGreater(names[i - 1], names[i], order)) inOrder = false;
    if (names[i - 1] == names[i]) withoutRepeats = false;
  }
  const NameList recordedList(
      std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(recorded)));
  RecordedOrder examined = ExamineRecorded(recordedList, order);
  ASSERT_EQ(examined.inOrder, inOrder) << at;
  if (!inOrder) return;
  ASSERT_EQ(examined.withoutRepeats, withoutRepeats) << at;

  for (std::size_t i = recorded; i < names.size(); ++i) {
    bool present = std::find(names.begin(), names.begin() + static_cast<long>(recorded),
                             names[i]) != names.begin() + static_cast<long>(recorded);
    ASSERT_EQ(IsRecorded(recordedList, names[i], order), present) << at << " " << names[i];
  }
  const std::vector<std::string_view> all = Views(names);
  const std::vector<std::string_view> newNames(all.begin() + static_cast<long>(recorded),
                                               all.end());
  ASSERT_EQ(CountPassesOverOrderedRecords(recordedList, newNames, order), expected.passes) << at;
  NameList inPlace(names);
  const std::vector<NameList::Place> places = inPlace.takeBack(added);
  ASSERT_EQ(OrderAfterOrderedRecords(inPlace, places, order).passes, expected.passes) << at;
  ASSERT_EQ(Strings(inPlace), expected.ordered) << at;
}

void CheckRandomLists(SortOrder order, RecordedShape shape, unsigned seed) {
  std::mt19937 random(seed);
  for (int round = 0; round < 400; ++round) {
    std::uniform_int_distribution<int> recordedCount(0, 14), newCount(0, 8);
    std::vector<std::string> names;
    for (int n = recordedCount(random); n > 0; --n) names.push_back(RandomName(random));
    if (shape == RecordedShape::Sorted) {
      std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return LiteralGreater(b, a, order);
      });
    } else if (shape == RecordedShape::KeyOrderOnly) {
      std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return LiteralKey(a, order) < LiteralKey(b, order);
      });
    }
    std::size_t added = static_cast<std::size_t>(newCount(random));
    for (std::size_t n = 0; n < added; ++n) names.push_back(RandomName(random));

    LiteralRun expected = RunLiterally(names, added, order);
    std::string at = ::testing::PrintToString(names) + " new " + std::to_string(added);
    ASSERT_EQ(NamesAt(names, PlaceNewNames(Views(names), added, order)), expected.placed) << at;
    NeighbourSort sorted = SortByNeighbourPasses(Views(names), added, order);
    ASSERT_EQ(sorted.passes, expected.passes) << at;
    ASSERT_EQ(NamesAt(names, sorted.order), expected.ordered) << at;
    // The general count over the placed list, whatever shape the list has.
    ASSERT_EQ(CountOrderingPasses(Views(names), PlaceNewNames(Views(names), added, order), order),
              expected.passes)
        << at;
    CheckOrderedRecordsPath(names, added, order, expected);
  }
}

TEST(NeighbourSortRandom, AlphabeticalMatchesTheSlotBySlotRun) {
  CheckRandomLists(SortOrder::Alphabetical, RecordedShape::Sorted, 1);
  CheckRandomLists(SortOrder::Alphabetical, RecordedShape::KeyOrderOnly, 2);
  CheckRandomLists(SortOrder::Alphabetical, RecordedShape::Shuffled, 3);
}

TEST(NeighbourSortRandom, ByExtensionMatchesTheSlotBySlotRun) {
  CheckRandomLists(SortOrder::ByExtension, RecordedShape::Sorted, 4);
  CheckRandomLists(SortOrder::ByExtension, RecordedShape::KeyOrderOnly, 5);
  CheckRandomLists(SortOrder::ByExtension, RecordedShape::Shuffled, 6);
}

// Longer lists in order with many repeated names, as a catalogue is between
// the chunks of an update run (duplicates are removed only at the last one).
TEST(NeighbourSortRandom, LongerOrderedListsMatchTheSlotBySlotRun) {
  std::mt19937 random(7);
  for (SortOrder order : {SortOrder::Alphabetical, SortOrder::ByExtension}) {
    for (int round = 0; round < 150; ++round) {
      std::uniform_int_distribution<int> recordedCount(0, 200), newCount(0, 30);
      std::vector<std::string> names;
      for (int n = recordedCount(random); n > 0; --n) names.push_back(RandomName(random));
      std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return LiteralGreater(b, a, order);
      });
      std::size_t added = static_cast<std::size_t>(newCount(random));
      for (std::size_t n = 0; n < added; ++n) {
        // Half of them copies of recorded names.
        bool copy = !names.empty() && random() % 2 == 0;
        names.push_back(copy ? names[random() % (names.size() - n)] : RandomName(random));
      }
      LiteralRun expected = RunLiterally(names, added, order);
      ASSERT_EQ(SortByNeighbourPasses(Views(names), added, order).passes, expected.passes);
      CheckOrderedRecordsPath(names, added, order, expected);
    }
  }
}

// A large list in order, as every list is after its first merge: the passes
// are counted without running them (a reversed tail of new names needs as many
// passes as it is long).
TEST(NeighbourSortLarge, ReversedNewNamesAtTheEndOfALongList) {
  std::vector<std::string> names;
  for (int i = 0; i < 100000; ++i) {
    names.push_back(std::string("N").append(std::to_string(1000000 + i)));
  }
  for (int i = 0; i < 150; ++i) names.push_back(std::string("Z").append(std::to_string(2000 - i)));
  NeighbourSort sorted = SortByNeighbourPasses(Views(names), 150, SortOrder::Alphabetical);
  // Z names find no slot and stay in reverse: the smallest has 149 greater before it.
  EXPECT_EQ(sorted.passes, 150);
  EXPECT_EQ(names[sorted.order.back()], "Z2000");
  EXPECT_EQ(names[sorted.order[100000]], "Z1851");

  NameList inPlace(names);
  const std::vector<NameList::Place> places = inPlace.takeBack(150);
  EXPECT_EQ(OrderAfterOrderedRecords(inPlace, places, SortOrder::Alphabetical).passes, 150);
  EXPECT_EQ(Strings(inPlace), NamesAt(names, sorted.order));
}

}  // namespace
}  // namespace fl
