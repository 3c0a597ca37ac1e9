// Plain lines, 64 bytes at a time: each block of the text gives a bit mask per
// byte that matters (line feed, carriage return, blank, quote, dot, and the
// bytes that stop a plain line), so that a block of short lines is checked
// with a few mask operations and its names are taken bit by bit, without a
// branch per byte. Each name is compared with the one before it while both
// are at hand, so that the order of a long list costs no second pass.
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
  std::uint64_t dot = 0;
  std::uint64_t stop = 0;  // comma, Ctrl-Z, NUL
};

#if defined(__SSE2__)
template <bool kDots>
ByteMasks MasksOf(const char* block) {
  ByteMasks masks;
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i dot = _mm_set1_epi8('.');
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
    if constexpr (kDots) masks.dot |= bits(_mm_cmpeq_epi8(bytes, dot));
    masks.stop |=
        bits(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, ctrlZ)),
                          _mm_cmpeq_epi8(bytes, zero)));
  }
  return masks;
}
#else
template <bool kDots>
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
      case '.':
        masks.dot |= bit;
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

// The first eight bytes from p as they stand in memory, the bytes past length
// as zero. REQUIRES: eight bytes can be read from p.
std::uint64_t RawWord(const char* p, std::size_t length) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  if (length >= 8) return word;
  if constexpr (std::endian::native == std::endian::little) {
    return word & ((std::uint64_t{1} << (8 * length)) - 1);
  } else {
    return length == 0 ? 0 : word & (~std::uint64_t{0} << (64 - 8 * length));
  }
}

// Below 0 or above 0 as the bytes of a come before or after those of b, for
// two words that differ: their first differing byte decides. A plain line
// holds no NUL, so a zero byte past the end of the shorter one sorts first.
int OrderOfWords(std::uint64_t a, std::uint64_t b) {
  if constexpr (std::endian::native == std::endian::little) {
    const int shift = std::countr_zero(a ^ b) & ~7;
    return static_cast<std::uint8_t>(a >> shift) < static_cast<std::uint8_t>(b >> shift) ? -1 : 1;
  } else {
    return a < b ? -1 : 1;
  }
}

// How the names taken so far stand in the order, one name after another.
// The name and the extension before are kept as plain numbers, so that a name
// costs a few register operations.
class OrderWatch {
 public:
  OrderWatch(std::string_view text, SortOrder order) : text_(text), order_(order) {}

  // The next name, and for the order by extension where its extension is.
  void next(std::size_t at, std::size_t length, std::size_t extension,
            std::size_t extensionLength) {
    const std::uint64_t word = wordAt(at, length);
    if (order_ == SortOrder::ByExtension) {
      const std::uint64_t extensionWord = wordAt(extension, extensionLength);
      if (!first_ && found_.inOrder) {
        const int comparison =
            compare(previousExtension_, previousExtensionLength_, previousExtensionWord_, extension,
                    extensionLength, extensionWord);
        if (comparison != 0) {
          if (comparison > 0) found_ = RecordedOrder{false, false};
          first_ = true;  // names of two extensions are not compared
        }
      }
      previousExtension_ = extension;
      previousExtensionLength_ = extensionLength;
      previousExtensionWord_ = extensionWord;
    }
    if (!first_ && found_.inOrder) {
      const int comparison = compare(previous_, previousLength_, previousWord_, at, length, word);
      if (comparison > 0) found_ = RecordedOrder{false, false};
      if (comparison == 0) found_.withoutRepeats = false;
    }
    first_ = false;
    previous_ = at;
    previousLength_ = length;
    previousWord_ = word;
  }
  RecordedOrder found() const { return found_; }

 private:
  // The first word at `at`, or none (all ones) where eight bytes cannot be read.
  std::uint64_t wordAt(std::size_t at, std::size_t length) const {
    return at + 8 <= text_.size() ? RawWord(text_.data() + at, length) : kNoWord;
  }
  // Below 0, 0 or above 0 as the text at a sorts before, with or after the
  // text at b: by their first words when they differ, else byte by byte.
  int compare(std::size_t a, std::size_t aLength, std::uint64_t aWord, std::size_t b,
              std::size_t bLength, std::uint64_t bWord) const {
    if (aWord != kNoWord && bWord != kNoWord) {
      if (aWord != bWord) return OrderOfWords(aWord, bWord);
      if (aLength <= 8 || bLength <= 8) {
        return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
      }
    }
    return text_.substr(a, aLength).compare(text_.substr(b, bLength));
  }

  // Marks a word that could not be read. A word that happens to read so only
  // sends its comparison the long way.
  static constexpr std::uint64_t kNoWord = ~std::uint64_t{0};

  std::string_view text_;
  SortOrder order_;
  bool first_ = true;
  std::size_t previous_ = 0;
  std::size_t previousLength_ = 0;
  std::uint64_t previousWord_ = 0;
  std::size_t previousExtension_ = 0;
  std::size_t previousExtensionLength_ = 0;
  std::uint64_t previousExtensionWord_ = 0;
  RecordedOrder found_;
};

// The bits from `from` up to `to` of a block (0 <= from <= to <= 64).
std::uint64_t BitsBetween(std::size_t from, std::size_t to) {
  const std::uint64_t below = to >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
  return from >= 64 ? 0 : below & (~std::uint64_t{0} << from);
}

}  // namespace

std::size_t TakePlainLines(NameList& names, std::size_t from, std::size_t most,
                           std::optional<SortOrder> order) {
  const std::string_view text = names.text();
  const bool watching = order.has_value();
  const bool byExtension = order == SortOrder::ByExtension;
  OrderWatch watch(text, order.value_or(SortOrder::Alphabetical));
  std::size_t lineStart = from;
  std::size_t lineDot = std::string_view::npos;  // the first "." of the line begun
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
    const ByteMasks m = byExtension ? MasksOf<true>(block) : MasksOf<false>(block);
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
      const std::size_t bit = static_cast<std::size_t>(std::countr_zero(ends));
      const std::size_t lineFeed = at + bit;
      const std::size_t length = lineFeed - 1 - lineStart;
      std::size_t extension = lineFeed - 1;  // no "." or a last one: no extension
      if (byExtension) {
        if (lineDot == std::string_view::npos) {
          const std::uint64_t dots = m.dot & BitsBetween(lineStart > at ? lineStart - at : 0, bit);
          if (dots != 0) lineDot = at + static_cast<std::size_t>(std::countr_zero(dots));
        }
        if (lineDot != std::string_view::npos) extension = lineDot + 1;
      }
      if (watching) watch.next(lineStart, length, extension, lineFeed - 1 - extension);
      places[count++] = NameList::Place{static_cast<std::uint32_t>(lineStart),
                                        static_cast<std::uint32_t>(length)};
      lineStart = lineFeed + 1;
      lineDot = std::string_view::npos;
    }
    names.appendPlainLines(firstLine, lineStart, places, count);
    taken += count;
    if (byExtension && lineDot == std::string_view::npos && lineStart < at + kBlock) {
      // The first "." of the line that goes on into the next block.
      const std::uint64_t dots = m.dot & BitsBetween(lineStart > at ? lineStart - at : 0, kBlock);
      if (dots != 0) lineDot = at + static_cast<std::size_t>(std::countr_zero(dots));
    }
    lineFeedBefore = m.lineFeed >> 63;
    carriageReturnBefore = m.carriageReturn >> 63;
    blankBefore = m.blank >> 63;
  }
  if (watching) names.setKnownOrder(NameList::KnownOrder{*order, watch.found(), names.size()});
  return lineStart;
}

}  // namespace fl
