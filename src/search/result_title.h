// The line on top of every page of search results: the program's search title
// and what the records shown had to match.
#pragma once

#include <string>

#include "search/search_argument.h"

namespace fl {

// "Fetchledger Filename Search to match " and the whole pattern text (one
// character, a leading ".", a wildcard, or no more characters than the match
// length), its first character (match length 1), or "1st", the match length
// and " characters of " before the text. Raises nothing.
std::string ResultTitle(const SearchPattern& pattern, float matchLength);

}  // namespace fl
