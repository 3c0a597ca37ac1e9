// The usage log read as a stream of fields. Only the place the log stands at
// and the lines of the last chunk are kept, so a log of many years costs the
// memory of one chunk and one sequential read per pass.
#include "update/usage_log.h"

#include <algorithm>

#include "update/log_line.h"

namespace fl {

UsageLog::UsageLog(std::unique_ptr<ByteSource> source, std::size_t blockSize)
    : source_(std::move(source)), stream_(*source_, blockSize) {}

UsageLog::UsageLog(std::string text) : UsageLog(MakeMemorySource(std::move(text))) {}

const LogField& UsageLog::next(std::size_t keep) {
  field_.length = stream_.next(field_.text, std::max(keep, kLeadingBytes));
  // A field that has its own date and time passes them on to the short
  // fields after it.
  if (field_.length >= kStampedLength) here_.carried = LineStamp(field_.text);
  field_.stamp = here_.carried;
  here_.field += 1;
  here_.at = stream_.place();
  return field_;
}

void UsageLog::nextInto(std::string& text) {
  const std::size_t length = stream_.next(text);
  if (length >= kStampedLength) here_.carried = LineStamp(text);
  here_.field += 1;
  here_.at = stream_.place();
}

void UsageLog::seek(const Place& place) {
  stream_.seek(place.at);
  here_ = place;
}

void UsageLog::seekField(std::size_t field) {
  if (field == here_.field) return;
  // The nearest place known before the field.
  Place from = field > here_.field ? here_ : Place{};
  for (std::size_t i = 0; i < held_.count; ++i) {
    const Place& after = held_[i].after;
    if (after.field <= field && after.field > from.field) from = after;
  }
  if (from.field != here_.field) seek(from);
  while (here_.field < field && !atEnd()) next(kLeadingBytes);
}

}  // namespace fl
