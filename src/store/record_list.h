// The one in-memory list of recorded names: the alphabetical list or the
// extension list, one at a time, with the stamp and header of its file. Its
// room is a limit set from the capacity setting, not a block of empty slots.
#pragma once

#include <string>

#include "store/name_list.h"

namespace fl {

// The date (yymmdd) and time (hhmmss) numbers of the newest download recorded.
struct LastEntryStamp {
  float date = 0;
  float time = 0;
  bool operator==(const LastEntryStamp&) const = default;
};

// Whether a date and time is newer than a stamp, reading two-digit years with a
// century window (80-99 are 1980-1999, 00-79 are 2000-2079); a date of 0 is
// older than every real date.
bool IsNewer(LastEntryStamp candidate, LastEntryStamp stamp);

struct RecordList {
  long room = 0;  // MaxRecords
  NameList names;
  std::string header;
  LastEntryStamp stamp;

  long count() const { return static_cast<long>(names.size()); }
  // Sets the room, raising HostError 7 when the machine could not hold that
  // many names. Nothing is kept for names not held.
  void makeRoom(long maxRecords);
};

}  // namespace fl
