// The in-memory list's two rules that are not plain storage: how much room it
// may take (a limit, reserved once, with "Out of memory." when the machine
// cannot hold it) and which of two download stamps is the newer one.
#include "store/record_list.h"

#include <new>
#include <stdexcept>

#include "base/host_error.h"

namespace fl {

namespace {

// A date number as a value that orders by the calendar: yymmdd becomes
// yyyymmdd with two-digit years 80-99 in the 1900s and 00-79 in the 2000s. A
// date of 0 (nothing recorded yet) orders before every real date.
long long CalendarOrder(float date) {
  if (!(date >= 1)) return date < 0 ? -1 : 0;
  // No log writes such a date; the bound only keeps the arithmetic defined.
  if (date >= 1e12f) return 10000000000000000LL;
  long long yymmdd = static_cast<long long>(date);
  long long year = yymmdd / 10000;
  long long monthDay = yymmdd % 10000;
  long long century = year < 80 ? 2000 : 1900;
  return (century + year) * 10000 + monthDay;
}

}  // namespace

bool IsNewer(LastEntryStamp candidate, LastEntryStamp stamp) {
  long long candidateDate = CalendarOrder(candidate.date);
  long long stampDate = CalendarOrder(stamp.date);
  if (candidateDate != stampDate) return candidateDate > stampDate;
  return candidate.time > stamp.time;
}

void RecordList::makeRoom(long maxRecords) {
  room = maxRecords < 0 ? 0 : maxRecords;
  try {
    names.reserve(static_cast<std::size_t>(room));
  } catch (const std::bad_alloc&) {
    throw HostError(ErrorCode::kOutOfMemory);
  } catch (const std::length_error&) {
    throw HostError(ErrorCode::kOutOfMemory);
  }
}

}  // namespace fl
