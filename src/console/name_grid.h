// The grid of numbered names that the data display and the search results
// share: 80 to a page in four columns of 20 rows, under a title on row 1, with
// the page's prompt on row 24. Where a name stands after its number is each
// screen's own rule; the grid only keeps number and name apart.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace fl {

inline constexpr int kNamesPerPage = 80;
inline constexpr int kPagePromptRow = 24;

struct GridPlace {
  int pagePosition = 1;  // 1..80
  int row = 3;           // 3..22
  int numberColumn = 1;  // 1, 22, 43 or 64
  int nameColumn = 3;
  bool operator==(const GridPlace&) const = default;
};

// The place of name number k (counted from 1) whose name stands nameOffset
// columns right of its number's column; a number so long that it would touch
// its name (from five digits on at the offsets the screens use) keeps one
// blank before the name. Raises nothing.
GridPlace PlaceInGrid(long k, int nameOffset);

// Prints the number k without blanks and the name at their places, the name
// in the video given and cut at column 80 so that it never runs onto the next
// row; the line then ends, in normal video. Raises nothing.
void PrintGridEntry(Console& console, const GridPlace& place, long k, std::string_view name,
                    Video video = Video::Normal);

}  // namespace fl
