// Bytes read one block after another from a file or from memory, with the
// position movable: what a reader needs to take a file of any size as a stream
// and come back to a place it has passed, without holding the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace fl {

class ByteSource {
 public:
  ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;
  virtual ~ByteSource() = default;

  // Up to `room` bytes from the position on, which then moves behind them;
  // 0 only at the end. Raises HostError (the host's code for a failed read).
  virtual std::size_t read(char* buffer, std::size_t room) = 0;
  // Moves the position to `offset` bytes from the start (the end when beyond
  // it). Raises HostError.
  virtual void seek(std::uint64_t offset) = 0;
};

// The bytes of a text held in memory. Raises nothing.
std::unique_ptr<ByteSource> MakeMemorySource(std::string text);

}  // namespace fl
