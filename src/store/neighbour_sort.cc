// Placement and pass counting for the merge. The passes of neighbour swaps are
// a stable sort, so their result is a sort and their number follows from how
// far each name stands behind greater ones: counted with a Fenwick tree for any
// list, and from the new names alone when the recorded ones are in order.
#include "store/neighbour_sort.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <unordered_map>

namespace fl {
namespace {

// A name in the examined slots of the placement. Slots are ordered by key;
// among equal keys a later placed name stands before an earlier one, and both
// before the recorded names, which keep their own order.
struct WindowEntry {
  std::string_view key;
  long sequence;      // recorded names: their slot (0 up); the j-th new name: -(j + 1)
  std::size_t index;  // recorded names: their slot; the j-th new name: recorded count + j
};

bool ComesBefore(const WindowEntry& a, const WindowEntry& b) {
  if (a.key != b.key) return a.key < b.key;
  return a.sequence < b.sequence;
}

struct EntryBefore {
  bool operator()(const WindowEntry& a, const WindowEntry& b) const { return ComesBefore(a, b); }
};

// The recorded part of a list given as views: its first `count` names.
struct RecordedPrefix {
  const std::vector<std::string_view>& names;
  std::size_t count;
  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t index) const { return names[index]; }
};

// Where the keys of recorded names in order begin and end, each found once by
// halving for all the new names of a chunk (by extension only a few keys are
// met again and again).
class KeyBounds {
 public:
  KeyBounds(const NameList& recorded, SortOrder order) : recorded_(recorded), order_(order) {}

  // The first recorded name whose key is not below key, held to from .. to
  // (the keys of the recorded names ascend, so it is the first of all such
  // names, held there).
  std::size_t notBelow(std::string_view key, std::size_t from, std::size_t to) {
    return std::clamp(notBelow(key), from, to);
  }
  std::size_t notBelow(std::string_view key) {
    auto [known, added] = notBelow_.try_emplace(key, 0);
    if (added) {
      known->second = recorded_.partitionPoint(
          [&](std::string_view name) { return PlacementKey(name, order_) < key; });
    }
    return known->second;
  }
  // The first recorded name whose key is above key.
  std::size_t above(std::string_view key) {
    auto [known, added] = above_.try_emplace(key, 0);
    if (added) {
      known->second = recorded_.partitionPoint(
          [&](std::string_view name) { return !(key < PlacementKey(name, order_)); });
    }
    return known->second;
  }

 private:
  const NameList& recorded_;
  SortOrder order_;
  std::unordered_map<std::string_view, std::size_t> notBelow_;
  std::unordered_map<std::string_view, std::size_t> above_;
};

bool KeysAscending(const std::vector<std::string_view>& names, std::size_t recorded,
                   SortOrder order) {
  for (std::size_t i = 1; i < recorded; ++i) {
    if (PlacementKey(names[i], order) < PlacementKey(names[i - 1], order)) return false;
  }
  return true;
}

// Slot by slot, as the placement was first described: for lists whose recorded
// part is not ordered by its keys (a list converted from an old file, or edited
// by hand). Costs O(new names x list size).
std::vector<std::size_t> PlaceSlotBySlot(const std::vector<std::string_view>& names,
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

template <typename Recorded>
OrderedPlacement PlaceOverOrderedRecords(const Recorded& recorded,
                                         const std::vector<std::string_view>& added,
                                         SortOrder order) {
  const std::size_t recordedCount = recorded.size();
  auto recordedEntry = [&](std::size_t i) {
    return WindowEntry{PlacementKey(recorded[i], order), static_cast<long>(i), i};
  };
  OrderedPlacement walk;
  walk.recordedLeft = recordedCount;
  for (std::size_t j = 0; j < added.size(); ++j) {
    WindowEntry name{PlacementKey(added[j], order), -static_cast<long>(j) - 1, recordedCount + j};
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
std::vector<std::size_t> PlaceIntoOrderedSlots(const std::vector<std::string_view>& names,
                                               std::size_t newCount, SortOrder order) {
  const RecordedPrefix recorded{names, names.size() - newCount};
  const std::vector<std::string_view> added(names.end() - static_cast<std::ptrdiff_t>(newCount),
                                            names.end());
  OrderedPlacement walk = PlaceOverOrderedRecords(recorded, added, order);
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

// Where a new name ends up after placement over recorded names in order.
struct PlacedNewName {
  std::size_t added;           // its place among the added names
  std::size_t recordedBefore;  // recorded names in front of it once every new name is placed
};

// The placement of PlaceIntoOrderedSlots, followed for the new names only: in
// the placed list the recorded names keep their order (those pushed out of the
// examined range are its greatest), the new names that found a slot stand in
// entry order and those that found none follow everything, as they came. Gives
// the new names in the order they stand, each with the recorded names before it.
std::vector<PlacedNewName> PlaceAmongOrderedRecords(const NameList& recorded,
                                                    const std::vector<std::string_view>& added,
                                                    SortOrder order, KeyBounds& bounds) {
  const std::size_t recordedCount = recorded.size();
  OrderedPlacement walk = PlaceOverOrderedRecords(recorded, added, order);
  std::vector<PlacedNewName> result;
  result.reserve(added.size());
  // A new name stands before the recorded names of its key or a greater one.
  for (const WindowEntry& entry : walk.placed) {
    result.push_back(
        {entry.index - recordedCount, bounds.notBelow(entry.key, 0, walk.recordedLeft)});
  }
  for (auto entry = walk.leftRange.rbegin(); entry != walk.leftRange.rend(); ++entry) {
    if (entry->sequence >= 0) continue;  // a recorded name
    result.push_back({entry->index - recordedCount,
                      bounds.notBelow(entry->key, walk.recordedLeft, recordedCount)});
  }
  for (std::size_t index : walk.noSlot) result.push_back({index - recordedCount, recordedCount});
  return result;
}

// A name to look up among names in order, with its extension found once.
class SoughtName {
 public:
  SoughtName(std::string_view name, SortOrder order)
      : name_(name), extension_(ExtensionOf(name)), order_(order) {}
  // Whether other sorts before the name; whether the name sorts before other.
  bool after(std::string_view other) const { return compare(other) < 0; }
  bool before(std::string_view other) const { return compare(other) > 0; }

 private:
  // Below 0, 0 or above 0 as other sorts before, with or after the name.
  int compare(std::string_view other) const {
    if (order_ == SortOrder::ByExtension) {
      int extensions = ExtensionOf(other).compare(extension_);
      if (extensions != 0) return extensions;
    }
    return other.compare(name_);
  }
  std::string_view name_;
  std::string_view extension_;
  SortOrder order_;
};

// Where an added name stands among recorded names in order: the recorded
// names before it, and those not after it (the equal ones too).
struct Located {
  std::size_t before;
  std::size_t notAfter;
};

std::vector<Located> LocateAdded(const NameList& recorded,
                                 const std::vector<std::string_view>& added, SortOrder order,
                                 KeyBounds& bounds) {
  std::vector<Located> located;
  located.reserve(added.size());
  for (std::string_view name : added) {
    std::size_t before;
    if (order == SortOrder::ByExtension) {
      // Among the names of its extension, all of which have it, by the whole
      // name alone.
      const std::string_view extension = ExtensionOf(name);
      before = recorded.partitionPoint(bounds.notBelow(extension), bounds.above(extension),
                                       [&](std::string_view other) { return other < name; });
    } else {
      before = recorded.partitionPoint([&](std::string_view other) { return other < name; });
    }
    // Equal names are equal text and stand together, almost never more than one.
    std::size_t notAfter = before;
    while (notAfter < recorded.size() && recorded[notAfter] == name) ++notAfter;
    located.push_back({before, notAfter});
  }
  return located;
}

// The added names in the order a stable sort leaves them, with what
// LocateAdded found: recorded names before one name and not before another
// already decide between them, the names alone only when those are equal.
std::vector<std::size_t> SortedByPlace(const std::vector<std::string_view>& added,
                                       const std::vector<Located>& located, SortOrder order) {
  std::vector<std::size_t> sorted(added.size());
  std::iota(sorted.begin(), sorted.end(), std::size_t{0});
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    if (located[a].before != located[b].before) return located[a].before < located[b].before;
    return SortsBefore(added[a], added[b], order);
  });
  return sorted;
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
std::size_t RankSorted(const std::vector<std::string_view>& names,
                       const std::vector<std::size_t>& sorted, SortOrder order,
                       std::vector<std::size_t>& rankOf) {
  std::size_t rank = 0;
  for (std::size_t p = 0; p < sorted.size(); ++p) {
    if (p > 0 && SortsBefore(names[sorted[p - 1]], names[sorted[p]], order)) ++rank;
    rankOf[sorted[p]] = rank;
  }
  return sorted.empty() ? 0 : rank + 1;
}

// The indices of names in the order a stable sort leaves them.
std::vector<std::size_t> StableOrder(const std::vector<std::string_view>& names, SortOrder order) {
  std::vector<std::size_t> sorted(names.size());
  std::iota(sorted.begin(), sorted.end(), std::size_t{0});
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    return SortsBefore(names[a], names[b], order);
  });
  return sorted;
}

// Over recorded names in order only the new names can stand before a smaller
// name. A recorded name has as many greater names before it as there are new
// names placed in front of it that are greater; a new name has the greater
// recorded names in front of it (the last ones of those before it) and the
// greater new names placed before it. located and sorted are what LocateAdded
// and StableOrder give for the added names.
long CountPasses(const NameList& recorded, const std::vector<std::string_view>& added,
                 const std::vector<Located>& located, const std::vector<std::size_t>& sorted,
                 SortOrder order, KeyBounds& bounds) {
  const std::size_t newCount = added.size();
  std::vector<PlacedNewName> placed = PlaceAmongOrderedRecords(recorded, added, order, bounds);

  // The new names ranked among themselves, equal names sharing a rank.
  std::vector<std::size_t> rankOf(newCount, 0);
  std::size_t rankCount = 0;
  for (std::size_t p = 0; p < newCount; ++p) {
    if (p > 0 && added[sorted[p - 1]] != added[sorted[p]]) ++rankCount;
    rankOf[sorted[p]] = rankCount;
  }
  if (newCount > 0) ++rankCount;

  std::vector<long> tree(rankCount + 1, 0);  // Fenwick tree: new names seen, by rank
  std::vector<CoverEdge> edges;
  edges.reserve(2 * newCount);
  long mostGreaterBefore = 0;
  for (std::size_t p = 0; p < placed.size(); ++p) {
    const std::size_t recordedBefore = placed[p].recordedBefore;
    // The recorded names smaller than it, then those equal to it (equal names
    // are equal text and stand together), then the greater ones.
    const std::size_t firstNotSmaller = located[placed[p].added].before;
    const std::size_t firstGreater = located[placed[p].added].notAfter;
    // Recorded names from the first greater one up to this name.
    long greater =
        recordedBefore > firstGreater ? static_cast<long>(recordedBefore - firstGreater) : 0;
    const std::size_t rank = rankOf[placed[p].added] + 1;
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

std::vector<std::size_t> PlaceNewNames(const std::vector<std::string_view>& names,
                                       std::size_t newCount, SortOrder order) {
  newCount = std::min(newCount, names.size());
  if (KeysAscending(names, names.size() - newCount, order)) {
    return PlaceIntoOrderedSlots(names, newCount, order);
  }
  return PlaceSlotBySlot(names, newCount, order);
}

long CountOrderingPasses(const std::vector<std::string_view>& names,
                         const std::vector<std::size_t>& sequence, SortOrder order) {
  std::vector<std::size_t> sorted = sequence;
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    return SortsBefore(names[a], names[b], order);
  });
  std::vector<std::size_t> rankOf(names.size(), 0);
  std::size_t rankCount = RankSorted(names, sorted, order, rankOf);
  return PassesFromRanks(sequence, rankOf, rankCount);
}

NeighbourSort SortByNeighbourPasses(const std::vector<std::string_view>& names,
                                    std::size_t newCount, SortOrder order) {
  newCount = std::min(newCount, names.size());
  NeighbourSort result;
  result.order = StableOrder(names, order);
  std::vector<std::size_t> placed = PlaceNewNames(names, newCount, order);
  std::vector<std::size_t> rankOf(names.size(), 0);
  std::size_t rankCount = RankSorted(names, result.order, order, rankOf);
  result.passes = PassesFromRanks(placed, rankOf, rankCount);
  return result;
}

RecordedOrder ExamineRecorded(const NameList& names, SortOrder order) {
  if (const auto& known = names.knownOrder();
      known && known->order == order && known->count == names.size()) {
    return known->found;
  }
  RecordedOrder result;
  auto name = names.begin();
  if (name == names.end()) return result;
  std::string_view previous = *name;
  std::string_view previousExtension =
      order == SortOrder::ByExtension ? ExtensionOf(previous) : std::string_view();
  for (++name; name != names.end(); ++name) {
    const std::string_view current = *name;
    int comparison = 0;
    if (order == SortOrder::ByExtension) {
      std::string_view extension = ExtensionOf(current);
      comparison = previousExtension.compare(extension);
      previousExtension = extension;
    }
    if (comparison == 0) comparison = previous.compare(current);
    if (comparison > 0) return RecordedOrder{false, false};
    if (comparison == 0) result.withoutRepeats = false;
    previous = current;
  }
  return result;
}

std::size_t CountSortingBefore(const NameList& names, std::string_view name, SortOrder order) {
  const SoughtName sought(name, order);
  return names.partitionPoint([&](std::string_view other) { return sought.after(other); });
}

std::size_t CountNotSortingAfter(const NameList& names, std::string_view name, SortOrder order) {
  const SoughtName sought(name, order);
  return names.partitionPoint([&](std::string_view other) { return !sought.before(other); });
}

bool IsRecorded(const NameList& names, std::string_view name, SortOrder order) {
  std::size_t before = CountSortingBefore(names, name, order);
  return before < names.size() && names[before] == name;
}

long CountPassesOverOrderedRecords(const NameList& recorded,
                                   const std::vector<std::string_view>& added, SortOrder order) {
  KeyBounds bounds(recorded, order);
  const std::vector<Located> located = LocateAdded(recorded, added, order, bounds);
  return CountPasses(recorded, added, located, SortedByPlace(added, located, order), order, bounds);
}

OrderedMerge OrderAfterOrderedRecords(NameList& recorded, const std::vector<NameList::Place>& added,
                                      SortOrder order) {
  std::vector<std::string_view> names;
  names.reserve(added.size());
  for (NameList::Place place : added) names.push_back(recorded.nameOf(place));
  KeyBounds bounds(recorded, order);
  const std::vector<Located> located = LocateAdded(recorded, names, order, bounds);
  const std::vector<std::size_t> sorted = SortedByPlace(names, located, order);
  OrderedMerge merge;
  merge.passes = CountPasses(recorded, names, located, sorted, order, bounds);
  for (const Located& place : located) {
    if (place.notAfter > place.before) ++merge.alreadyRecorded;
  }
  // From the greatest added name to the smallest, each goes in behind the
  // recorded names that do not sort after it: the names in front of that
  // place are still the recorded ones, where they were.
  for (auto index = sorted.rbegin(); index != sorted.rend(); ++index) {
    recorded.insert(located[*index].notAfter, added[*index]);
  }
  return merge;
}

}  // namespace fl
