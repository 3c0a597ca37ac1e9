// AlphaMerge and ExtenMerge: the screen side of a merge (the "Sorting" line,
// the dots, the duplicate reports, the no-new-entries prompt) around the
// ordering of neighbour_sort and the back-up and write of the list file.
#include "store/merge.h"

#include <algorithm>
#include <string>
#include <vector>

#include "store/backup.h"
#include "store/data_file.h"
#include "store/duplicates.h"
#include "store/neighbour_sort.h"

namespace fl {
namespace {

// Whether the ordered names (indices into names), with repeated names left
// out when duplicates are to be removed, are exactly the names as loaded.
bool equalsLoadedList(const std::vector<std::string>& names, std::size_t loadedCount,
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

// Puts the last k names of the list in order, printing a dot per new name and
// one per ordering pass. Returns whether the list, once freed of duplicates
// (when they are to be removed), will be the list as it was loaded: then
// nothing new came in. This, not the count of new names left, decides whether
// the list is written, so duplicates already on disk never hide a new name.
bool orderWithDots(Console& console, RecordList& records, long k, SortOrder order,
                   bool removingDuplicates) {
  std::vector<std::string>& names = records.names;
  const std::size_t newCount = static_cast<std::size_t>(std::clamp(k, 0L, records.count()));
  const std::size_t loadedCount = names.size() - newCount;
  NeighbourSort sorted = neighbourSort(names, newCount, order);
  console.printText(std::string(newCount, '.'), End::Stay);
  console.printText(std::string(static_cast<std::size_t>(sorted.passes), '.'), End::Stay);

  bool nothingNew = equalsLoadedList(names, loadedCount, sorted.order, removingDuplicates);
  std::vector<std::string> ordered;
  ordered.reserve(names.size());
  for (std::size_t index : sorted.order) ordered.push_back(std::move(names[index]));
  names = std::move(ordered);
  return nothingNew;
}

void backUpAndWrite(MenuPass& pass, MergeSession& session, const char* fileName,
                    LastEntryStamp stampToWrite, bool emptyLineBeforeNames) {
  BackupDataFile(pass, session, fileName);
  // The list writer of old printed an empty line between the count and the names.
  if (emptyLineBeforeNames) pass.console.printText("");
  pass.records.stamp = stampToWrite;
  WriteListFile(pass.files, fileName, stampToWrite, pass.records);
}

}  // namespace

void printSortingMessage(Console& console, MergeSession& session, long onDisk, long k,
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

MergeResult AlphaMerge(MenuPass& pass, MergeSession& session, long k, bool moreFollows,
                       LastEntryStamp stampToWrite, MergeSource source) {
  Console& console = pass.console;
  RecordList& records = pass.records;
  k = std::clamp(k, 0L, records.count());
  printSortingMessage(console, session, records.count() - k, k, false);
  if (source == MergeSource::ManualEntry && pass.settings.extensionListEnabled()) {
    writeTempFile(pass.files,
                  std::vector<std::string>(records.names.end() - k, records.names.end()));
  }
  const bool removingDuplicates = !moreFollows;
  bool nothingNew = orderWithDots(console, records, k, SortOrder::Alphabetical, removingDuplicates);
  console.printText("");
  session.carriedCount = k;
  console.printText("");
  long removed =
      removingDuplicates ? removeDuplicates(console, records.names, session.runningNewCount) : 0;

  if (nothingNew) {
    if (pass.settings.extensionListEnabled()) return MergeResult::NothingNewPass2;
    console.printText("");
    console.printText("");
    console.waitForEnter("There are no new entries.  Hit <Enter> ");
    pass.shell.runCommand("del temp.flg", console);
    return MergeResult::BackToMenu;
  }
  if (removed > 0) console.printText("");
  backUpAndWrite(pass, session, kAlphaFileName, stampToWrite, false);
  return MergeResult::Written;
}

MergeResult ExtenMerge(MenuPass& pass, MergeSession& session, long k, bool moreFollows,
                       LastEntryStamp stampToWrite, MergeSource source) {
  Console& console = pass.console;
  RecordList& records = pass.records;
  k = std::clamp(k, 0L, records.count());
  const long total = records.count();
  const bool removingDuplicates = !moreFollows;
  bool nothingNew = orderWithDots(console, records, k, SortOrder::ByExtension, removingDuplicates);
  if (total > 500 && !moreFollows) console.beep();
  console.printText("");
  console.printText("");
  long removed =
      removingDuplicates ? removeDuplicates(console, records.names, session.runningNewCount) : 0;

  // An update writes EXTEN.FLG even when nothing was new: its stamp moves on.
  if (source == MergeSource::ManualEntry && nothingNew) return MergeResult::NoNewFilenames;
  if (removed > 0) console.printText("");
  backUpAndWrite(pass, session, kExtenFileName, stampToWrite, true);
  return MergeResult::Written;
}

}  // namespace fl
