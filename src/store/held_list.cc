// When a held list reaches its file: at the caller's word, or once it has
// waited about a second.
#include "store/held_list.h"

#include "store/data_file.h"

namespace fl {

HeldList::HeldList(Clock clock) : clock_(std::move(clock)) {}

void HeldList::hold(const std::string& fileName, LastEntryStamp stamp) {
  if (!holding_) since_ = clock_();
  holding_ = true;
  changing_ = false;
  fileName_ = fileName;
  stamp_ = stamp;
}

bool HeldList::due() const { return holding_ && clock_() - since_ >= kLongestWait; }

void HeldList::write(HostFiles& files, const RecordList& records) {
  if (!holding_) return;
  holding_ = false;
  WriteListFile(files, fileName_, stamp_, records);
}

void HeldList::writeIfUnchanged(HostFiles& files, const RecordList& records) {
  if (!changing_) write(files, records);
}

}  // namespace fl
