// The review of a manual entry session: the typed names with the record
// numbers they will take, twenty to a screen, and the question what to do
// with them.
#pragma once

#include "console/console.h"
#include "entry/entry_slots.h"

namespace fl {

enum class ReviewAnswer {
  Fix,      // N: correct or delete an entry
  More,     // M: type more names
  Relist,   // R: show the review again
  Abort,    // A: drop the session's names
  Confirm,  // any other key: record the names
};

// Clears the screen, lists the names (a pause with "Hit <Enter> to continue: "
// after every twenty), asks "Is everything correct? (Y/n)" and echoes the key.
ReviewAnswer ReviewScreen(Console& console, const EntrySlots& slots);

}  // namespace fl
