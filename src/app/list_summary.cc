// The counts come from the files themselves, before and after the work, so
// the line says what the lists on disk gained whatever path the merge took.
#include "app/list_summary.h"

#include <limits>

#include "base/host_error.h"
#include "base/number_format.h"
#include "store/data_file.h"
#include "store/last_entry_text.h"

namespace fl {

namespace {

// The count and stamp of a list file, or nothing when it cannot be read.
std::optional<long> CountOf(HostFiles& files, const char* fileName, LastEntryStamp* stamp) {
  RecordList records;
  records.room = std::numeric_limits<long>::max();  // counted, not checked
  try {
    RereadListFile(files, fileName, records);
  } catch (const HostError&) {
    return std::nullopt;
  }
  if (stamp) *stamp = records.stamp;
  return records.count();
}

std::string Gained(const char* fileName, long before, long after) {
  const long gained = after - before;
  return std::string(fileName) + " " + CountText(static_cast<double>(gained)) +
         (gained == 1 ? " new name" : " new names");
}

}  // namespace

ListCounts CountLists(HostFiles& files, const Settings& settings) {
  ListCounts counts;
  counts.alpha = CountOf(files, kAlphaFileName, &counts.stamp);
  if (settings.sortByExtension) counts.exten = CountOf(files, kExtenFileName, nullptr);
  return counts;
}

std::string ListSummary(const ListCounts& before, const ListCounts& after, bool withDate) {
  std::string line;
  if (before.alpha && after.alpha) line = Gained(kAlphaFileName, *before.alpha, *after.alpha);
  if (before.exten && after.exten) {
    line += (line.empty() ? "" : ", ") + Gained(kExtenFileName, *before.exten, *after.exten);
  }
  if (withDate) line += (line.empty() ? "" : ". ") + LastEntryText(after.stamp);
  return line;
}

}  // namespace fl
