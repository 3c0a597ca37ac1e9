// Where the data display puts each name: 80 numbered names to a page, in four
// columns of 20 rows under the page header.
#pragma once

namespace fl {

inline constexpr int kNamesPerPage = 80;

struct NamePlace {
  int pagePosition = 1;  // 1..80
  int row = 3;           // 3..22
  int numberColumn = 1;  // 1, 22, 43 or 64
  int nameColumn = 5;
};

// The place of name number k (counted from 1). The name stands four columns
// right of the number's column, five from number 1000 on; a number so long that
// it would touch its name (10000 and more) keeps one blank before the name.
NamePlace PlaceOfName(long k);

}  // namespace fl
