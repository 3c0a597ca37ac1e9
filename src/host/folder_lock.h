// One copy of the program writes in a folder at a time. The folder itself is
// locked (flock on its own directory), so that no lock file is left behind,
// and the system drops the lock when the copy that holds it ends in any way:
// a killed copy never blocks the next one.
#pragma once

#include <memory>
#include <string>

#include "host/host_files.h"

namespace fl {

// The lock of one folder as one copy of the program takes it. Holds taken
// while one is already held in this copy nest: the folder is let go when the
// last of them is dropped.
class FolderLock {
 public:
  explicit FolderLock(std::string folder) : folder_(std::move(folder)) {}
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // The folder held until the returned object is dropped (REQUIRES: before
  // this lock is); null at once when another copy holds it and `wait` is
  // HoldWait::No. Raises 75 when the folder cannot be locked at all.
  std::unique_ptr<FolderHold> hold(HoldWait wait);

 private:
  class Hold;
  void release();

  std::string folder_;
  int fd_ = -1;    // the folder, open and locked while holds_ > 0
  int holds_ = 0;  // holds handed out and not yet dropped
};

}  // namespace fl
