// Splits the usage log into fields once per run, by the same rules as the
// FieldReader of every other file, but keeping only where each field lies in
// the text: a log of a million lines is indexed in one pass and never copied.
#include "update/usage_log.h"

#include <cstring>

#include "update/log_line.h"

namespace fl {

namespace {

constexpr char kCtrlZ = 0x1A;

// Where the text ends: before the first Ctrl-Z of a trailing run made only of
// Ctrl-Z bytes and line ends, as DOS editors left a file.
std::size_t endOfText(const std::string& text) {
  std::size_t end = text.size();
  for (std::size_t i = text.size(); i > 0; --i) {
    char c = text[i - 1];
    if (c == kCtrlZ) {
      end = i - 1;
    } else if (c != '\r' && c != '\n') {
      break;
    }
  }
  return end;
}

// Where a byte occurs in [from, to), or `to` when it does not.
std::size_t findByte(const char* base, std::size_t from, std::size_t to, char byte) {
  if (from >= to) return to;
  const void* hit = std::memchr(base + from, byte, to - from);
  return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : to;
}

}  // namespace

UsageLog::UsageLog(std::string text) : text_(std::move(text)) { split(endOfText(text_)); }

void UsageLog::split(std::size_t end) {
  const char* base = text_.data();
  LastEntryStamp carried;  // numbers of the last field that had its own
  auto add = [&](std::size_t start, std::size_t length) {
    std::string_view field(base + start, length);
    if (hasLineStamp(field)) carried = lineStamp(field);
    fields_.push_back({start, length, carried.date, carried.time});
  };

  std::size_t lineStart = 0;
  while (lineStart < end) {
    std::size_t lineFeed = findByte(base, lineStart, end, '\n');
    std::size_t contentEnd = lineFeed;
    if (lineFeed < end && contentEnd > lineStart && base[contentEnd - 1] == '\r') --contentEnd;

    // The fields of one line: each ends at a comma or at the line end.
    std::size_t pos = lineStart;
    for (;;) {
      while (pos < contentEnd && base[pos] == ' ') ++pos;
      std::size_t stop;  // where the field's own text ends
      if (pos < contentEnd && base[pos] == '"') {
        std::size_t close = findByte(base, pos + 1, contentEnd, '"');
        add(pos + 1, close - pos - 1);
        stop = close < contentEnd ? close + 1 : contentEnd;
      } else {
        stop = findByte(base, pos, contentEnd, ',');
        std::size_t last = stop;
        while (last > pos && base[last - 1] == ' ') --last;
        add(pos, last - pos);
      }
      std::size_t comma = findByte(base, stop, contentEnd, ',');
      if (comma == contentEnd) break;
      pos = comma + 1;
    }
    lineStart = lineFeed + 1;
  }
}

}  // namespace fl
