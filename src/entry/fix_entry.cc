// The fix of an entry: the question for its number, then the entry shown as
// it stands with the cursor on its first character, so that the new text is
// typed over the old one.
#include "entry/fix_entry.h"

#include <cmath>

#include "base/ascii_text.h"
#include "base/number_format.h"
#include "entry/typed_name_check.h"

namespace fl {
namespace {

// The entry to fix, or 0 for no change. An answer outside the session's
// numbers asks again; a fraction within them selects the nearest number.
long AskWhichEntry(Console& console, const EntrySlots& slots) {
  if (slots.count() == 1) return slots.firstSlot();
  for (;;) {
    console.printText("");
    console.printText("Fix which entry? (" + CountText(slots.firstSlot()) + "-" +
                          CountText(slots.lastSlot()) + ", or <Enter> for no change",
                      End::Stay);
    double answer = console.inputNumber(") ");
    if (answer == 0) return 0;
    if (answer >= slots.firstSlot() && answer <= slots.lastSlot()) {
      return static_cast<long>(std::nearbyint(answer));
    }
  }
}

// Shows "524 GAME.ZIP" on a line of its own and reads the new text typed from
// where the name begins.
std::string AskOverEntry(Console& console, long slot, const std::string& current) {
  console.printText(CountText(slot) + " ", End::Stay);
  const int row = console.cursorRow();
  const int column = console.cursorColumn();
  const long scrolls = console.screen().scrollCount();
  console.printText(current);
  console.locate(row - static_cast<int>(console.screen().scrollCount() - scrolls), column);
  return console.inputLine("");
}

}  // namespace

AfterFix FixEntry(Console& console, EntrySlots& slots) {
  const long slot = AskWhichEntry(console, slots);
  if (slot == 0) return AfterFix::Review;
  // A refused text stands as the entry while it is asked for again.
  std::string current = slots.at(slot);
  for (;;) {
    console.printText("");
    console.printText("Enter new data for record #" + CountText(slot) +
                      ", or hit <Enter> to delete it.");
    std::string typed = AskOverEntry(console, slot, current);
    if (typed.empty()) {
      slots.remove(slot);
      return slots.count() == 0 ? AfterFix::NoDataLeft : AfterFix::Review;
    }
    switch (CorrectedNameFault(typed)) {
      case NameFault::Illegal:
        console.waitForEnter("ERROR: That filename is illegal.  Hit <Enter> ");
        break;
      case NameFault::TooLong:
        console.waitForEnter("ERROR: Filename has too many characters.  Hit <Enter> ");
        break;
      case NameFault::None:
        slots.at(slot) = UpperCase(typed);
        return AfterFix::Review;
    }
    console.printText("");
    current = typed;
  }
}

}  // namespace fl
