// Cutting fields from a stream, a block at a time. The field's bytes are
// found by looking for the four bytes that can end it, sixteen bytes at a time
// where the processor allows, so a line of any length is passed once; only a
// Ctrl-Z makes the stream look further ahead, once per stretch, to learn
// whether it ends the text.
#include "base/field_stream.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fl {
namespace {

constexpr char kCtrlZ = 0x1A;

// The four bytes that can end a field of one kind.
struct StopBytes {
  char bytes[4];
  bool stops[256] = {};
  constexpr StopBytes(char a, char b, char c, char d) : bytes{a, b, c, d} {
    for (char stop : bytes) stops[static_cast<unsigned char>(stop)] = true;
  }
};

// An unquoted field (and what follows a closing quote) runs to a comma or the
// line end; a quoted one to the closing quote or the line end. A Ctrl-Z may
// end the text.
constexpr StopBytes kPlainStops(',', '\r', '\n', kCtrlZ);
constexpr StopBytes kQuotedStops('"', '\r', '\n', kCtrlZ);

// The first of the stop bytes from `from` on, or `to` when none comes before it.
const char* FindStop(const char* from, const char* to, const StopBytes& stops) {
  // An empty field (a line end after a line end, a comma after a comma)
  // needs no more than a look.
  if (from == to || stops.stops[static_cast<unsigned char>(*from)]) return from;
#if defined(__SSE2__)
  const __m128i a = _mm_set1_epi8(stops.bytes[0]);
  const __m128i b = _mm_set1_epi8(stops.bytes[1]);
  const __m128i c = _mm_set1_epi8(stops.bytes[2]);
  const __m128i d = _mm_set1_epi8(stops.bytes[3]);
  for (; to - from >= 16; from += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i found =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, a), _mm_cmpeq_epi8(bytes, b)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, c), _mm_cmpeq_epi8(bytes, d)));
    const int mask = _mm_movemask_epi8(found);
    if (mask != 0) return from + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  while (from < to && !stops.stops[static_cast<unsigned char>(*from)]) ++from;
  return from;
}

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

int FieldStream::takeUntil(bool quoted, std::string* text, std::size_t keep, std::size_t* length,
                           std::size_t* trailingBlanks) {
  const StopBytes& stops = quoted ? kQuotedStops : kPlainStops;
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
    const char* const from = block_.data() + at_;
    take(static_cast<std::size_t>(FindStop(from, block_.data() + blockLength_, stops) - from));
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
    stop = takeUntil(true, &text, keep, &length, nullptr);
    // What follows the closing quote up to the next comma or line end is
    // discarded.
    if (stop == '"') {
      ++at_;
      stop = takeUntil(false, nullptr, 0, nullptr, nullptr);
    }
  } else {
    std::size_t trailingBlanks = 0;
    stop = takeUntil(false, &text, keep, &length, &trailingBlanks);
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
