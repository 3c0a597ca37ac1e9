// Ordinary files opened without blocking and read within their size. The name
// is looked at first, so that a device (a modem line, a tape) is never even
// opened, and the descriptor is looked at again, so that an entry replaced in
// between is refused as well.
#include "host/ordinary_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

#include "host/errno_code.h"

namespace fl {
namespace {

// Reads up to `room` bytes at `offset`, again after an interrupted call.
std::size_t ReadAt(int fd, char* buffer, std::size_t room, std::uint64_t offset) {
  for (;;) {
    ssize_t got = ::pread(fd, buffer, room, static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) RaiseErrno(errno);
  }
}

// Has the system give the pages of a large buffer all at once, before they
// are first written: a list of a million names then costs one call instead of
// thousands of page faults. A system that cannot leaves them to come one by
// one, as they always did.
void PreparePages(char* buffer, std::size_t size) {
#if defined(MADV_POPULATE_WRITE)
  constexpr std::size_t kWorthIt = std::size_t{1} << 20;
  if (size < kWorthIt) return;
  const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(buffer);
  const std::uintptr_t from = (start + page - 1) & ~(page - 1);
  const std::uintptr_t to = (start + size) & ~(page - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)buffer;
  (void)size;
#endif
}

class FileSource : public ByteSource {
 public:
  explicit FileSource(OrdinaryFile file) : file_(std::move(file)) {}

  std::size_t read(char* buffer, std::size_t room) override {
    std::uint64_t left = file_.size() - position_;
    std::size_t count =
        ReadAt(file_.fd(), buffer, static_cast<std::size_t>(std::min<std::uint64_t>(room, left)),
               position_);
    position_ += count;
    return count;
  }

  void seek(std::uint64_t offset) override { position_ = std::min(offset, file_.size()); }

 private:
  OrdinaryFile file_;
  std::uint64_t position_ = 0;
};

}  // namespace

OrdinaryFile::~OrdinaryFile() {
  if (fd_ >= 0) ::close(fd_);
}

OrdinaryFile OpenOrdinaryFile(const std::string& path, int flags, ErrorCode refusal) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) throw HostError(refusal);
  } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
    RaiseErrno(errno);
  }
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) RaiseErrno(errno);
  OrdinaryFile opened(fd, 0);  // closed again when refused
  if (::fstat(fd, &st) != 0) RaiseErrno(errno);
  if (!S_ISREG(st.st_mode)) throw HostError(refusal);
  return OrdinaryFile(opened.release(), static_cast<std::uint64_t>(st.st_size));
}

std::string ReadWholeFile(const OrdinaryFile& file) {
  std::string contents;
  try {
    contents.reserve(static_cast<std::size_t>(file.size()));
    PreparePages(contents.data(), contents.capacity());
    contents.resize(static_cast<std::size_t>(file.size()));
  } catch (const std::bad_alloc&) {
    throw HostError(ErrorCode::kOutOfMemory);
  } catch (const std::length_error&) {
    throw HostError(ErrorCode::kOutOfMemory);
  }
  std::size_t filled = 0;
  while (filled < contents.size()) {
    std::size_t got = ReadAt(file.fd(), contents.data() + filled, contents.size() - filled, filled);
    if (got == 0) break;  // the file was cut short since it was opened
    filled += got;
  }
  contents.resize(filled);
  return contents;
}

std::unique_ptr<ByteSource> MakeFileSource(OrdinaryFile file) {
  return std::make_unique<FileSource>(std::move(file));
}

}  // namespace fl
