// The update without its screen: the same run, chunk by chunk, on a console
// nobody sees. Its closing messages ("All downloads ... have been accounted
// for.") are answered as Enter would answer them; the display it ends in on
// the screen has nothing to show a script, which gets the summary instead.
#include "app/update_option.h"

#include <memory>

#include "app/exit_status.h"
#include "app/list_summary.h"
#include "store/data_file.h"
#include "update/update_run.h"

namespace fl {

int UpdateOption(const CommandLine& line, const ScriptPlace& place) {
  ScriptRun run(place, "choice 1 of the menu");
  return run.guard([&] {
    std::unique_ptr<FolderHold> hold = run.holdFolder(line.waitForFolder);
    if (!hold) return kStatusFolderBusy;
    Settings settings = run.loadSettings();
    settings.askBackupName = false;  // the default back-up names, never a question
    const ListCounts before = CountLists(run.files(), settings);
    RecordList records;
    run.loadList(settings, records, kAlphaFileName);
    UpdateRun(run.services(), settings, records);
    run.say(ListSummary(before, CountLists(run.files(), settings), true));
    return kStatusDone;
  });
}

}  // namespace fl
