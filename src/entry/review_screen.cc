// The review screen: the listing with its pauses and the one-key question.
#include "entry/review_screen.h"

#include "base/number_format.h"
#include "console/keys.h"

namespace fl {
namespace {

constexpr long kNamesPerScreen = 20;

}  // namespace

ReviewAnswer ReviewScreen(Console& console, const EntrySlots& slots) {
  console.clearScreen();
  console.printText("You've just input the following filename(s):");
  console.printText("");
  for (long slot = slots.firstSlot(); slot <= slots.lastSlot(); ++slot) {
    long shown = slot - slots.firstSlot();
    // shown counts from 0, so the pause falls before every twentieth name after the first. With
    // the first slot 524, it comes before slot 544 (shown 20) and never before the first name.
    if (shown > 0 && shown % kNamesPerScreen == 0) {
      console.printText("");
      console.waitForEnter("Hit <Enter> to continue: ");
      console.clearScreen();
      console.printText("You've just input the following filenames: (cont.)");
      console.printText("");
    }
    // shown also serves as the index into names, because names holds the slots in order from
    // firstSlot().
    console.printText(CountText(slot) + " " + slots.names[static_cast<std::size_t>(shown)]);
  }
  console.printText("");
  console.printText("Is everything correct? (Y/n)");
  console.printText("or (M)ore entries, (R)elist, or (A)bort: ", End::Stay);
  int key = ReadEchoedKey(console);
  console.printText("");
  // Every key other than N, M, R and A confirms the names, Y included, so a stray key records
  // them.
  switch (key) {
    case 'N':
      return ReviewAnswer::Fix;
    case 'M':
      return ReviewAnswer::More;
    case 'R':
      return ReviewAnswer::Relist;
    case 'A':
      return ReviewAnswer::Abort;
    default:
      return ReviewAnswer::Confirm;
  }
}

}  // namespace fl
