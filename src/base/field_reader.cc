// Fields of a file held in memory, copied out one at a time as they are read.
#include "base/field_reader.h"

#include "base/host_error.h"
#include "base/number_format.h"

namespace fl {

FieldReader::FieldReader(std::string text) : text_(std::move(text)), scanner_(text_) {}

std::string FieldReader::readField() {
  if (scanner_.atEnd()) throw HostError(ErrorCode::kInputPastEnd);
  ++fieldsRead_;
  FieldSpan span = scanner_.next();
  return text_.substr(span.start, span.length);
}

float FieldReader::readNumber() { return ParseNumberField(readField()).value_or(0.0f); }

}  // namespace fl
