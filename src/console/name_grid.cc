// The geometry of the name grid and the printing of one entry, kept apart from
// the screens that page through it so that the places can be checked number
// by number.
#include "console/name_grid.h"

#include <algorithm>

#include "base/number_format.h"

namespace fl {
namespace {

constexpr int kNamesPerColumn = 20;
constexpr int kFirstRow = 3;
constexpr int kColumnStarts[] = {1, 22, 43, 64};

}  // namespace

GridPlace PlaceInGrid(long k, int nameOffset) {
  GridPlace place;
  place.pagePosition = static_cast<int>((k - 1) % kNamesPerPage) + 1;
  const int index = place.pagePosition - 1;
  place.row = kFirstRow + index % kNamesPerColumn;
  place.numberColumn = kColumnStarts[index / kNamesPerColumn];
  const int digits = static_cast<int>(std::to_string(k).size());
  place.nameColumn = place.numberColumn + std::max(nameOffset, digits + 1);
  return place;
}

void PrintGridEntry(Console& console, const GridPlace& place, long k, std::string_view name,
                    Video video) {
  console.locate(place.row, place.numberColumn);
  console.printText(CountText(static_cast<double>(k)), End::Stay);
  console.locate(place.row, place.nameColumn);
  const std::size_t room = static_cast<std::size_t>(Screen::kColumns + 1 - place.nameColumn);
  console.setVideo(video);
  console.printText(name.size() > room ? name.substr(0, room) : name, End::Stay);
  console.setVideo(Video::Normal);
  console.printText("");
}

}  // namespace fl
