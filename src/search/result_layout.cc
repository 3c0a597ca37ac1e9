// The search's offset rule, kept apart from the screen flow so that it can be
// checked case by case.
#include "search/result_layout.h"

#include "console/name_grid.h"

namespace fl {

int ResultNameOffset(long k, long marked) {
  if (marked <= 9) return 2;
  if (k > 999) return 5;
  return k > kNamesPerPage ? 4 : 3;
}

}  // namespace fl
