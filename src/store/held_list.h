// A merged list that has not reached its file yet. The chunks of an update
// wait here for about a second of work, so that a long import does not rewrite
// the whole list after every chunk of 150 names; whoever holds a list writes
// it before anything that needs it on disk (a question, a back-up copy, a
// failure report, a typed name, the end of a pass).
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "host/host_files.h"
#include "store/record_list.h"

namespace fl {

class HeldList {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // How long a held list may wait while the work goes on.
  static constexpr std::chrono::milliseconds kLongestWait{1000};

  explicit HeldList(Clock clock = [] { return std::chrono::steady_clock::now(); });

  // The records hold what fileName is to say, with stamp; it waits until
  // write. The time it waits counts from the first hold after a write.
  void hold(const std::string& fileName, LastEntryStamp stamp);
  bool holding() const { return holding_; }
  // Whether a held list has waited for about a second of work.
  bool due() const;
  // Marks that the records are about to change: until the next hold they no
  // longer hold the held list for sure.
  void changing() { changing_ = true; }

  // Writes the held list from the records, which hold it, and lets it go; does
  // nothing when no list is held. A write that fails is not tried again.
  // Raises what WriteListFile raises.
  void write(HostFiles& files, const RecordList& records);
  // As write, but only when the records have not begun to change since the
  // hold (on the way out of a failure). Raises what WriteListFile raises.
  void writeIfUnchanged(HostFiles& files, const RecordList& records);

 private:
  Clock clock_;
  bool holding_ = false;
  bool changing_ = false;
  std::string fileName_;
  LastEntryStamp stamp_;
  std::chrono::steady_clock::time_point since_;
};

}  // namespace fl
