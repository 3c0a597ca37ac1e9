// Main-menu choice 1: both lists are brought up to date from the usage log,
// one pass per list and one chunk of the log at a time. Every chunk is written
// as soon as it is merged, so a run stopped half-way keeps what it wrote and the
// next run goes on from the stamps in the files.
#include "update/update_run.h"

#include <optional>
#include <string>

#include "base/field_reader.h"
#include "base/number_format.h"
#include "store/capacity_exceeded.h"
#include "store/data_file.h"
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
  bool previousChunkFilled = false;
  bool extensionStampRead = false;
  LastEntryStamp extensionStamp;
  // The merge of the chunk just run wrote the records to the current list file.
  bool listWritten = false;
  // Every name held would read back from a data file as itself.
  bool namesReadBack = false;

  const char* currentListFile() const { return passNumber == 1 ? kAlphaFileName : kExtenFileName; }
};

enum class AfterChunk { NextChunk, BeginPass2, EndOfRun, BackToMenu };

void BeginPass2(RunState& run) {
  run.session.runningNewCount = 0;
  run.reader = ReaderState{};
  run.listWritten = false;
  run.passNumber = 2;
}

// A number as a data file's line holds it, read back by the field rules.
std::string NumberFieldOf(float value) {
  return FieldReader(PrintForm(value) + "\r\n").readField();
}

// The next chunk of a pass loads the list file that the chunk before it has
// just written from the records. When that load could give nothing else (the
// names and the count read back as written, no capacity screen), the list held
// is kept, with the stamp as the file gives it back, and the file is not read.
bool KeepWrittenList(const RunState& run) {
  RecordList& records = run.records;
  if (!run.listWritten || !run.namesReadBack) return false;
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

// The list for the next chunk: the one written by the chunk before, or the
// current list file loaded afresh. A kept list is the one the last merge left,
// so the merge knows its order without examining it again.
LoadOutcome LoadForChunk(RunState& run) {
  run.session.recordsHoldLastList = KeepWrittenList(run);
  if (run.session.recordsHoldLastList) return LoadOutcome::Loaded;
  LoadOutcome outcome =
      LoadListFile(run.services, run.settings, run.records, run.currentListFile());
  run.namesReadBack = NamesReadBackAsWritten(run.records.names);
  return outcome;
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
    case MergeResult::NoNewFilenames:  // a manual entry's ending; not met in an update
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
  run.listWritten = false;
  if (!run.previousChunkFilled) console.clearScreen();
  console.printText(std::string("Reading ") + run.currentListFile() + " and " + logName, End::Stay);
  if (run.passNumber == 1 && settings.sortByExtension && !run.extensionStampRead) {
    run.extensionStamp = ReadExtensionStamp(run.services.files);
    run.extensionStampRead = true;
  }
  if (!run.log) run.log.emplace(run.services.files.openStream(logName));

  LogChunk chunk = ReadLogChunk(console, *run.log, records.stamp, run.reader,
                                static_cast<long>(settings.logBufferLines));
  ChunkNames found = ScanLogChunk(console, chunk, run.reader);
  console.printText("");

  // A chunk stopped by the cap on names is followed by more of the log, just
  // like one that filled the buffer.
  const bool moreFollows = !chunk.logEnd || found.capped;
  run.previousChunkFilled = moreFollows;

  if (found.names.empty()) {
    // A stretch of the log without a complete download: the stamp cannot move,
    // so the reader goes on below it instead of ending the pass there.
    if (moreFollows) return AfterChunk::NextChunk;
    if (run.passNumber == 1 && run.extensionStampRead &&
        IsNewer(records.stamp, run.extensionStamp)) {
      return AfterChunk::BeginPass2;  // the extension list is behind: catch it up
    }
    AllAccountedFor(console, logName);
    return AfterChunk::BackToMenu;
  }

  const long onDisk = records.count();
  long count = onDisk;
  long appended = 0;
  for (const std::string& name : found.names) {
    ++count;
    if (count <= records.room) {
      records.names.push_back(name);
      ++appended;
    }
  }
  if (count > records.room) {
    CapacityExceeded(console, settings.maxRecords);
    return AfterChunk::BackToMenu;
  }
  run.namesReadBack = run.namesReadBack && NamesReadBackAsWritten(found.names);

  MergeResult result;
  if (run.passNumber == 2) {
    console.printText("");
    PrintSortingMessage(console, run.session, onDisk, appended, true);
    result = ExtenMerge(run.services, settings, records, run.session, appended, moreFollows,
                        found.stampToWrite, MergeSource::UpdateRun);
  } else {
    result = AlphaMerge(run.services, settings, records, run.session, appended, moreFollows,
                        found.stampToWrite, MergeSource::UpdateRun);
  }
  run.listWritten = result == MergeResult::Written;
  return AfterMerge(run, result, moreFollows);
}

}  // namespace

UpdateEnd UpdateRun(Services& services, const Settings& settings, RecordList& records) {
  RunState run(services, settings, records);
  bool listLoaded = true;  // the menu pass loaded ALPHA.FLG before handing over
  run.namesReadBack = NamesReadBackAsWritten(records.names);
  for (;;) {
    if (!listLoaded && LoadForChunk(run) == LoadOutcome::Refused) return UpdateEnd::MainMenu;
    listLoaded = false;
    switch (RunChunk(run)) {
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
}

}  // namespace fl
