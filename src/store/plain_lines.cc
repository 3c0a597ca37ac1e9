// Plain lines, 64 bytes at a time: each block of the text gives a bit mask per
// byte that matters (line feed, carriage return, blank, quote, and the bytes
// that stop a plain line), so that a block of short lines is checked with a
// few mask operations and its names are taken bit by bit, without a branch
// per byte.
#include "store/plain_lines.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fl {

namespace {

constexpr std::size_t kBlock = 64;

struct ByteMasks {
  std::uint64_t lineFeed = 0;
  std::uint64_t carriageReturn = 0;
  std::uint64_t blank = 0;
  std::uint64_t quote = 0;
  std::uint64_t stop = 0;  // comma, Ctrl-Z, NUL
};

#if defined(__SSE2__)
ByteMasks MasksOf(const char* block) {
  ByteMasks masks;
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i ctrlZ = _mm_set1_epi8('\x1a');
  const __m128i zero = _mm_setzero_si128();
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    auto bits = [part](__m128i equal) {
      const int mask = _mm_movemask_epi8(equal);
      return static_cast<std::uint64_t>(static_cast<std::uint16_t>(mask)) << (16 * part);
    };
    masks.lineFeed |= bits(_mm_cmpeq_epi8(bytes, lineFeed));
    masks.carriageReturn |= bits(_mm_cmpeq_epi8(bytes, carriageReturn));
    masks.blank |= bits(_mm_cmpeq_epi8(bytes, blank));
    masks.quote |= bits(_mm_cmpeq_epi8(bytes, quote));
    masks.stop |=
        bits(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, ctrlZ)),
                          _mm_cmpeq_epi8(bytes, zero)));
  }
  return masks;
}
#else
ByteMasks MasksOf(const char* block) {
  ByteMasks masks;
  for (std::size_t i = 0; i < kBlock; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    switch (block[i]) {
      case '\n':
        masks.lineFeed |= bit;
        break;
      case '\r':
        masks.carriageReturn |= bit;
        break;
      case ' ':
        masks.blank |= bit;
        break;
      case '"':
        masks.quote |= bit;
        break;
      case ',':
      case '\x1a':
      case '\0':
        masks.stop |= bit;
        break;
      default:
        break;
    }
  }
  return masks;
}
#endif

}  // namespace

std::size_t TakePlainLines(NameList& names, std::size_t from, std::size_t most) {
  const std::string_view text = names.text();
  std::size_t lineStart = from;
  std::size_t taken = 0;
  // What the block before says of the bytes at its last place: a line feed
  // (so a line starts at this block's first byte), a CR, a blank.
  std::uint64_t lineFeedBefore = 1;  // the first line starts at `from`
  std::uint64_t carriageReturnBefore = 0;
  std::uint64_t blankBefore = 0;
  char padded[kBlock];
  for (std::size_t at = from; at < text.size() && taken < most; at += kBlock) {
    const char* block = text.data() + at;
    const std::size_t inBlock = text.size() - at;
    if (inBlock < kBlock) {
      // The last bytes, followed by bytes that mean nothing to the rules.
      std::memset(padded, 'A', kBlock);
      std::memcpy(padded, block, inBlock);
      block = padded;
    }
    const ByteMasks m = MasksOf(block);
    const std::uint64_t starts = (m.lineFeed << 1) | lineFeedBefore;
    // Every CR is followed by a LF and every LF follows a CR; no line starts
    // with a blank or a quote, none ends with a blank; no stop byte at all.
    const bool plain =
        m.stop == 0 && ((m.lineFeed >> 1) & ~m.carriageReturn) == 0 &&
        ((m.carriageReturn << 1) & ~m.lineFeed) == 0 && (m.lineFeed & 1) == carriageReturnBefore &&
        (starts & (m.blank | m.quote)) == 0 && ((m.carriageReturn >> 1) & m.blank) == 0 &&
        ((m.carriageReturn & 1) & blankBefore) == 0;
    if (!plain) break;
    NameList::Place places[kBlock / 2];  // a line takes two bytes at least
    std::size_t count = 0;
    const std::size_t firstLine = lineStart;
    for (std::uint64_t ends = m.lineFeed; ends != 0 && taken + count < most; ends &= ends - 1) {
      const std::size_t lineFeed = at + static_cast<std::size_t>(std::countr_zero(ends));
      places[count++] = NameList::Place{static_cast<std::uint32_t>(lineStart),
                                        static_cast<std::uint32_t>(lineFeed - 1 - lineStart)};
      lineStart = lineFeed + 1;
    }
    names.appendPlainLines(firstLine, lineStart, places, count);
    taken += count;
    lineFeedBefore = m.lineFeed >> 63;
    carriageReturnBefore = m.carriageReturn >> 63;
    blankBefore = m.blank >> 63;
  }
  return lineStart;
}

}  // namespace fl
