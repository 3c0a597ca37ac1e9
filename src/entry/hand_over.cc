// The hand-over of a manual entry to the merges: pass 1 over the alphabetical
// list, pass 2 over the extension list with the names that TEMP.FLG carried
// across, and the closing prompt. Nothing is written before this point, and
// every write replaces its file whole.
#include "entry/hand_over.h"

#include "store/capacity_exceeded.h"
#include "store/data_file.h"
#include "store/merge.h"

namespace fl {
namespace {

void CloseWith(Console& console, const char* prompt) {
  console.printText(prompt, End::Stay);
  console.readKey();
}

// Pass 2: EXTEN.FLG loaded, the carried names appended from TEMP.FLG, ordered
// by extension and written.
void ExtensionPass(Services& services, const Settings& settings, RecordList& records,
                   MergeSession& session) {
  Console& console = services.console;
  session.runningNewCount = 0;
  console.printText("");
  console.printText(std::string("Reading ") + kExtenFileName);
  if (LoadListFileToMerge(services, settings, records, kExtenFileName) == LoadOutcome::Refused) {
    return;
  }
  const long onDisk = records.count();
  const long carried = session.carriedCount;
  if (!AppendTempFile(services, records, carried)) {
    CapacityExceeded(services, kExtenFileName, settings.maxRecords);
    return;
  }
  PrintSortingMessage(console, session, onDisk, carried, true);
  MergeResult result = ExtenMerge(services, settings, records, session,
                                  MergeOptions{.newCount = carried, .stampToWrite = records.stamp});
  console.printText("");
  CloseWith(console, result == MergeResult::NoNewFilenames
                         ? "No new filenames were encountered.  Hit any key: "
                         : "Manual entry completed.  Hit any key: ");
}

}  // namespace

void HandOverToMerge(Services& services, const Settings& settings, RecordList& records,
                     const std::vector<std::string>& typed) {
  const long onDisk = records.count();
  for (const std::string& name : typed) records.names.pushBack(name);
  const long k = static_cast<long>(typed.size());
  MergeSession session;
  PrintSortingMessage(services.console, session, onDisk, k, false);
  // The typed names reach the extension pass through TEMP.FLG, in the order
  // typed, before anything is moved.
  if (settings.sortByExtension) WriteTempFile(services.files, typed);
  MergeResult result = AlphaMerge(services, settings, records, session,
                                  MergeOptions{.newCount = k, .stampToWrite = records.stamp});
  switch (result) {
    case MergeResult::BackToMenu:
    case MergeResult::NoNewFilenames:  // an extension merge's ending; not met here
      return;
    case MergeResult::NothingNewPass2:
      ExtensionPass(services, settings, records, session);
      return;
    case MergeResult::Written:
      break;
  }
  if (settings.sortByExtension) {
    ExtensionPass(services, settings, records, session);
    return;
  }
  services.console.printText("");
  services.console.printText("");
  CloseWith(services.console, "Manual entry completed.  Hit any key: ");
}

}  // namespace fl
