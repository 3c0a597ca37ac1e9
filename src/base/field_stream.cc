// Cutting fields from a stream, a block at a time. The field's bytes are
// found with a table of the bytes that can end it, so a line of any length is
// passed once; only a Ctrl-Z makes the stream look further ahead, once per
// stretch, to learn whether it ends the text.
#include "base/field_stream.h"

#include <algorithm>

namespace fl {
namespace {

constexpr char kCtrlZ = 0x1A;

struct StopTable {
  bool stops[256] = {};
  constexpr StopTable(char a, char b, char c, char d) {
    stops[static_cast<unsigned char>(a)] = true;
    stops[static_cast<unsigned char>(b)] = true;
    stops[static_cast<unsigned char>(c)] = true;
    stops[static_cast<unsigned char>(d)] = true;
  }
};

// An unquoted field (and what follows a closing quote) runs to a comma or the
// line end; a quoted one to the closing quote or the line end. A Ctrl-Z may
// end the text.
constexpr StopTable kPlainStops(',', '\r', '\n', kCtrlZ);
constexpr StopTable kQuotedStops('"', '\r', '\n', kCtrlZ);

bool IsTrailingRunByte(char c) { return c == kCtrlZ || c == '\r' || c == '\n'; }

}  // namespace

FieldStream::FieldStream(ByteSource& source, std::size_t blockSize)
    : source_(source), block_(std::max<std::size_t>(blockSize, 1)) {}

bool FieldStream::refill() {
  blockStart_ += blockLength_;
  at_ = 0;
  blockLength_ = 0;
  blockLength_ = source_.read(block_.data(), block_.size());
  return blockLength_ > 0;
}

int FieldStream::peek() {
  if (at_ == blockLength_ && !refill()) return -1;
  return static_cast<unsigned char>(block_[at_]);
}

bool FieldStream::trailingRunFrom(std::uint64_t offset) {
  if (textEnd_) return offset >= *textEnd_;
  if (offset < ordinaryBefore_) return false;
  for (std::size_t i = at_; i < blockLength_; ++i) {
    if (!IsTrailingRunByte(block_[i])) {
      ordinaryBefore_ = blockStart_ + i;
      return false;
    }
  }
  // Beyond the block: read on, then put the source back behind the block.
  const std::uint64_t behind = blockStart_ + blockLength_;
  lookAhead_.resize(block_.size());
  std::uint64_t looked = behind;
  bool ordinary = false;
  while (!ordinary) {
    std::size_t count = source_.read(lookAhead_.data(), lookAhead_.size());
    if (count == 0) break;
    for (std::size_t i = 0; i < count; ++i) {
      if (!IsTrailingRunByte(lookAhead_[i])) {
        ordinaryBefore_ = looked + i;
        ordinary = true;
        break;
      }
    }
    looked += count;
  }
  source_.seek(behind);
  if (ordinary) return false;
  textEnd_ = offset;
  return true;
}

bool FieldStream::textEndsHere() {
  int c = peek();
  if (c < 0) return true;
  return c == kCtrlZ && trailingRunFrom(blockStart_ + at_);
}

bool FieldStream::atEnd() { return !afterComma_ && textEndsHere(); }

int FieldStream::takeUntil(const bool* stops, std::string* text, std::size_t keep,
                           std::size_t* length, std::size_t* trailingBlanks) {
  // Takes block_[at_, at_ + count) into the field.
  auto take = [&](std::size_t count) {
    const char* begin = block_.data() + at_;
    if (text != nullptr && text->size() < keep) {
      text->append(begin, std::min(count, keep - text->size()));
    }
    if (length != nullptr) *length += count;
    if (trailingBlanks != nullptr && count > 0) {
      std::size_t blanks = 0;
      while (blanks < count && begin[count - 1 - blanks] == ' ') ++blanks;
      *trailingBlanks = blanks < count ? blanks : *trailingBlanks + blanks;
    }
    at_ += count;
  };
  for (;;) {
    if (at_ == blockLength_ && !refill()) return -1;
    std::size_t stop = at_;
    while (stop < blockLength_ && !stops[static_cast<unsigned char>(block_[stop])]) ++stop;
    take(stop - at_);
    if (at_ == blockLength_) continue;
    char c = block_[at_];
    if (c != kCtrlZ) return static_cast<unsigned char>(c);
    if (trailingRunFrom(blockStart_ + at_)) return -1;
    take(1);  // a Ctrl-Z inside the text is an ordinary byte
  }
}

std::size_t FieldStream::next(std::string& text, std::size_t keep) {
  text.clear();
  afterComma_ = false;
  while (peek() == ' ') ++at_;

  std::size_t length = 0;
  int stop;
  if (peek() == '"') {
    ++at_;
    stop = takeUntil(kQuotedStops.stops, &text, keep, &length, nullptr);
    // What follows the closing quote up to the next comma or line end is
    // discarded.
    if (stop == '"') {
      ++at_;
      stop = takeUntil(kPlainStops.stops, nullptr, 0, nullptr, nullptr);
    }
  } else {
    std::size_t trailingBlanks = 0;
    stop = takeUntil(kPlainStops.stops, &text, keep, &length, &trailingBlanks);
    length -= trailingBlanks;
    if (text.size() > length) text.resize(length);
  }

  if (stop == ',') {
    ++at_;
    afterComma_ = true;
  } else if (stop == '\r') {
    ++at_;
    if (peek() == '\n') ++at_;
  } else if (stop == '\n') {
    ++at_;
  }
  return length;
}

void FieldStream::seek(const FieldPlace& place) {
  afterComma_ = place.afterComma;
  if (place.offset >= blockStart_ && place.offset <= blockStart_ + blockLength_) {
    at_ = static_cast<std::size_t>(place.offset - blockStart_);
    return;
  }
  source_.seek(place.offset);
  blockStart_ = place.offset;
  blockLength_ = 0;
  at_ = 0;
}

}  // namespace fl
