// The merge's ordering: each new name is first placed in front of the first
// recorded name whose leading Characters (or extension) are not smaller, then
// neighbours are swapped in passes, a dot each, until the list is in order.
// Only the number of passes shows, so it is counted here rather than run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/name_list.h"

namespace fl {

// The text after the first "." of a name; empty without one or when it ends with it.
std::string_view ExtensionOf(std::string_view name);
// What placement compares: the first two Characters (a one-character name is
// its own first two), or the extension.
std::string_view PlacementKey(std::string_view name, SortOrder order);
// Whether a sorts strictly before b: by the whole name, or by the extension and
// then the whole name. Bytes compare by their codes; a beginning sorts first.
bool SortsBefore(std::string_view a, std::string_view b, SortOrder order);

// ---- Any list, as views of its names: the recorded names, then newCount new ones.

// The slots after placement of the last newCount names among the first
// names.size() - newCount, as indices into names. Each new name goes in front
// of the first of the recorded slots (a range fixed by slot number, whatever
// the insertions have moved into it) whose key is not smaller; a name with no
// such slot stays where it is.
std::vector<std::size_t> PlaceNewNames(const std::vector<std::string_view>& names,
                                       std::size_t newCount, SortOrder order);

// How many neighbour-swap passes over the sequence (indices into names) it
// takes until a pass makes no swap, that last pass included: one more than the
// largest number of strictly greater names standing before any name.
long CountOrderingPasses(const std::vector<std::string_view>& names,
                         const std::vector<std::size_t>& sequence, SortOrder order);

struct NeighbourSort {
  std::vector<std::size_t> order;  // the list the passes leave, as indices into names
  long passes = 0;                 // the ordering passes, the last (finding no swap) included
};

// Placement of the last newCount names, then the ordering passes: what they
// leave and how many there are. O(n log n) for any list.
NeighbourSort SortByNeighbourPasses(const std::vector<std::string_view>& names,
                                    std::size_t newCount, SortOrder order);

// ---- A list held in memory whose recorded names may already be in order.

// How the names stand: in order (no name sorts before the one in front of it),
// and if so whether no two of them are equal. O(n), or less: see below.
// The order found when the list was taken from its file is used when the list
// is still as taken.
RecordedOrder ExamineRecorded(const NameList& names, SortOrder order);

// How many of the names, which are in order, sort before name; and how many
// do not sort after it. O(log n).
std::size_t CountSortingBefore(const NameList& names, std::string_view name, SortOrder order);
std::size_t CountNotSortingAfter(const NameList& names, std::string_view name, SortOrder order);
// Whether name equals one of the names, which are in order. O(log n).
bool IsRecorded(const NameList& names, std::string_view name, SortOrder order);

// The passes of placement and ordering, as CountOrderingPasses counts them over
// PlaceNewNames, for the added names after recorded names in order. O(k log n)
// for k names added to n, without building the placed list.
long CountPassesOverOrderedRecords(const NameList& recorded,
                                   const std::vector<std::string_view>& added, SortOrder order);

// What merging added names into recorded ones did.
struct OrderedMerge {
  long passes = 0;                  // the ordering passes, the last (finding no swap) included
  std::size_t alreadyRecorded = 0;  // added names equal to a recorded one
};
// Puts the added names (kept by the list, taken out of it with takeBack) among
// the recorded names, which are in order, where the passes leave them. Each
// added name is looked up once, by halving; only the added names move, each
// into the block that holds its place.
OrderedMerge OrderAfterOrderedRecords(NameList& recorded, const std::vector<NameList::Place>& added,
                                      SortOrder order);

}  // namespace fl
