// Where a result's name stands after its number: the search's own rule, which
// depends on how many results there are. The grid of results itself is the
// one the data display uses (console/name_grid.h).
#pragma once

namespace fl {

// How many columns right of its number's column the name of result number k
// (from 1) stands when `marked` results qualify in all: 2 for a search of at
// most 9 results; otherwise 3 on the first page, 4 from result 81 on and 5
// from 1000 on. Raises nothing.
int ResultNameOffset(long k, long marked);

}  // namespace fl
