// The lines of a list file that the field rules would read exactly as they
// stand, found 64 bytes at a time: the lines every write makes. Loading a list
// of a million names takes them in one pass over the text, and leaves only
// what is not plain to the rules.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "store/name_list.h"

namespace fl {

// Appends to names, as places in text (the text names holds), the names of
// the plain lines from `from` on, at most `most` of them. A plain line ends in
// CR LF and holds no comma, line end, Ctrl-Z or NUL, no blank at either edge
// and no quote in front. Stops at the first line that is not plain, or at a
// last line without CR LF. Given an order, it finds on the way how the names
// taken stand in it, while each is at hand, and leaves that with names
// (knownOrder). Returns where the first line not taken begins. Raises
// HostError 7 when memory does not suffice.
std::size_t TakePlainLines(NameList& names, std::size_t from, std::size_t most,
                           std::optional<SortOrder> order = std::nullopt);

}  // namespace fl
