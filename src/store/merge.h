// Every addition of names ends here: the new names are placed among the
// recorded ones, ordered (alphabetically or by extension) with a dot per
// ordering pass, freed of duplicates on the last chunk, backed up and written.
#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"
#include "store/backup.h"
#include "store/held_list.h"
#include "store/neighbour_sort.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

// What lives across the merges of one main-menu operation. The caller sets the
// running count back to 0 when pass 2 begins.
struct MergeSession {
  long runningNewCount = 0;  // shown after "New entries:"
  long carriedCount = 0;     // k when the alphabetical ordering ended (names written to TEMP.FLG)
  BackupsMade backups;

  // What the last merge knew of the list it left in the records: in this
  // order, and whether without repeated names (when known is false, nothing).
  struct LeftList {
    bool known = false;
    SortOrder order = SortOrder::Alphabetical;
    bool withoutRepeats = false;
    // When mergedKept, a name can only stand twice if it is one of merged, the
    // names merged since the list last held no name twice; when there were too
    // many to keep, every pair must be looked at.
    bool mergedKept = false;
    std::vector<std::string> merged;
  } lastList;
  // Set by a caller that hands the next merge, as its recorded names, the very
  // list the last merge left (kept in memory rather than loaded again): the
  // merge then takes lastList instead of examining the order of every name.
  // Every merge clears it.
  bool recordsHoldLastList = false;
};

// What a merge is asked to do, besides merging: the caller says it in these
// terms rather than by who it is.
struct MergeOptions {
  long newCount = 0;  // the last newCount names of the records are the new ones
  // More of the usage log follows: duplicates are left for the last chunk, and
  // a long extension list gets no beep yet.
  bool moreFollows = false;
  LastEntryStamp stampToWrite;  // written with the list
  // The list is written even when every new name was recorded already (so
  // that its stamp moves on).
  bool writeWhenNothingNew = false;
  // Where the merged list waits to be written, instead of being written at
  // once; held lists are written before the merge asks the user anything.
  HeldList* holdIn = nullptr;
};

enum class MergeResult {
  Written,          // the list file was written (or is held where the options said); the
                    // caller goes on (next chunk, pass 2, end)
  NothingNewPass2,  // alphabetical: nothing new and the extension list is enabled; pass 2
                    // begins, ALPHA.FLG not written
  BackToMenu,       // "There are no new entries.  Hit <Enter> " was shown and answered, and
                    // "del temp.flg" run; back to the menu
  NoNewFilenames,   // extension merge with nothing new, not to be written: nothing written
};

// "Sorting 523 records on disk plus 3 new entries alphabetically" (or "... by
// extension", "new entry" for one), no line end; nothing for k = 0. Raises the
// running new count by k.
void PrintSortingMessage(Console& console, MergeSession& session, long onDisk, long k,
                         bool byExtension);

// The records hold the loaded ALPHA.FLG followed by the new names, and the
// caller has printed the "Sorting" line. Orders with its dots, removes
// duplicates unless more of the log follows, backs up and writes ALPHA.FLG
// with the stamp. A list that comes out equal to the one loaded (nothing new)
// is not written. Raises what the writes and the back-up raise.
MergeResult AlphaMerge(Services& services, const Settings& settings, RecordList& records,
                       MergeSession& session, const MergeOptions& options);

// The records hold the loaded EXTEN.FLG followed by the new names, and the
// caller has printed the "Sorting" line. Orders by extension with its dots,
// beeps for a long list on the last chunk, removes duplicates unless more
// follows, backs up and writes EXTEN.FLG. Raises what AlphaMerge raises.
MergeResult ExtenMerge(Services& services, const Settings& settings, RecordList& records,
                       MergeSession& session, const MergeOptions& options);

}  // namespace fl
