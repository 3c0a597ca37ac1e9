// Where the search puts each result: 80 numbered names to a page, in four
// columns of 20 rows under the result title.
#pragma once

namespace fl {

inline constexpr int kResultsPerPage = 80;

struct ResultPlace {
  int pagePosition = 1;  // 1..80
  int row = 3;           // 3..22
  int numberColumn = 1;  // 1, 22, 43 or 64
  int nameColumn = 3;
  bool operator==(const ResultPlace&) const = default;
};

// The place of result number k (from 1) when `marked` results qualify in all.
// The name stands 2 columns right of the number's column for a search of at
// most 9 results; otherwise 3 on the first page, 4 from result 81 on and 5
// from 1000 on. A number so long that it would touch its name (10000 and
// more) keeps one blank before the name. Raises nothing.
ResultPlace PlaceOfResult(long k, long marked);

}  // namespace fl
