// The counts come from the files themselves, before and after the work, so
// the line says what the lists on disk gained whatever path the merge took.
#include "app/list_summary.h"

#include "base/number_format.h"
#include "store/data_file.h"
#include "store/last_entry_text.h"

namespace fl {

namespace {

std::string Gained(const char* fileName, long before, long after) {
  const long gained = after - before;
  return std::string(fileName) + " " + CountText(static_cast<double>(gained)) +
         (gained == 1 ? " new name" : " new names");
}

}  // namespace

ListCounts CountLists(ScriptRun& run, const Settings& settings) {
  ListCounts counts;
  RecordList records;
  run.loadList(settings, records, kAlphaFileName);
  counts.alpha = records.count();
  counts.stamp = records.stamp;
  if (settings.sortByExtension) {
    run.loadList(settings, records, kExtenFileName);
    counts.exten = records.count();
  }
  return counts;
}

std::string ListSummary(const ListCounts& before, const ListCounts& after, bool withDate) {
  std::string line = Gained(kAlphaFileName, before.alpha, after.alpha);
  if (after.exten) line += ", " + Gained(kExtenFileName, before.exten.value_or(0), *after.exten);
  if (withDate) line += ". " + LastEntryText(after.stamp);
  return line;
}

}  // namespace fl
