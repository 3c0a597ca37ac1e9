// The in-memory list's two rules that are not plain storage: how much room it
// may take (a limit, with "Out of memory." when the machine could not hold it)
// and which of two download stamps is the newer one.
#include "store/record_list.h"

#include <cstdint>
#include <cstdlib>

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
  // What a full list may take at most: each name's place, its bytes and its
  // line end, and room to grow while it is read. The memory is asked for and
  // given back at once, so that a capacity the machine cannot hold is told
  // when the lists are sized, not half-way through a run; it is never used.
  constexpr std::size_t kRoomPerName = 32;
  const std::size_t names = static_cast<std::size_t>(room);
  if (names > SIZE_MAX / kRoomPerName) throw HostError(ErrorCode::kOutOfMemory);
  void* volatile probe = std::malloc(names * kRoomPerName);
  if (probe == nullptr && names > 0) throw HostError(ErrorCode::kOutOfMemory);
  std::free(probe);
}

}  // namespace fl
