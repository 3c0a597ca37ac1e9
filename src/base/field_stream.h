// The field rules of field_rules.h applied to a stream of bytes instead of a
// text held whole: a file of any size is cut into the same fields a
// FieldScanner cuts from it, a block at a time, each byte looked at a bounded
// number of times, and the reader can come back to a place it has passed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_source.h"

namespace fl {

// Where a field begins in a stream.
struct FieldPlace {
  std::uint64_t offset = 0;  // of the first byte the field's scan looks at
  bool afterComma = false;   // the field before ended at a comma on the same line

  bool operator==(const FieldPlace&) const = default;
};

class FieldStream {
 public:
  static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

  // REQUIRES: the source outlives the stream and is at its start; nothing
  // else moves its position.
  explicit FieldStream(ByteSource& source, std::size_t blockSize = 1 << 16);
  FieldStream(const FieldStream&) = delete;
  FieldStream& operator=(const FieldStream&) = delete;

  // Whether every field has been cut. Raises what the source raises.
  bool atEnd();
  // Cuts the next field: `text` gets its first `keep` bytes (all of it with
  // kWhole); returns the whole field's length. REQUIRES: !atEnd(). Raises what
  // the source raises.
  std::size_t next(std::string& text, std::size_t keep = kWhole);

  // Where the next field begins.
  FieldPlace place() const { return {blockStart_ + at_, afterComma_}; }
  // Comes back to (or goes on to) a place this stream gave. Raises what the
  // source raises.
  void seek(const FieldPlace& place);

 private:
  // The byte at the position without taking it; -1 at the end of the bytes.
  int peek();
  // Whether the text ends at the position: no bytes are left, or a Ctrl-Z
  // stands there that only Ctrl-Z bytes and line ends follow.
  bool textEndsHere();
  // Whether only Ctrl-Z bytes and line ends follow the Ctrl-Z at `offset`
  // (the block holds the bytes from the position on).
  bool trailingRunFrom(std::uint64_t offset);
  // Takes bytes until one that ends the field (a quoted one, or any other:
  // what ends a line, and the closing quote or a comma), or the end of the
  // text; returns the stop byte, not taken, or -1. A Ctrl-Z that does not end
  // the text is taken as an ordinary byte.
  int takeUntil(bool quoted, std::string* text, std::size_t keep, std::size_t* length,
                std::size_t* trailingBlanks);
  bool refill();

  ByteSource& source_;
  std::vector<char> block_;
  std::uint64_t blockStart_ = 0;  // the offset of block_[0]; the source stands behind the block
  std::size_t blockLength_ = 0;
  std::size_t at_ = 0;  // the position within the block
  bool afterComma_ = false;
  // What is known of the trailing run of Ctrl-Z bytes and line ends: where
  // the text ends, once a Ctrl-Z was found to start it; and below which offset
  // a Ctrl-Z is known to be followed by other bytes.
  std::optional<std::uint64_t> textEnd_;
  std::uint64_t ordinaryBefore_ = 0;
  std::vector<char> lookAhead_;
};

}  // namespace fl
