// The merge's ordering: each new name is first placed in front of the first
// recorded name whose leading Characters (or extension) are not smaller, then
// neighbours are swapped in passes, a dot each, until the list is in order.
// Only the number of passes shows, so it is counted here rather than run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

enum class SortOrder { Alphabetical, ByExtension };

// The text after the first "." of a name; empty without one or when it ends with it.
std::string_view ExtensionOf(std::string_view name);
// What placement compares: the first two Characters (a one-character name is
// its own first two), or the extension.
std::string_view PlacementKey(std::string_view name, SortOrder order);
// Whether a sorts strictly before b: by the whole name, or by the extension and
// then the whole name. Bytes compare by their codes; a beginning sorts first.
bool SortsBefore(std::string_view a, std::string_view b, SortOrder order);

// The slots after placement of the last newCount names among the first
// names.size() - newCount, as indices into names. Each new name goes in front
// of the first of the recorded slots (a range fixed by slot number, whatever
// the insertions have moved into it) whose key is not smaller; a name with no
// such slot stays where it is.
std::vector<std::size_t> PlaceNewNames(const std::vector<std::string>& names, std::size_t newCount,
                                       SortOrder order);

// How many neighbour-swap passes over the sequence (indices into names) it
// takes until a pass makes no swap, that last pass included: one more than the
// largest number of strictly greater names standing before any name.
long CountOrderingPasses(const std::vector<std::string>& names,
                         const std::vector<std::size_t>& sequence, SortOrder order);

// How the first recordedCount names stand: in order (no name sorts before the
// one in front of it), and if so whether no two of them are equal.
struct RecordedOrder {
  bool inOrder = true;
  bool withoutRepeats = true;  // meaningful only when inOrder
};
RecordedOrder ExamineRecorded(const std::vector<std::string>& names, std::size_t recordedCount,
                              SortOrder order);

// Whether name equals one of the first recordedCount names, which must be in
// order. O(log n).
bool IsRecorded(const std::vector<std::string>& names, std::size_t recordedCount,
                std::string_view name, SortOrder order);

// The passes of placement and ordering, as CountOrderingPasses counts them over
// PlaceNewNames, for a list whose recorded part is in order. O(k log n) for k
// new names among n, without building the placed list.
// REQUIRES: ExamineRecorded(names, names.size() - newCount, order).inOrder.
long CountPassesOverOrderedRecords(const std::vector<std::string>& names, std::size_t newCount,
                                   SortOrder order);

// Puts the list in the order the passes leave, in place, for a list whose
// recorded part is in order: the new names are sorted and merged in from the
// back, so only the recorded names behind the first new one move. Returns the
// number of passes. REQUIRES: as CountPassesOverOrderedRecords.
long OrderAfterOrderedRecords(std::vector<std::string>& names, std::size_t newCount,
                              SortOrder order);

struct NeighbourSort {
  std::vector<std::size_t> order;  // the list the passes leave, as indices into names
  long passes = 0;                 // the ordering passes, the last (finding no swap) included
};

// Placement of the last newCount names, then the ordering passes: what they
// leave and how many there are. O(n log n) for any list.
NeighbourSort SortByNeighbourPasses(const std::vector<std::string>& names, std::size_t newCount,
                                    SortOrder order);

}  // namespace fl
