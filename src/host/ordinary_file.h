// Opening only ordinary files. A name may lead (through links) to a folder, a
// FIFO, a device or a socket; none of them is ever opened in a way that could
// block, and none is read or written: they are refused before a byte moves.
// What is read is bounded by the file's size when it was opened.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/byte_source.h"
#include "base/host_error.h"

namespace fl {

// An open descriptor of an ordinary file, closed when dropped.
class OrdinaryFile {
 public:
  OrdinaryFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  OrdinaryFile(OrdinaryFile&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}
  OrdinaryFile& operator=(OrdinaryFile&&) = delete;
  ~OrdinaryFile();

  int fd() const { return fd_; }
  // Hands the descriptor over; the object then closes nothing.
  int release() { return std::exchange(fd_, -1); }
  // The size when it was opened: nothing beyond it is ever read.
  std::uint64_t size() const { return size_; }

 private:
  int fd_;
  std::uint64_t size_;
};

// Opens `path` with `flags` (O_RDONLY, or O_RDWR | O_CREAT to create it when
// missing) only when it is, after following links, an ordinary file; the open
// never blocks, whatever the path leads to. Raises `refusal` for anything
// else, and the errno's code when the open fails (53 when it is missing).
OrdinaryFile OpenOrdinaryFile(const std::string& path, int flags, ErrorCode refusal);

// The file's bytes up to its size at the open. Raises 57 for a failed read, 7
// when memory does not suffice.
std::string ReadWholeFile(const OrdinaryFile& file);

// The file as a stream of bytes, up to its size at the open; the source owns
// the descriptor. Raises nothing itself; its reads raise 57 when they fail.
std::unique_ptr<ByteSource> MakeFileSource(OrdinaryFile file);

}  // namespace fl
