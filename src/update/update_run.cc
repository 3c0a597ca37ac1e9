// Main-menu choice 1: both lists are brought up to date from the usage log,
// one pass per list and one chunk of the log at a time. A merged chunk waits
// in memory for about a second of work before its list is written, and never
// past a question, a back-up copy, a failure report, a chunk in which the user
// typed a name, or the end of a pass: a run stopped half-way keeps what it
// wrote, and the next run goes on from the stamps in the files.
#include "update/update_run.h"

#include <optional>
#include <string>

#include "base/field_reader.h"
#include "base/number_format.h"
#include "store/capacity_exceeded.h"
#include "store/data_file.h"
#include "store/held_list.h"
#include "store/merge.h"
#include "update/log_reader.h"

namespace fl {
namespace {

// What one update run carries from chunk to chunk and from pass 1 to pass 2.
struct RunState {
  RunState(Services& services, const Settings& settings, RecordList& records)
      : services(services), console(services.console), settings(settings), records(records) {}

  Services& services;
  Console& console;
  const Settings& settings;
  RecordList& records;  // ALPHA.FLG in pass 1, EXTEN.FLG in pass 2
  int passNumber = 1;

  std::optional<UsageLog> log;  // opened at the first chunk, read on as the chunks need it
  ReaderState reader;
  MergeSession session;
  HeldList held;  // the merged list while it waits to be written
  bool previousChunkFilled = false;
  bool extensionStampRead = false;
  LastEntryStamp extensionStamp;
  // The next chunk loads the current list file instead of going on with the
  // list held in memory (pass 2 begins, or the file would give back another list).
  bool loadNext = false;
  // Every name held would read back from the list file as itself.
  bool namesReadBack = false;

  const char* currentListFile() const { return passNumber == 1 ? kAlphaFileName : kExtenFileName; }
  // Writes the merged list that waits, if one does.
  void writeHeld() { held.write(services.files, records); }
};

enum class AfterChunk { NextChunk, BeginPass2, EndOfRun, BackToMenu };

void BeginPass2(RunState& run) {
  run.session.runningNewCount = 0;
  run.reader = ReaderState{};
  run.loadNext = true;
  run.passNumber = 2;
}

// A number as a data file's line holds it, read back by the field rules.
std::string NumberFieldOf(float value) {
  return FieldReader(PrintForm(value) + "\r\n").readField();
}

// The next chunk of a pass goes on with the list just merged, as loading the
// list file would give it once written, when that load could give nothing
// else (the names and the count read back as written, no capacity screen);
// the stamp becomes what the file gives back.
bool ListReadsBackAsHeld(RunState& run) {
  RecordList& records = run.records;
  if (!run.namesReadBack) return false;
  const long count = records.count();
  std::optional<float> countRead = ParseNumberField(NumberFieldOf(static_cast<float>(count)));
  if (!countRead || static_cast<double>(*countRead) != static_cast<double>(count) ||
      count > run.settings.maxRecords || count > records.room) {
    return false;
  }
  records.stamp.date = ParseNumberField(NumberFieldOf(records.stamp.date)).value_or(0.0f);
  records.stamp.time = ParseNumberField(NumberFieldOf(records.stamp.time)).value_or(0.0f);
  return true;
}

// The list for the next chunk: the one the chunks before left in memory, or
// the current list file loaded afresh. A list left in memory is the one the
// last merge left, so the merge knows its order without examining it again.
LoadOutcome LoadForChunk(RunState& run) {
  run.session.recordsHoldLastList = !run.loadNext;
  if (!run.loadNext) return LoadOutcome::Loaded;
  run.loadNext = false;
  LoadOutcome outcome =
      LoadListFileToMerge(run.services, run.settings, run.records, run.currentListFile());
  run.namesReadBack = NamesReadBackFromListFile(run.records.names);
  return outcome;
}

// The next chunk of the usage log, from where the reader state says. The log
// is obtained here and nowhere else.
LogChunk ReadChunk(RunState& run, const std::string& logName) {
  if (!run.log) run.log.emplace(run.services.files.openStream(logName));
  return ReadLogChunk(run.console, *run.log, run.records.stamp, run.reader,
                      static_cast<long>(run.settings.logBufferLines));
}

void AllAccountedFor(Console& console, const std::string& logName) {
  console.printText("");
  console.printText("All downloads in " + logName + " have been accounted for.");
  console.printText("");
  console.waitForEnter("Hit <Enter> to continue: ");
}

AfterChunk AfterMerge(const RunState& run, MergeResult result, bool moreFollows) {
  switch (result) {
    case MergeResult::BackToMenu:
    case MergeResult::NoNewFilenames:  // not met: an update writes its extension list
      return AfterChunk::BackToMenu;
    case MergeResult::NothingNewPass2:
      return AfterChunk::BeginPass2;
    case MergeResult::Written:
      break;
  }
  if (moreFollows) return AfterChunk::NextChunk;
  if (run.passNumber == 1 && run.settings.sortByExtension) return AfterChunk::BeginPass2;
  return AfterChunk::EndOfRun;
}

// One chunk of either pass, with the list file already loaded.
AfterChunk RunChunk(RunState& run) {
  Console& console = run.console;
  const Settings& settings = run.settings;
  RecordList& records = run.records;
  const std::string logName = settings.usageLogFile();
  // A long stretch of the log without a name still writes what waits.
  if (run.held.due()) run.writeHeld();
  if (!run.previousChunkFilled) console.clearScreen();
  console.printText(std::string("Reading ") + run.currentListFile() + " and " + logName, End::Stay);
  if (run.passNumber == 1 && settings.sortByExtension && !run.extensionStampRead) {
    run.extensionStamp = ReadExtensionStamp(run.services.files);
    run.extensionStampRead = true;
  }

  LogChunk chunk = ReadChunk(run, logName);
  bool userTyped = false;  // a name typed at a rename question is never left waiting
  ChunkNames found =
      ScanLogChunk(console, chunk, run.reader, [&run, &userTyped](const std::string& name) {
        run.writeHeld();
        run.services.beforeAsking(QuestionKind::RenameLongName, name);
        userTyped = true;
      });
  console.printText("");

  // A chunk stopped by the cap on names is followed by more of the log, just
  // like one that filled the buffer.
  const bool moreFollows = !chunk.logEnd || found.capped;
  run.previousChunkFilled = moreFollows;

  if (found.names.empty()) {
    // A stretch of the log without a complete download: the stamp cannot move,
    // so the reader goes on below it instead of ending the pass there.
    if (moreFollows) return AfterChunk::NextChunk;
    run.writeHeld();  // the pass ends here
    if (run.passNumber == 1 && run.extensionStampRead &&
        IsNewer(records.stamp, run.extensionStamp)) {
      return AfterChunk::BeginPass2;  // the extension list is behind: catch it up
    }
    AllAccountedFor(console, logName);
    return AfterChunk::BackToMenu;
  }

  const long onDisk = records.count();
  const long appended = static_cast<long>(found.names.size());
  if (onDisk + appended > records.room) {
    run.writeHeld();
    CapacityExceeded(run.services, run.currentListFile(), settings.maxRecords);
    return AfterChunk::BackToMenu;
  }
  // A back-up copies the list file as the chunks before this one left it.
  if (BackupDue(settings, run.session.backups, run.currentListFile())) run.writeHeld();
  run.held.changing();
  for (const std::string& name : found.names) {
    records.names.pushBack(name);
    run.namesReadBack = run.namesReadBack && ReadsBackFromListFile(name);
  }

  MergeOptions options{.newCount = appended,
                       .moreFollows = moreFollows,
                       .stampToWrite = found.stampToWrite,
                       .writeWhenNothingNew = run.passNumber == 2,
                       .holdIn = &run.held};
  MergeResult result;
  if (run.passNumber == 2) {
    console.printText("");
    PrintSortingMessage(console, run.session, onDisk, appended, true);
    result = ExtenMerge(run.services, settings, records, run.session, options);
  } else {
    PrintSortingMessage(console, run.session, onDisk, appended, false);
    result = AlphaMerge(run.services, settings, records, run.session, options);
  }
  if (result == MergeResult::Written) {
    const bool keep = moreFollows && ListReadsBackAsHeld(run);
    if (!keep || userTyped || run.held.due()) run.writeHeld();
    run.loadNext = !keep;
  } else if (result == MergeResult::NothingNewPass2) {
    run.writeHeld();  // the list is as the chunks before left it; pass 1 ends
  }
  return AfterMerge(run, result, moreFollows);
}

AfterChunk RunChunks(RunState& run) {
  for (;;) {
    if (LoadForChunk(run) == LoadOutcome::Refused) return AfterChunk::BackToMenu;
    AfterChunk after = RunChunk(run);
    if (after != AfterChunk::NextChunk) return after;
  }
}

}  // namespace

UpdateEnd UpdateRun(Services& services, const Settings& settings, RecordList& records) {
  RunState run(services, settings, records);
  // The menu pass loaded ALPHA.FLG before handing over.
  run.namesReadBack = NamesReadBackFromListFile(records.names);
  try {
    for (;;) {
      switch (RunChunks(run)) {
        case AfterChunk::NextChunk:
          break;
        case AfterChunk::BeginPass2:
          BeginPass2(run);
          break;
        case AfterChunk::EndOfRun:
          services.console.printText("");
          return UpdateEnd::ViewLists;
        case AfterChunk::BackToMenu:
          return UpdateEnd::MainMenu;
      }
    }
  } catch (...) {
    // Before the failure is reported, what waits is written, when the records
    // still hold it and the disk still takes it; the failure is what is told.
    try {
      run.held.writeIfUnchanged(services.files, records);
    } catch (...) {
    }
    throw;
  }
}

}  // namespace fl
