// The field rules, once for the keyboard and every file: a usage log of a
// million lines goes through readField, so the scan works on the text in place
// and builds nothing but the field it returns.
#include "console/field_reader.h"

#include <cstring>

#include "console/host_error.h"
#include "console/number_format.h"

namespace fl {

namespace {

constexpr char kCtrlZ = 0x1A;

// Where the file ends: before the first Ctrl-Z of a trailing run made only of
// Ctrl-Z bytes and line ends. A Ctrl-Z anywhere else is an ordinary character.
std::size_t endOfText(const std::string& text) {
  std::size_t end = text.size();
  std::size_t i = text.size();
  while (i > 0) {
    char c = text[i - 1];
    if (c == kCtrlZ) {
      end = i - 1;
    } else if (c != '\r' && c != '\n') {
      break;
    }
    --i;
  }
  return end;
}

// Drops trailing blanks of an unquoted field.
std::string_view trimRight(std::string_view s) {
  std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

}  // namespace

FieldReader::FieldReader(std::string text) : text_(std::move(text)) { end_ = endOfText(text_); }

bool FieldReader::atEnd() const { return position_ >= end_ && !afterComma_; }

std::string FieldReader::readField() {
  std::string_view view(text_.data(), end_);
  std::size_t pos = position_;
  if (pos >= end_ && !afterComma_) throw HostError(ErrorCode::kInputPastEnd);
  afterComma_ = false;
  ++fieldsRead_;

  while (pos < end_ && view[pos] == ' ') ++pos;

  // The line ends at the next LF (a CR right before it belongs to the line end).
  const char* base = view.data();
  const void* lf = std::memchr(base + pos, '\n', end_ - pos);
  std::size_t lineEnd = lf ? static_cast<const char*>(lf) - base : end_;
  std::size_t contentEnd = lineEnd;
  if (lf && contentEnd > pos && view[contentEnd - 1] == '\r') --contentEnd;
  std::size_t next = lf ? lineEnd + 1 : end_;  // where the following line starts

  std::string field;
  std::size_t stop;  // where the field's own text ends
  if (pos < contentEnd && view[pos] == '"') {
    std::size_t open = pos + 1;
    const void* quote = std::memchr(base + open, '"', contentEnd - open);
    std::size_t close = quote ? static_cast<const char*>(quote) - base : contentEnd;
    field.assign(base + open, close - open);
    stop = quote ? close + 1 : contentEnd;
  } else {
    const void* comma = std::memchr(base + pos, ',', contentEnd - pos);
    stop = comma ? static_cast<const char*>(comma) - base : contentEnd;
    field = trimRight(view.substr(pos, stop - pos));
  }

  // After the field: a comma before the line end starts another field on this
  // line; anything else up to it is discarded.
  const void* comma =
      stop < contentEnd ? std::memchr(base + stop, ',', contentEnd - stop) : nullptr;
  if (comma) {
    position_ = static_cast<const char*>(comma) - base + 1;
    afterComma_ = true;
  } else {
    position_ = next;
  }
  return field;
}

float FieldReader::readNumber() {
  std::string field = readField();
  return parseNumberField(field).value_or(0.0f);
}

bool singleKeyboardField(std::string_view line, std::string& field) {
  std::size_t pos = line.find_first_not_of(' ');
  if (pos == std::string_view::npos) {
    field.clear();
    return true;
  }
  if (line[pos] == '"') {
    std::size_t close = line.find('"', pos + 1);
    if (close == std::string_view::npos) {
      field.assign(line.substr(pos + 1));
      return true;
    }
    if (line.find_first_not_of(' ', close + 1) != std::string_view::npos) return false;
    field.assign(line.substr(pos + 1, close - pos - 1));
    return true;
  }
  if (line.find(',', pos) != std::string_view::npos) return false;
  field.assign(trimRight(line.substr(pos)));
  return true;
}

}  // namespace fl
