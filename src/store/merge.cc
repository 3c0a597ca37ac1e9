// AlphaMerge and ExtenMerge: the screen side of a merge (the "Sorting" line,
// the dots, the duplicate reports, the no-new-entries prompt) around the
// ordering of neighbour_sort and the back-up and write of the list file.
#include "store/merge.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "store/backup.h"
#include "store/data_file.h"
#include "store/duplicates.h"
#include "store/neighbour_sort.h"

namespace fl {
namespace {

// Whether the ordered names (indices into names), with repeated names left
// out when duplicates are to be removed, are exactly the names as loaded.
bool EqualsLoadedList(const std::vector<std::string>& names, std::size_t loadedCount,
                      const std::vector<std::size_t>& order, bool removingDuplicates) {
  std::size_t kept = 0;
  for (std::size_t p = 0; p < order.size(); ++p) {
    const std::string& name = names[order[p]];
    if (removingDuplicates && p > 0 && name == names[order[p - 1]]) continue;
    if (kept == loadedCount || name != names[kept]) return false;
    ++kept;
  }
  return kept == loadedCount;
}

// How the recorded names of a merge stand: as the last merge left them when
// the caller hands that list on, else as examined name by name.
RecordedOrder RecordedOrderFor(MergeSession& session, const std::vector<std::string>& names,
                               std::size_t loadedCount, SortOrder order) {
  const MergeSession::LeftList last = session.lastList;
  const bool handedOn = session.recordsHoldLastList;
  session.recordsHoldLastList = false;
  session.lastList = MergeSession::LeftList{};
  if (handedOn && last.known && last.order == order) {
    return RecordedOrder{true, last.withoutRepeats};
  }
  return ExamineRecorded(names, loadedCount, order);
}

// Whether two of the new names (the last newCount) are equal.
bool NewNamesRepeat(const std::vector<std::string>& names, std::size_t newCount) {
  std::vector<std::string_view> added(names.end() - static_cast<std::ptrdiff_t>(newCount),
                                      names.end());
  std::sort(added.begin(), added.end());
  return std::adjacent_find(added.begin(), added.end()) != added.end();
}

// Puts the last k names of the list in order, printing a dot per new name and
// one per ordering pass. Returns whether the list, once freed of duplicates
// (when they are to be removed), will be the list as it was loaded: then
// nothing new came in. This, not the count of new names left, decides whether
// the list is written, so duplicates already on disk never hide a new name.
// Leaves in session.lastList what it knows of the list it leaves.
bool OrderWithDots(Console& console, RecordList& records, MergeSession& session, long k,
                   SortOrder order, bool removingDuplicates) {
  std::vector<std::string>& names = records.names;
  const std::size_t newCount = static_cast<std::size_t>(std::clamp(k, 0L, records.count()));
  const std::size_t loadedCount = names.size() - newCount;

  // As every list is after its first merge: the recorded names in order. The
  // list then comes out as it was loaded only when no name is added (or, with
  // duplicates removed, when every new name is recorded and no recorded name
  // is repeated), and the new names are merged in where they stand.
  RecordedOrder recorded = RecordedOrderFor(session, names, loadedCount, order);
  if (recorded.inOrder) {
    bool everyNewRecorded = true;
    bool someNewRecorded = false;
    for (std::size_t i = loadedCount; i < names.size(); ++i) {
      bool isOld = IsRecorded(names, loadedCount, names[i], order);
      everyNewRecorded = everyNewRecorded && isOld;
      someNewRecorded = someNewRecorded || isOld;
    }
    bool nothingNew =
        removingDuplicates ? recorded.withoutRepeats && everyNewRecorded : newCount == 0;
    session.lastList = MergeSession::LeftList{
        true, order,
        recorded.withoutRepeats && !someNewRecorded && !NewNamesRepeat(names, newCount)};
    long passes = OrderAfterOrderedRecords(names, newCount, order);
    console.printText(std::string(newCount, '.'), End::Stay);
    console.printText(std::string(static_cast<std::size_t>(passes), '.'), End::Stay);
    return nothingNew;
  }

  NeighbourSort sorted = SortByNeighbourPasses(names, newCount, order);
  console.printText(std::string(newCount, '.'), End::Stay);
  console.printText(std::string(static_cast<std::size_t>(sorted.passes), '.'), End::Stay);

  bool nothingNew = EqualsLoadedList(names, loadedCount, sorted.order, removingDuplicates);
  std::vector<std::string> ordered;
  ordered.reserve(names.size());
  for (std::size_t index : sorted.order) ordered.push_back(std::move(names[index]));
  names = std::move(ordered);
  return nothingNew;
}

// After the duplicates of an ordered list are removed no name repeats.
void DuplicatesRemoved(MergeSession& session, SortOrder order) {
  session.lastList = MergeSession::LeftList{true, order, true};
}

void BackUpAndWrite(Services& services, const Settings& settings, RecordList& records,
                    MergeSession& session, const char* fileName, LastEntryStamp stampToWrite,
                    bool emptyLineBeforeNames) {
  BackupDataFile(services, settings, session.backups, fileName);
  // The list writer of old printed an empty line between the count and the names.
  if (emptyLineBeforeNames) services.console.printText("");
  records.stamp = stampToWrite;
  WriteListFile(services.files, fileName, stampToWrite, records);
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
                       MergeSession& session, long k, bool moreFollows, LastEntryStamp stampToWrite,
                       MergeSource source) {
  Console& console = services.console;
  k = std::clamp(k, 0L, records.count());
  PrintSortingMessage(console, session, records.count() - k, k, false);
  if (source == MergeSource::ManualEntry && settings.sortByExtension) {
    WriteTempFile(services.files,
                  std::vector<std::string>(records.names.end() - k, records.names.end()));
  }
  const bool removingDuplicates = !moreFollows;
  bool nothingNew =
      OrderWithDots(console, records, session, k, SortOrder::Alphabetical, removingDuplicates);
  console.printText("");
  session.carriedCount = k;
  console.printText("");
  long removed = 0;
  if (removingDuplicates) {
    removed = RemoveDuplicates(console, records.names, session.runningNewCount);
    DuplicatesRemoved(session, SortOrder::Alphabetical);
  }

  if (nothingNew) {
    if (settings.sortByExtension) return MergeResult::NothingNewPass2;
    console.printText("");
    console.printText("");
    console.waitForEnter("There are no new entries.  Hit <Enter> ");
    services.run("del temp.flg");
    return MergeResult::BackToMenu;
  }
  if (removed > 0) console.printText("");
  BackUpAndWrite(services, settings, records, session, kAlphaFileName, stampToWrite, false);
  return MergeResult::Written;
}

MergeResult ExtenMerge(Services& services, const Settings& settings, RecordList& records,
                       MergeSession& session, long k, bool moreFollows, LastEntryStamp stampToWrite,
                       MergeSource source) {
  Console& console = services.console;
  k = std::clamp(k, 0L, records.count());
  const long total = records.count();
  const bool removingDuplicates = !moreFollows;
  bool nothingNew =
      OrderWithDots(console, records, session, k, SortOrder::ByExtension, removingDuplicates);
  if (total > 500 && !moreFollows) console.beep();
  console.printText("");
  console.printText("");
  long removed = 0;
  if (removingDuplicates) {
    removed = RemoveDuplicates(console, records.names, session.runningNewCount);
    DuplicatesRemoved(session, SortOrder::ByExtension);
  }

  // An update writes EXTEN.FLG even when nothing was new: its stamp moves on.
  if (source == MergeSource::ManualEntry && nothingNew) return MergeResult::NoNewFilenames;
  if (removed > 0) console.printText("");
  BackUpAndWrite(services, settings, records, session, kExtenFileName, stampToWrite, true);
  return MergeResult::Written;
}

}  // namespace fl
