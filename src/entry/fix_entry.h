// Correcting or deleting one name of a manual entry session from its review:
// the number of the entry is asked for, and the new text is typed over the old.
#pragma once

#include "console/console.h"
#include "entry/entry_slots.h"

namespace fl {

enum class AfterFix {
  Review,      // the review follows (a name changed or deleted, or no change)
  NoDataLeft,  // the only name left was deleted
};

// Asks which entry to fix (none asked with one name; only the session's own
// numbers are taken, a fraction selecting the nearest), then the new text for
// it: empty deletes the entry and closes the gap, a text that is illegal or
// longer than twelve characters is refused and asked for again, any other
// text replaces the entry in upper case.
AfterFix FixEntry(Console& console, EntrySlots& slots);

}  // namespace fl
