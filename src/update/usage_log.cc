// Cuts the usage log into fields once per run, by the field rules every file
// is read with, keeping only where each field lies in the text: a log of a
// million lines is indexed in one pass and never copied.
#include "update/usage_log.h"

#include "base/field_rules.h"
#include "update/log_line.h"

namespace fl {

UsageLog::UsageLog(std::string text) : text_(std::move(text)) {
  LastEntryStamp carried;  // numbers of the last field that had its own
  FieldScanner scanner(text_);
  while (!scanner.atEnd()) {
    FieldSpan span = scanner.next();
    std::string_view field(text_.data() + span.start, span.length);
    if (HasLineStamp(field)) carried = LineStamp(field);
    fields_.push_back({span.start, span.length, carried.date, carried.time});
  }
}

}  // namespace fl
