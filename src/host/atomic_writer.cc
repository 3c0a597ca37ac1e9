// The atomic writer. A temporary file is named ".NAME.fetchledger-XXXXXX"
// beside the file NAME it replaces, and is locked (flock) by the copy that
// writes it for as long as it exists under that name: the system drops the
// lock when the copy ends in any way, so an unlocked one is a leftover. The
// files being written are also kept in a table that a signal handler can
// reach, so that Ctrl-C or SIGTERM leaves nothing behind.
#include "host/atomic_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

#include "base/host_error.h"
#include "host/errno_code.h"
#include "host/posix_paths.h"

namespace fl {
namespace {

constexpr std::string_view kMark = ".fetchledger-";
constexpr std::size_t kRandomPart = 6;  // the XXXXXX mkostemp fills in

bool IsRandomCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The temporary files of the writes in progress, where a signal handler can
// reach them: a fixed table of plain character arrays, each slot marked in use
// only once its path is complete.
struct WriteInProgress {
  std::atomic<int> inUse{0};
  char path[PATH_MAX] = {};
};
constexpr int kMostWritesAtOnce = 16;
WriteInProgress writesInProgress[kMostWritesAtOnce];
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

// Claims a slot for the path; -1 when the table is full (that write is then
// not cleaned up by a signal, only by the next rewrite of its file).
int RememberWriteInProgress(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < kMostWritesAtOnce; ++slot) {
    int free = 0;
    // Claimed as "being filled" (2) first, so that the handler never sees a
    // path half copied.
    if (!writesInProgress[slot].inUse.compare_exchange_strong(free, 2)) continue;
    std::memcpy(writesInProgress[slot].path, path.c_str(), path.size() + 1);
    writesInProgress[slot].inUse.store(1);
    return slot;
  }
  return -1;
}

void ForgetWriteInProgress(int slot) {
  if (slot >= 0) writesInProgress[slot].inUse.store(0);
}

// Removes the temporary files of `leaf` in `folder` that no living copy
// holds: ordinary files of this user, under one name only, whose lock can be
// taken. Raises nothing: what cannot be looked at is left alone.
void RemoveLeftovers(const std::string& folder, const std::string& leaf) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (struct dirent* item = ::readdir(dir)) {
    if (!IsTemporaryFileOf(item->d_name, leaf)) continue;
    int fd =
        ::openat(dirFd, item->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    bool leftover = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                    st.st_nlink == 1 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (leftover) ::unlinkat(dirFd, item->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// A file being written under a temporary name beside the one it replaces.
class PosixFileWriter : public FileWriter {
 public:
  PosixFileWriter(int fd, std::string temporaryPath, std::string finalPath)
      : fd_(fd),
        temporaryPath_(std::move(temporaryPath)),
        finalPath_(std::move(finalPath)),
        slot_(RememberWriteInProgress(temporaryPath_)) {}

  ~PosixFileWriter() override {
    if (!committed_) ::unlink(temporaryPath_.c_str());
    if (fd_ >= 0) ::close(fd_);
    ForgetWriteInProgress(slot_);
  }

  void write(std::string_view bytes) override {
    checkUsable();
    if (buffer_.size() + bytes.size() > kBufferSize) {
      flushBuffer();
      if (bytes.size() >= kBufferSize) {
        writeOut(bytes);
        return;
      }
    }
    buffer_.append(bytes);
  }

  void commit() override {
    if (committed_) return;
    checkUsable();
    flushBuffer();
    // The data must be on the disk before the new name points at it; a full
    // disk that the file system only notices now is reported here too.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) fail(errno);
    // Renamed while still open and locked, so that no other copy takes it for
    // a leftover in between.
    if (::rename(temporaryPath_.c_str(), finalPath_.c_str()) != 0) fail(errno);
    committed_ = true;
    int fd = fd_;
    fd_ = -1;
    ::close(fd);
  }

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;

  void checkUsable() {
    if (failed_) throw HostError(failure_);
    if (fd_ < 0) throw HostError(ErrorCode::kBadFileNameOrNumber);
  }

  [[noreturn]] void fail(int error) {
    failure_ = CodeForErrno(error);
    failed_ = true;
    throw HostError(failure_);
  }

  void flushBuffer() {
    if (buffer_.empty()) return;
    writeOut(buffer_);
    buffer_.clear();
  }

  void writeOut(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        fail(errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  int fd_;
  std::string temporaryPath_;
  std::string finalPath_;
  std::string buffer_;
  bool committed_ = false;
  bool failed_ = false;
  ErrorCode failure_ =
      ErrorCode::kDeviceIo;  // the code of the first failure; the writer is dead after it
  int slot_;                 // in the table of writes in progress, or -1
};

}  // namespace

bool IsTemporaryFileOf(std::string_view entry, std::string_view leaf) {
  const std::size_t length = 1 + leaf.size() + kMark.size() + kRandomPart;
  if (entry.size() != length || entry.front() != '.') return false;
  if (entry.substr(1, leaf.size()) != leaf ||
      entry.substr(1 + leaf.size(), kMark.size()) != kMark) {
    return false;
  }
  for (char c : entry.substr(length - kRandomPart)) {
    if (!IsRandomCharacter(c)) return false;
  }
  return true;
}

std::unique_ptr<FileWriter> StartReplacing(const std::string& target, mode_t mode) {
  std::size_t slash = target.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string leaf = slash == std::string::npos ? target : target.substr(slash + 1);
  RemoveLeftovers(folder, leaf);
  std::string pattern = Join(folder, "." + leaf + std::string(kMark) + "XXXXXX");
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    // A folder that is not there (a link into nowhere) cannot take the file.
    if (errno == ENOENT || errno == ENOTDIR) throw HostError(ErrorCode::kPathFileAccess);
    RaiseErrno(errno);
  }
  ::flock(fd, LOCK_EX | LOCK_NB);  // a file just made: no one else can hold it
  ::fchmod(fd, mode);
  return std::make_unique<PosixFileWriter>(fd, pattern, target);
}

void DiscardWritesInProgress() noexcept {
  for (WriteInProgress& write : writesInProgress) {
    if (write.inUse.load() == 1) ::unlink(write.path);
  }
}

}  // namespace fl
