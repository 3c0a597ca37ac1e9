// The folder's lock: flock, which belongs to the open directory and so to this
// copy alone, is taken without waiting (the user is told at once) or, for
// scripts, waited for.
#include "host/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "base/host_error.h"

namespace fl {

class FolderLock::Hold : public FolderHold {
 public:
  explicit Hold(FolderLock& lock) : lock_(lock) {}
  ~Hold() override { lock_.release(); }

 private:
  FolderLock& lock_;
};

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<FolderHold> FolderLock::hold(HoldWait wait) {
  if (holds_ == 0) {
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw HostError(ErrorCode::kPathFileAccess);
    int how = LOCK_EX | (wait == HoldWait::No ? LOCK_NB : 0);
    int result;
    do {
      result = ::flock(fd, how);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
      int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) return nullptr;
      throw HostError(ErrorCode::kPathFileAccess);
    }
    fd_ = fd;
  }
  ++holds_;
  return std::make_unique<Hold>(*this);
}

void FolderLock::release() {
  if (--holds_ > 0) return;
  ::close(fd_);  // lets the folder go
  fd_ = -1;
}

}  // namespace fl
