// Every addition of names ends here: the new names are placed among the
// recorded ones, ordered (alphabetically or by extension) with a dot per
// ordering pass, freed of duplicates on the last chunk, backed up and written.
#pragma once

#include "settings/settings.h"
#include "store/backup.h"
#include "store/neighbour_sort.h"
#include "store/record_list.h"
#include "store/services.h"

namespace fl {

enum class MergeSource { UpdateRun, ManualEntry };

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
  } lastList;
  // Set by a caller that hands the next merge, as its recorded names, the very
  // list the last merge left (kept in memory rather than loaded again): the
  // merge then takes lastList instead of examining the order of every name.
  // Every merge clears it.
  bool recordsHoldLastList = false;
};

enum class MergeResult {
  Written,          // the list file was written; the caller goes on (next chunk, pass 2, end)
  NothingNewPass2,  // alphabetical: nothing new and the extension list is enabled; pass 2
                    // begins, ALPHA.FLG not written
  BackToMenu,       // "There are no new entries.  Hit <Enter> " was shown and answered, and
                    // "del temp.flg" run; back to the menu
  NoNewFilenames,   // extension merge of a manual entry: every typed name was recorded
                    // already; nothing written, the entry closes with its own message
};

// "Sorting 523 records on disk plus 3 new entries alphabetically" (or "... by
// extension", "new entry" for one), no line end; nothing for k = 0. Raises the
// running new count by k.
void PrintSortingMessage(Console& console, MergeSession& session, long onDisk, long k,
                         bool byExtension);

// The records hold the loaded ALPHA.FLG followed by k new names. Prints the
// "Sorting" line, writes TEMP.FLG for a manual entry with the extension list
// enabled, orders with its dots, removes duplicates unless more of the log
// follows, backs up and writes ALPHA.FLG with stampToWrite. A list that comes
// out equal to the one loaded (nothing new) is not written. Raises what the
// writes and the back-up raise.
MergeResult AlphaMerge(Services& services, const Settings& settings, RecordList& records,
                       MergeSession& session, long k, bool moreFollows, LastEntryStamp stampToWrite,
                       MergeSource source);

// The records hold the loaded EXTEN.FLG followed by k new names (for a manual
// entry the names of TEMP.FLG, k the carried count); the caller has printed the
// "Sorting" line. Orders by extension with its dots, beeps for a long list on
// the last chunk, removes duplicates unless more follows, backs up and writes
// EXTEN.FLG (an update writes it even when every name was a duplicate).
MergeResult ExtenMerge(Services& services, const Settings& settings, RecordList& records,
                       MergeSession& session, long k, bool moreFollows, LastEntryStamp stampToWrite,
                       MergeSource source);

}  // namespace fl
