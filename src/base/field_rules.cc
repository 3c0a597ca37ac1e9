// The scan behind every reader of fields held in memory: it finds each field's
// bounds with memchr and builds nothing, so that the readers of small files
// copy only the fields they return.
#include "base/field_rules.h"

#include <algorithm>
#include <cstring>

namespace fl {

namespace {

constexpr char kCtrlZ = 0x1A;

// Where the text ends: before the first Ctrl-Z of a trailing run made only of
// Ctrl-Z bytes and line ends, as DOS editors left a file. A Ctrl-Z anywhere
// else is an ordinary character.
std::size_t EndOfText(std::string_view text) {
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
std::size_t FindByte(std::string_view text, std::size_t from, std::size_t to, char byte) {
  if (from >= to) return to;
  const void* hit = std::memchr(text.data() + from, byte, to - from);
  return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : to;
}

bool IsBlankRun(std::string_view text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (text[i] != ' ') return false;
  }
  return true;
}

}  // namespace

FieldScanner::FieldScanner(std::string_view text) : text_(text), end_(EndOfText(text)) {}

FieldSpan FieldScanner::next() {
  std::size_t pos = position_;
  afterComma_ = false;
  while (pos < end_ && text_[pos] == ' ') ++pos;

  // The line ends at the next CR LF, LF or lone CR, whichever comes first. The
  // line ends found for an earlier field of the line still stand.
  if (!lineEndsFound_ || nextLineFeed_ < pos) nextLineFeed_ = FindByte(text_, pos, end_, '\n');
  if (!lineEndsFound_ || nextCarriageReturn_ < pos) {
    nextCarriageReturn_ = FindByte(text_, pos, end_, '\r');
  }
  lineEndsFound_ = true;
  std::size_t lineFeed = nextLineFeed_;
  std::size_t contentEnd = std::min(nextCarriageReturn_, lineFeed);
  std::size_t nextLine = end_;
  if (contentEnd < lineFeed) {
    bool crLf = contentEnd + 1 == lineFeed;
    nextLine = crLf ? lineFeed + 1 : contentEnd + 1;
  } else if (lineFeed < end_) {
    nextLine = lineFeed + 1;
  }

  FieldSpan span;
  std::size_t stop;  // where the field's own text ends
  if (pos < contentEnd && text_[pos] == '"') {
    std::size_t close = FindByte(text_, pos + 1, contentEnd, '"');
    span.start = pos + 1;
    span.length = close - pos - 1;
    stop = close < contentEnd ? close + 1 : contentEnd;
  } else {
    stop = FindByte(text_, pos, contentEnd, ',');
    std::size_t last = stop;
    while (last > pos && text_[last - 1] == ' ') --last;
    span.start = pos;
    span.length = last - pos;
  }

  // After the field: a comma before the line end starts another field on this
  // line; anything else up to it is discarded.
  std::size_t comma = FindByte(text_, stop, contentEnd, ',');
  span.textAfterQuote = !IsBlankRun(text_, stop, comma);
  if (comma < contentEnd) {
    position_ = comma + 1;
    afterComma_ = true;
  } else {
    position_ = nextLine;
  }
  return span;
}

bool SingleKeyboardField(std::string_view line, std::string& field) {
  FieldScanner scanner(line);
  if (scanner.atEnd()) {
    field.clear();
    return true;
  }
  FieldSpan span = scanner.next();
  if (span.textAfterQuote || !scanner.atEnd()) return false;
  field.assign(line.substr(span.start, span.length));
  return true;
}

bool ReadsBackAsWritten(std::string_view value) {
  if (!value.empty() && (value.front() == ' ' || value.front() == '"' || value.back() == ' ')) {
    return false;
  }
  return value.find_first_of(",\r\n\x1A") == std::string_view::npos;
}

std::string FieldText(std::string_view value) {
  bool needsQuotes = value.find(',') != std::string_view::npos ||
                     (!value.empty() && (value.front() == ' ' || value.back() == ' '));
  if (needsQuotes && value.find('"') == std::string_view::npos) {
    return "\"" + std::string(value) + "\"";
  }
  return std::string(value);
}

}  // namespace fl
