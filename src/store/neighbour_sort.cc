// Placement and pass counting for the merge. The passes of neighbour swaps are
// a stable sort, so their result is a sort and their number follows from how
// far each name stands behind greater ones: counted with a Fenwick tree for any
// list, and from the new names alone when the recorded ones are in order.
#include "store/neighbour_sort.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>

namespace fl {
namespace {

// A name in the examined slots of the placement. Slots are ordered by key;
// among equal keys a later placed name stands before an earlier one, and both
// before the recorded names, which keep their own order.
struct WindowEntry {
  std::string_view key;
  long sequence;  // recorded names: their slot (0 up); the j-th new name: -(j + 1)
  std::size_t index;
};

bool ComesBefore(const WindowEntry& a, const WindowEntry& b) {
  if (a.key != b.key) return a.key < b.key;
  return a.sequence < b.sequence;
}

struct EntryBefore {
  bool operator()(const WindowEntry& a, const WindowEntry& b) const { return ComesBefore(a, b); }
};

bool KeysAscending(const std::vector<std::string>& names, std::size_t recorded, SortOrder order) {
  for (std::size_t i = 1; i < recorded; ++i) {
    if (PlacementKey(names[i], order) < PlacementKey(names[i - 1], order)) return false;
  }
  return true;
}

// Slot by slot, as the placement was first described: for lists whose recorded
// part is not ordered by its keys (a list converted from an old file, or edited
// by hand). Costs O(new names x list size).
std::vector<std::size_t> PlaceSlotBySlot(const std::vector<std::string>& names,
                                         std::size_t newCount, SortOrder order) {
  const std::size_t total = names.size();
  const std::size_t recorded = total - newCount;
  std::vector<std::size_t> slots(total);
  std::iota(slots.begin(), slots.end(), std::size_t{0});
  for (std::size_t s = recorded; s < total; ++s) {
    std::string_view key = PlacementKey(names[slots[s]], order);
    for (std::size_t i = 0; i < recorded; ++i) {
      if (!(PlacementKey(names[slots[i]], order) < key)) {
        std::rotate(slots.begin() + i, slots.begin() + s, slots.begin() + s + 1);
        break;
      }
    }
  }
  return slots;
}

// When the recorded slots are ordered by key they stay so: a name placed in
// front of the first slot whose key is not smaller keeps the order, and the
// examined range loses its last slot. So the range is the ordered recorded
// names still in it, merged with the placed new names kept in a small ordered
// set; what leaves the range is always its last slot.
struct OrderedPlacement {
  std::set<WindowEntry, EntryBefore> placed;  // new names still in the examined range
  std::size_t recordedLeft = 0;               // recorded slots 0 .. recordedLeft-1 still in it
  std::vector<WindowEntry> leftRange;         // what left the range, in the order it left
  std::vector<std::size_t> noSlot;            // new names that found no slot, as they came
};

OrderedPlacement PlaceOverOrderedRecords(const std::vector<std::string>& names,
                                         std::size_t newCount, SortOrder order) {
  const std::size_t recorded = names.size() - newCount;
  auto recordedEntry = [&](std::size_t i) {
    return WindowEntry{PlacementKey(names[i], order), static_cast<long>(i), i};
  };
  OrderedPlacement walk;
  walk.recordedLeft = recorded;
  for (std::size_t j = 0; j < newCount; ++j) {
    WindowEntry name{PlacementKey(names[recorded + j], order), -static_cast<long>(j) - 1,
                     recorded + j};
    if (walk.recordedLeft == 0 && walk.placed.empty()) {
      walk.noSlot.push_back(name.index);
      continue;
    }
    // The last examined slot holds the greatest entry of the range.
    bool lastIsRecorded = walk.recordedLeft > 0 &&
                          (walk.placed.empty() || !ComesBefore(recordedEntry(walk.recordedLeft - 1),
                                                               *walk.placed.rbegin()));
    WindowEntry last =
        lastIsRecorded ? recordedEntry(walk.recordedLeft - 1) : *walk.placed.rbegin();
    if (last.key < name.key) {
      walk.noSlot.push_back(name.index);
      continue;
    }
    // The name goes in front of a slot of the range, so it is not the last one.
    walk.placed.insert(name);
    if (lastIsRecorded) {
      --walk.recordedLeft;
    } else {
      walk.placed.erase(std::prev(walk.placed.end()));
    }
    walk.leftRange.push_back(last);
  }
  return walk;
}

// The slots after the placement: the examined range, then what left it (the
// last to leave first), then the names that found no slot.
std::vector<std::size_t> PlaceIntoOrderedSlots(const std::vector<std::string>& names,
                                               std::size_t newCount, SortOrder order) {
  OrderedPlacement walk = PlaceOverOrderedRecords(names, newCount, order);
  std::vector<std::size_t> slots;
  slots.reserve(names.size());
  std::size_t i = 0;
  for (const WindowEntry& entry : walk.placed) {
    while (
        i < walk.recordedLeft &&
        ComesBefore(WindowEntry{PlacementKey(names[i], order), static_cast<long>(i), i}, entry)) {
      slots.push_back(i++);
    }
    slots.push_back(entry.index);
  }
  while (i < walk.recordedLeft) slots.push_back(i++);
  for (auto entry = walk.leftRange.rbegin(); entry != walk.leftRange.rend(); ++entry) {
    slots.push_back(entry->index);
  }
  slots.insert(slots.end(), walk.noSlot.begin(), walk.noSlot.end());
  return slots;
}

// The sorted list as indices into names. When the recorded names are already
// in order only the new ones are sorted and the two are merged.
std::vector<std::size_t> SortedIndices(const std::vector<std::string>& names, std::size_t newCount,
                                       SortOrder order, bool recordedInOrder) {
  const std::size_t total = names.size();
  const std::size_t recorded = total - newCount;
  auto before = [&](std::size_t a, std::size_t b) {
    return SortsBefore(names[a], names[b], order);
  };
  std::vector<std::size_t> all(total);
  std::iota(all.begin(), all.end(), std::size_t{0});
  if (!recordedInOrder) {
    std::stable_sort(all.begin(), all.end(), before);
    return all;
  }
  std::stable_sort(all.begin() + recorded, all.end(), before);
  std::vector<std::size_t> merged;
  merged.reserve(total);
  std::merge(all.begin(), all.begin() + recorded, all.begin() + recorded, all.end(),
             std::back_inserter(merged), before);
  return merged;
}

// Where a new name ends up after placement over recorded names in order.
struct PlacedNewName {
  std::size_t index;           // into names
  std::size_t recordedBefore;  // recorded names in front of it once every new name is placed
};

// The first of the recorded slots from .. to - 1 whose key is not smaller than
// key (to when there is none); the keys of the recorded names ascend.
std::size_t FirstKeyNotBelow(const std::vector<std::string>& names, std::string_view key,
                             std::size_t from, std::size_t to, SortOrder order) {
  while (from < to) {
    std::size_t middle = from + (to - from) / 2;
    if (PlacementKey(names[middle], order) < key) {
      from = middle + 1;
    } else {
      to = middle;
    }
  }
  return from;
}

// The placement of PlaceIntoOrderedSlots, followed for the new names only: in
// the placed list the recorded names keep their order (those pushed out of the
// examined range are its greatest), the new names that found a slot stand in
// entry order and those that found none follow everything, as they came. Gives
// the new names in the order they stand, each with the recorded names before it.
std::vector<PlacedNewName> PlaceAmongOrderedRecords(const std::vector<std::string>& names,
                                                    std::size_t newCount, SortOrder order) {
  const std::size_t recorded = names.size() - newCount;
  OrderedPlacement walk = PlaceOverOrderedRecords(names, newCount, order);
  std::vector<PlacedNewName> result;
  result.reserve(newCount);
  // A new name stands before the recorded names of its key or a greater one.
  for (const WindowEntry& entry : walk.placed) {
    result.push_back(
        {entry.index, FirstKeyNotBelow(names, entry.key, 0, walk.recordedLeft, order)});
  }
  for (auto entry = walk.leftRange.rbegin(); entry != walk.leftRange.rend(); ++entry) {
    if (entry->sequence >= 0) continue;  // a recorded name
    result.push_back(
        {entry->index, FirstKeyNotBelow(names, entry->key, walk.recordedLeft, recorded, order)});
  }
  for (std::size_t index : walk.noSlot) result.push_back({index, recorded});
  return result;
}

// How many of the first recorded names, which are in order, sort before name.
// Found by halving.
std::size_t CountRecordedBefore(const std::vector<std::string>& names, std::size_t recorded,
                                std::string_view name, SortOrder order) {
  auto begin = names.begin();
  auto found = std::partition_point(
      begin, begin + static_cast<std::ptrdiff_t>(recorded),
      [&](const std::string& other) { return SortsBefore(other, name, order); });
  return static_cast<std::size_t>(found - begin);
}

// A change of the count of new names standing before a recorded slot: from
// slot `at` on, `step` more (or fewer) of them are greater than the name there.
struct CoverEdge {
  std::size_t at;
  int step;
  bool operator<(const CoverEdge& other) const {
    return at != other.at ? at < other.at : step < other.step;  // ends before starts
  }
};

// rankOf[index] numbers the distinct names in sorted order from 0.
long PassesFromRanks(const std::vector<std::size_t>& sequence,
                     const std::vector<std::size_t>& rankOf, std::size_t rankCount) {
  std::vector<long> tree(rankCount + 1, 0);  // Fenwick tree: names seen, by rank
  long mostGreaterBefore = 0;
  for (std::size_t p = 0; p < sequence.size(); ++p) {
    const std::size_t rank = rankOf[sequence[p]] + 1;
    long notGreater = 0;
    for (std::size_t i = rank; i > 0; i -= i & (~i + 1)) notGreater += tree[i];
    mostGreaterBefore = std::max(mostGreaterBefore, static_cast<long>(p) - notGreater);
    for (std::size_t i = rank; i <= rankCount; i += i & (~i + 1)) ++tree[i];
  }
  return mostGreaterBefore + 1;
}

// Numbers the names of a sorted sequence: equal names share a number.
std::size_t RankSorted(const std::vector<std::string>& names,
                       const std::vector<std::size_t>& sorted, SortOrder order,
                       std::vector<std::size_t>& rankOf) {
  std::size_t rank = 0;
  for (std::size_t p = 0; p < sorted.size(); ++p) {
    if (p > 0 && SortsBefore(names[sorted[p - 1]], names[sorted[p]], order)) ++rank;
    rankOf[sorted[p]] = rank;
  }
  return sorted.empty() ? 0 : rank + 1;
}

}  // namespace

std::string_view ExtensionOf(std::string_view name) {
  std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  return name.substr(dot + 1);
}

std::string_view PlacementKey(std::string_view name, SortOrder order) {
  return order == SortOrder::Alphabetical ? name.substr(0, 2) : ExtensionOf(name);
}

bool SortsBefore(std::string_view a, std::string_view b, SortOrder order) {
  if (order == SortOrder::ByExtension) {
    std::string_view extensionA = ExtensionOf(a);
    std::string_view extensionB = ExtensionOf(b);
    if (extensionA != extensionB) return extensionA < extensionB;
  }
  return a < b;
}

std::vector<std::size_t> PlaceNewNames(const std::vector<std::string>& names, std::size_t newCount,
                                       SortOrder order) {
  newCount = std::min(newCount, names.size());
  if (KeysAscending(names, names.size() - newCount, order)) {
    return PlaceIntoOrderedSlots(names, newCount, order);
  }
  return PlaceSlotBySlot(names, newCount, order);
}

long CountOrderingPasses(const std::vector<std::string>& names,
                         const std::vector<std::size_t>& sequence, SortOrder order) {
  std::vector<std::size_t> sorted = sequence;
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    return SortsBefore(names[a], names[b], order);
  });
  std::vector<std::size_t> rankOf(names.size(), 0);
  std::size_t rankCount = RankSorted(names, sorted, order, rankOf);
  return PassesFromRanks(sequence, rankOf, rankCount);
}

RecordedOrder ExamineRecorded(const std::vector<std::string>& names, std::size_t recordedCount,
                              SortOrder order) {
  recordedCount = std::min(recordedCount, names.size());
  RecordedOrder result;
  std::string_view previousExtension =
      recordedCount > 0 && order == SortOrder::ByExtension ? ExtensionOf(names[0]) : "";
  for (std::size_t i = 1; i < recordedCount; ++i) {
    int comparison = 0;
    if (order == SortOrder::ByExtension) {
      std::string_view extension = ExtensionOf(names[i]);
      comparison = previousExtension.compare(extension);
      previousExtension = extension;
    }
    if (comparison == 0) comparison = names[i - 1].compare(names[i]);
    if (comparison > 0) return RecordedOrder{false, false};
    if (comparison == 0) result.withoutRepeats = false;
  }
  return result;
}

bool IsRecorded(const std::vector<std::string>& names, std::size_t recordedCount,
                std::string_view name, SortOrder order) {
  recordedCount = std::min(recordedCount, names.size());
  std::size_t before = CountRecordedBefore(names, recordedCount, name, order);
  return before < recordedCount && names[before] == name;
}

// Over recorded names in order only the new names can stand before a smaller
// name. A recorded name has as many greater names before it as there are new
// names placed in front of it that are greater; a new name has the greater
// recorded names in front of it (the last ones of those before it) and the
// greater new names placed before it.
long CountPassesOverOrderedRecords(const std::vector<std::string>& names, std::size_t newCount,
                                   SortOrder order) {
  newCount = std::min(newCount, names.size());
  const std::size_t recorded = names.size() - newCount;
  std::vector<PlacedNewName> placed = PlaceAmongOrderedRecords(names, newCount, order);

  // The new names ranked among themselves, equal names sharing a rank.
  std::vector<std::size_t> byName(newCount);
  std::iota(byName.begin(), byName.end(), recorded);
  std::stable_sort(byName.begin(), byName.end(), [&](std::size_t a, std::size_t b) {
    return SortsBefore(names[a], names[b], order);
  });
  std::vector<std::size_t> rankOf(newCount, 0);
  std::size_t rankCount = 0;
  for (std::size_t p = 0; p < newCount; ++p) {
    if (p > 0 && SortsBefore(names[byName[p - 1]], names[byName[p]], order)) ++rankCount;
    rankOf[byName[p] - recorded] = rankCount;
  }
  if (newCount > 0) ++rankCount;

  std::vector<long> tree(rankCount + 1, 0);  // Fenwick tree: new names seen, by rank
  std::vector<CoverEdge> edges;
  edges.reserve(2 * newCount);
  long mostGreaterBefore = 0;
  for (std::size_t p = 0; p < placed.size(); ++p) {
    const std::string& name = names[placed[p].index];
    const std::size_t recordedBefore = placed[p].recordedBefore;
    // The recorded names smaller than it, then those equal to it (equal names
    // are equal text and stand together), then the greater ones.
    const std::size_t firstNotSmaller = CountRecordedBefore(names, recorded, name, order);
    std::size_t firstGreater = firstNotSmaller;
    while (firstGreater < recorded && names[firstGreater] == name) ++firstGreater;
    // Recorded names from the first greater one up to this name.
    long greater =
        recordedBefore > firstGreater ? static_cast<long>(recordedBefore - firstGreater) : 0;
    const std::size_t rank = rankOf[placed[p].index - recorded] + 1;
    long notGreater = 0;
    for (std::size_t i = rank; i > 0; i -= i & (~i + 1)) notGreater += tree[i];
    greater += static_cast<long>(p) - notGreater;
    mostGreaterBefore = std::max(mostGreaterBefore, greater);
    for (std::size_t i = rank; i <= rankCount; i += i & (~i + 1)) ++tree[i];

    // The recorded names behind it that are smaller: from where it stands up
    // to the first that is not.
    if (recordedBefore < firstNotSmaller) {
      edges.push_back({recordedBefore, +1});
      edges.push_back({firstNotSmaller, -1});
    }
  }
  std::sort(edges.begin(), edges.end());
  long covering = 0;
  for (const CoverEdge& edge : edges) {
    covering += edge.step;
    mostGreaterBefore = std::max(mostGreaterBefore, covering);
  }
  return mostGreaterBefore + 1;
}

long OrderAfterOrderedRecords(std::vector<std::string>& names, std::size_t newCount,
                              SortOrder order) {
  newCount = std::min(newCount, names.size());
  const long passes = CountPassesOverOrderedRecords(names, newCount, order);
  const std::size_t recorded = names.size() - newCount;
  auto before = [order](const std::string& a, const std::string& b) {
    return SortsBefore(a, b, order);
  };
  std::vector<std::string> added(
      std::make_move_iterator(names.begin() + static_cast<std::ptrdiff_t>(recorded)),
      std::make_move_iterator(names.end()));
  std::stable_sort(added.begin(), added.end(), before);
  // From the back: the recorded names greater than the last new name not yet
  // taken move up behind it as a block, found by halving, and it takes the
  // slot in front of them (equal names are equal text, so ties need no rule).
  const auto begin = names.begin();
  auto free = names.end();
  auto recordedEnd = begin + static_cast<std::ptrdiff_t>(recorded);
  for (std::size_t addedLeft = added.size(); addedLeft > 0; --addedLeft) {
    std::string& name = added[addedLeft - 1];
    auto firstGreater = std::partition_point(
        begin, recordedEnd, [&](const std::string& other) { return !before(name, other); });
    free = std::move_backward(firstGreater, recordedEnd, free);
    recordedEnd = firstGreater;
    *--free = std::move(name);
  }
  return passes;
}

NeighbourSort SortByNeighbourPasses(const std::vector<std::string>& names, std::size_t newCount,
                                    SortOrder order) {
  newCount = std::min(newCount, names.size());
  NeighbourSort result;
  const bool recordedInOrder = ExamineRecorded(names, names.size() - newCount, order).inOrder;
  result.order = SortedIndices(names, newCount, order, recordedInOrder);
  if (recordedInOrder) {
    result.passes = CountPassesOverOrderedRecords(names, newCount, order);
    return result;
  }
  std::vector<std::size_t> placed = PlaceNewNames(names, newCount, order);
  std::vector<std::size_t> rankOf(names.size(), 0);
  std::size_t rankCount = RankSorted(names, result.order, order, rankOf);
  result.passes = PassesFromRanks(placed, rankOf, rankCount);
  return result;
}

}  // namespace fl
