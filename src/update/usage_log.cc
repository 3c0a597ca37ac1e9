// The usage log read as a stream of fields. Only the place the log stands at
// and the few places the last chunk may resume from are kept, so a log of
// many years costs the memory of one chunk and one sequential read per pass.
#include "update/usage_log.h"

#include <algorithm>

#include "update/log_line.h"

namespace fl {

UsageLog::UsageLog(std::unique_ptr<ByteSource> source, std::size_t blockSize)
    : source_(std::move(source)), stream_(*source_, blockSize) {}

UsageLog::UsageLog(std::string text) : UsageLog(MakeMemorySource(std::move(text))) {}

LogField& UsageLog::next(std::size_t keep) {
  field_.length = stream_.next(field_.text, std::max(keep, kLeadingBytes));
  // A field that has its own date and time passes them on to the short
  // fields after it.
  if (field_.length >= kStampedLength) here_.carried = LineStamp(field_.text);
  field_.stamp = here_.carried;
  here_.field += 1;
  here_.at = stream_.place();
  return field_;
}

void UsageLog::seek(const Place& place) {
  stream_.seek(place.at);
  here_ = place;
}

void UsageLog::seekField(std::size_t field) {
  if (field == here_.field) return;
  for (const Place& place : places_) {
    if (place.field == field) {
      seek(place);
      return;
    }
  }
  if (field < here_.field) seek(Place{});
  while (here_.field < field && !atEnd()) next(kLeadingBytes);
}

}  // namespace fl
