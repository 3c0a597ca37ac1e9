// The names typed in one manual entry session and the record numbers they
// will take: they follow the recorded names, so the first typed name takes
// the number after the last recorded one. Plain data with the session's limits.
#pragma once

#include <string>
#include <vector>

namespace fl {

// A session stops taking names after this many; more need another session.
inline constexpr long kMostNamesPerSession = 150;

struct EntrySlots {
  long recorded = 0;               // names loaded from ALPHA.FLG
  long maximum = 0;                // the capacity setting
  std::vector<std::string> names;  // accepted names, upper case, in slot order

  long count() const { return static_cast<long>(names.size()); }
  long firstSlot() const { return recorded + 1; }
  long lastSlot() const { return recorded + count(); }
  // The record number the next name will take.
  long nextSlot() const { return lastSlot() + 1; }
  // The list holds as many names as its capacity allows.
  bool listFull() const { return lastSlot() >= maximum; }
  bool sessionFull() const { return count() >= kMostNamesPerSession; }

  // REQUIRES: firstSlot() <= slot <= lastSlot().
  std::string& at(long slot) { return names[static_cast<std::size_t>(slot - firstSlot())]; }
  // Removes the name of a slot; the later names move up one slot each.
  // REQUIRES: firstSlot() <= slot <= lastSlot().
  void remove(long slot) { names.erase(names.begin() + (slot - firstSlot())); }
};

}  // namespace fl
