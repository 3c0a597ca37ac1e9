// Which records of the alphabetical list a search finds, and which of them
// are exact matches. The marks are kept beside the records, in list order,
// so that the names themselves are never touched.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "search/search_argument.h"
#include "store/name_list.h"

namespace fl {

struct Match {
  std::size_t index = 0;  // into the list, from 0
  bool exact = false;     // the whole name equals the argument (shown in reverse video)
  bool operator==(const Match&) const = default;
};

// How many leading characters a partial match needs: the match length, or the
// argument's length when that is shorter, rounded to a whole count (halves to
// even). Raises nothing.
std::size_t ComparisonLength(float matchLength, std::size_t argumentLength);

// Every name the pattern finds, in list order. With a wildcard at place w of
// an argument of n characters: a name of at least n - 1 characters that begins
// with the w - 1 characters before the "*" and ends with the n - w after it
// (a partial match). Without one: the name equal to the argument (exact), or
// one whose first ComparisonLength characters are the argument's (partial).
// Names are compared byte by byte. Raises nothing but std::bad_alloc.
std::vector<Match> MarkMatches(const NameList& names, const SearchPattern& pattern,
                               float matchLength);

}  // namespace fl
