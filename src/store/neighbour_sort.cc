// Placement and pass counting for the merge. The passes of neighbour swaps are
// a stable sort, so their result is a sort and their number follows from how
// far each name stands behind greater ones (counted with a Fenwick tree).
#include "store/neighbour_sort.h"

#include <algorithm>
#include <deque>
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

bool entryBefore(const WindowEntry& a, const WindowEntry& b) {
  if (a.key != b.key) return a.key < b.key;
  return a.sequence < b.sequence;
}

struct EntryBefore {
  bool operator()(const WindowEntry& a, const WindowEntry& b) const { return entryBefore(a, b); }
};

bool keysAscending(const std::vector<std::string>& names, std::size_t recorded, SortOrder order) {
  for (std::size_t i = 1; i < recorded; ++i) {
    if (placementKey(names[i], order) < placementKey(names[i - 1], order)) return false;
  }
  return true;
}

// Slot by slot, as the placement was first described: for lists whose recorded
// part is not ordered by its keys (a list converted from an old file, or edited
// by hand). Costs O(new names x list size).
std::vector<std::size_t> placeSlotBySlot(const std::vector<std::string>& names,
                                         std::size_t newCount, SortOrder order) {
  const std::size_t total = names.size();
  const std::size_t recorded = total - newCount;
  std::vector<std::size_t> slots(total);
  std::iota(slots.begin(), slots.end(), std::size_t{0});
  for (std::size_t s = recorded; s < total; ++s) {
    std::string_view key = placementKey(names[slots[s]], order);
    for (std::size_t i = 0; i < recorded; ++i) {
      if (!(placementKey(names[slots[i]], order) < key)) {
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
// set; what leaves the range (always its last slot) goes to the front of the
// slots behind it, and a name that finds no slot stays at their end.
std::vector<std::size_t> placeIntoOrderedSlots(const std::vector<std::string>& names,
                                               std::size_t newCount, SortOrder order) {
  const std::size_t total = names.size();
  const std::size_t recorded = total - newCount;
  auto recordedEntry = [&](std::size_t i) {
    return WindowEntry{placementKey(names[i], order), static_cast<long>(i), i};
  };
  std::set<WindowEntry, EntryBefore> placed;
  std::size_t recordedLeft = recorded;  // recorded slots 0 .. recordedLeft-1 still examined
  std::deque<std::size_t> behind;       // slots after the examined range, in order

  for (std::size_t j = 0; j < newCount; ++j) {
    WindowEntry name{placementKey(names[recorded + j], order), -static_cast<long>(j) - 1,
                     recorded + j};
    if (recordedLeft == 0 && placed.empty()) {
      behind.push_back(name.index);
      continue;
    }
    // The last examined slot holds the greatest entry of the range.
    bool lastIsRecorded =
        recordedLeft > 0 &&
        (placed.empty() || !entryBefore(recordedEntry(recordedLeft - 1), *placed.rbegin()));
    std::string_view lastKey =
        lastIsRecorded ? recordedEntry(recordedLeft - 1).key : placed.rbegin()->key;
    if (lastKey < name.key) {
      behind.push_back(name.index);
      continue;
    }
    // The name goes in front of a slot of the range, so it is not the last one.
    placed.insert(name);
    if (lastIsRecorded) {
      behind.push_front(--recordedLeft);
    } else {
      auto last = std::prev(placed.end());
      behind.push_front(last->index);
      placed.erase(last);
    }
  }

  std::vector<std::size_t> slots;
  slots.reserve(total);
  std::size_t i = 0;
  for (const WindowEntry& entry : placed) {
    while (i < recordedLeft && entryBefore(recordedEntry(i), entry)) slots.push_back(i++);
    slots.push_back(entry.index);
  }
  while (i < recordedLeft) slots.push_back(i++);
  slots.insert(slots.end(), behind.begin(), behind.end());
  return slots;
}

// The sorted list as indices into names. When the recorded names are already
// in order only the new ones are sorted and the two are merged.
std::vector<std::size_t> sortedIndices(const std::vector<std::string>& names, std::size_t newCount,
                                       SortOrder order) {
  const std::size_t total = names.size();
  const std::size_t recorded = total - newCount;
  auto before = [&](std::size_t a, std::size_t b) {
    return sortsBefore(names[a], names[b], order);
  };
  std::vector<std::size_t> all(total);
  std::iota(all.begin(), all.end(), std::size_t{0});
  bool recordedInOrder = true;
  for (std::size_t i = 1; i < recorded && recordedInOrder; ++i) {
    recordedInOrder = !before(i, i - 1);
  }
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

// rankOf[index] numbers the distinct names in sorted order from 0.
long passesFromRanks(const std::vector<std::size_t>& sequence,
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
std::size_t rankSorted(const std::vector<std::string>& names,
                       const std::vector<std::size_t>& sorted, SortOrder order,
                       std::vector<std::size_t>& rankOf) {
  std::size_t rank = 0;
  for (std::size_t p = 0; p < sorted.size(); ++p) {
    if (p > 0 && sortsBefore(names[sorted[p - 1]], names[sorted[p]], order)) ++rank;
    rankOf[sorted[p]] = rank;
  }
  return sorted.empty() ? 0 : rank + 1;
}

}  // namespace

std::string_view extensionOf(std::string_view name) {
  std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  return name.substr(dot + 1);
}

std::string_view placementKey(std::string_view name, SortOrder order) {
  return order == SortOrder::Alphabetical ? name.substr(0, 2) : extensionOf(name);
}

bool sortsBefore(std::string_view a, std::string_view b, SortOrder order) {
  if (order == SortOrder::ByExtension) {
    std::string_view extensionA = extensionOf(a);
    std::string_view extensionB = extensionOf(b);
    if (extensionA != extensionB) return extensionA < extensionB;
  }
  return a < b;
}

std::vector<std::size_t> placeNewNames(const std::vector<std::string>& names, std::size_t newCount,
                                       SortOrder order) {
  newCount = std::min(newCount, names.size());
  if (keysAscending(names, names.size() - newCount, order)) {
    return placeIntoOrderedSlots(names, newCount, order);
  }
  return placeSlotBySlot(names, newCount, order);
}

long countOrderingPasses(const std::vector<std::string>& names,
                         const std::vector<std::size_t>& sequence, SortOrder order) {
  std::vector<std::size_t> sorted = sequence;
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    return sortsBefore(names[a], names[b], order);
  });
  std::vector<std::size_t> rankOf(names.size(), 0);
  std::size_t rankCount = rankSorted(names, sorted, order, rankOf);
  return passesFromRanks(sequence, rankOf, rankCount);
}

NeighbourSort neighbourSort(const std::vector<std::string>& names, std::size_t newCount,
                            SortOrder order) {
  newCount = std::min(newCount, names.size());
  std::vector<std::size_t> placed = placeNewNames(names, newCount, order);
  NeighbourSort result;
  result.order = sortedIndices(names, newCount, order);
  std::vector<std::size_t> rankOf(names.size(), 0);
  std::size_t rankCount = rankSorted(names, result.order, order, rankOf);
  result.passes = passesFromRanks(placed, rankOf, rankCount);
  return result;
}

}  // namespace fl
