// AlphaMerge and ExtenMerge: the screen side of a merge (the dots, the
// duplicate reports, the no-new-entries prompt) around the ordering of
// neighbour_sort and the back-up and write of the list file. A list whose
// recorded names are in order (every list after its first merge) is merged by
// halving: only the new names are placed, compared and looked up.
#include "store/merge.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "store/backup.h"
#include "store/data_file.h"
#include "store/duplicates.h"
#include "store/neighbour_sort.h"

namespace fl {
namespace {

// How many merged names are kept for the duplicate removal of the last chunk;
// past that it looks at every pair of the list.
constexpr std::size_t kMostMergedKept = std::size_t{1} << 16;

// Whether the ordered names (indices into names), with repeated names left
// out when duplicates are to be removed, are exactly the names as loaded.
bool EqualsLoadedList(const std::vector<std::string_view>& names, std::size_t loadedCount,
                      const std::vector<std::size_t>& order, bool removingDuplicates) {
  std::size_t kept = 0;
  for (std::size_t p = 0; p < order.size(); ++p) {
    const std::string_view name = names[order[p]];
    if (removingDuplicates && p > 0 && name == names[order[p - 1]]) continue;
    if (kept == loadedCount || name != names[kept]) return false;
    ++kept;
  }
  return kept == loadedCount;
}

// Whether two of the new names are equal.
bool NewNamesRepeat(std::vector<std::string_view> added) {
  std::sort(added.begin(), added.end());
  return std::adjacent_find(added.begin(), added.end()) != added.end();
}

void PrintDots(Console& console, std::size_t placed, long passes) {
  console.printText(std::string(placed, '.'), End::Stay);
  console.printText(std::string(static_cast<std::size_t>(passes), '.'), End::Stay);
}

// Puts the last k names of the list in order, printing a dot per new name and
// one per ordering pass. Returns whether the list, once freed of duplicates
// (when they are to be removed), will be the list as it was loaded: then
// nothing new came in. This, not the count of new names left, decides whether
// the list is written, so duplicates already on disk never hide a new name.
// Leaves in session.lastList what it knows of the list it leaves.
bool OrderWithDots(Console& console, RecordList& records, MergeSession& session, long k,
                   SortOrder order, bool removingDuplicates) {
  NameList& names = records.names;
  const std::size_t newCount = static_cast<std::size_t>(std::clamp(k, 0L, records.count()));
  MergeSession::LeftList last = std::move(session.lastList);
  const bool handedOn = session.recordsHoldLastList && last.known && last.order == order;
  session.recordsHoldLastList = false;
  session.lastList = MergeSession::LeftList{};

  const std::vector<NameList::Place> places = names.takeBack(newCount);
  std::vector<std::string_view> added;
  added.reserve(newCount);
  for (NameList::Place place : places) added.push_back(names.nameOf(place));

  // As every list is after its first merge: the recorded names in order. The
  // list then comes out as it was loaded only when no name is added (or, with
  // duplicates removed, when every new name is recorded and no recorded name
  // is repeated), and the new names are merged in where they stand.
  const RecordedOrder recorded =
      handedOn ? RecordedOrder{true, last.withoutRepeats} : ExamineRecorded(names, order);
  if (recorded.inOrder) {
    const OrderedMerge merge = OrderAfterOrderedRecords(names, places, order);
    const bool everyNewRecorded = merge.alreadyRecorded == newCount;
    const bool someNewRecorded = merge.alreadyRecorded > 0;
    const bool nothingNew =
        removingDuplicates ? recorded.withoutRepeats && everyNewRecorded : newCount == 0;
    MergeSession::LeftList left;
    left.known = true;
    left.order = order;
    left.withoutRepeats = recorded.withoutRepeats && !someNewRecorded && !NewNamesRepeat(added);
    left.mergedKept = handedOn ? last.mergedKept : recorded.withoutRepeats;
    if (handedOn) left.merged = std::move(last.merged);
    if (left.mergedKept && left.merged.size() + added.size() > kMostMergedKept) {
      left.mergedKept = false;
      left.merged.clear();
    }
    if (left.mergedKept) left.merged.insert(left.merged.end(), added.begin(), added.end());
    PrintDots(console, newCount, merge.passes);
    session.lastList = std::move(left);
    return nothingNew;
  }

  // A list out of order (converted from an old file, or edited by hand) is
  // ordered whole, once.
  const std::size_t loadedCount = names.size();
  for (NameList::Place place : places) names.insert(names.size(), place);
  const std::vector<std::string_view> all(names.begin(), names.end());
  NeighbourSort sorted = SortByNeighbourPasses(all, newCount, order);
  PrintDots(console, newCount, sorted.passes);
  const bool nothingNew = EqualsLoadedList(all, loadedCount, sorted.order, removingDuplicates);
  names.reorder(sorted.order);
  return nothingNew;
}

// The duplicate removal of the last chunk: none for a list known to hold no
// name twice, the runs of the merged names when only those can repeat, else
// every pair. Afterwards no name repeats.
long RemoveRepeats(Console& console, RecordList& records, MergeSession& session, SortOrder order) {
  MergeSession::LeftList& left = session.lastList;
  long removed = 0;
  if (!left.known) {
    removed = RemoveDuplicates(console, records.names, session.runningNewCount);
  } else if (!left.withoutRepeats) {
    // Looking up each merged name costs two halvings; past a point a pass over
    // the whole list costs less.
    const double lookups =
        2.0 * static_cast<double>(left.merged.size()) * std::log2(records.names.size() + 2.0);
    removed = left.mergedKept && lookups < static_cast<double>(records.names.size())
                  ? RemoveDuplicatesOf(console, records.names, std::move(left.merged), order,
                                       session.runningNewCount)
                  : RemoveDuplicates(console, records.names, session.runningNewCount);
  }
  session.lastList = MergeSession::LeftList{true, order, true, true, {}};
  return removed;
}

void BackUpAndWrite(Services& services, const Settings& settings, RecordList& records,
                    MergeSession& session, const char* fileName, const MergeOptions& options,
                    bool emptyLineBeforeNames) {
  BackupDataFile(services, settings, session.backups, fileName);
  // The list writer of old printed an empty line between the count and the names.
  if (emptyLineBeforeNames) services.console.printText("");
  records.stamp = options.stampToWrite;
  if (options.holdIn != nullptr) {
    options.holdIn->hold(fileName, options.stampToWrite);
  } else {
    WriteListFile(services.files, fileName, options.stampToWrite, records);
  }
}

}  // namespace

void PrintSortingMessage(Console& console, MergeSession& session, long onDisk, long k,
                         bool byExtension) {
  if (k == 0) return;
  console.printText("Sorting", End::Stay);
  console.printNumber(static_cast<float>(onDisk), End::Stay);
  console.printText("records on disk plus", End::Stay);
  console.printNumber(static_cast<float>(k), End::Stay);
  std::string words = k == 1 ? "new entry" : "new entries";
  console.printText(words + (byExtension ? " by extension" : " alphabetically"), End::Stay);
  session.runningNewCount += k;
}

MergeResult AlphaMerge(Services& services, const Settings& settings, RecordList& records,
                       MergeSession& session, const MergeOptions& options) {
  Console& console = services.console;
  const long k = std::clamp(options.newCount, 0L, records.count());
  const bool removingDuplicates = !options.moreFollows;
  bool nothingNew =
      OrderWithDots(console, records, session, k, SortOrder::Alphabetical, removingDuplicates);
  console.printText("");
  session.carriedCount = k;
  console.printText("");
  long removed = 0;
  if (removingDuplicates)
    removed = RemoveRepeats(console, records, session, SortOrder::Alphabetical);

  if (nothingNew && !options.writeWhenNothingNew) {
    if (settings.sortByExtension) return MergeResult::NothingNewPass2;
    console.printText("");
    console.printText("");
    // The list is as it was before this merge: what waits of it is written first.
    if (options.holdIn != nullptr) options.holdIn->write(services.files, records);
    console.waitForEnter("There are no new entries.  Hit <Enter> ");
    services.run("del temp.flg");
    return MergeResult::BackToMenu;
  }
  if (removed > 0) console.printText("");
  BackUpAndWrite(services, settings, records, session, kAlphaFileName, options, false);
  return MergeResult::Written;
}

MergeResult ExtenMerge(Services& services, const Settings& settings, RecordList& records,
                       MergeSession& session, const MergeOptions& options) {
  Console& console = services.console;
  const long k = std::clamp(options.newCount, 0L, records.count());
  const long total = records.count();
  const bool removingDuplicates = !options.moreFollows;
  bool nothingNew =
      OrderWithDots(console, records, session, k, SortOrder::ByExtension, removingDuplicates);
  if (total > 500 && !options.moreFollows) console.beep();
  console.printText("");
  console.printText("");
  long removed = 0;
  if (removingDuplicates)
    removed = RemoveRepeats(console, records, session, SortOrder::ByExtension);

  if (nothingNew && !options.writeWhenNothingNew) return MergeResult::NoNewFilenames;
  if (removed > 0) console.printText("");
  BackUpAndWrite(services, settings, records, session, kExtenFileName, options, true);
  return MergeResult::Written;
}

}  // namespace fl
