// Finding where a chunk of the usage log begins and filling it. The log is
// read on from where it stands, or from a place the chunk before remembered,
// so reading a chunk costs the lines it holds plus, when it starts after a
// stamp, the search for it; a line the search passes over is not kept.
#include "update/log_reader.h"

#include <algorithm>

#include "update/log_line.h"

namespace fl {

namespace {

// Below this the deferrals at the end of a full buffer could repeat without
// progress; the settings already count smaller sizes as this.
constexpr long kSmallestBuffer = 10;
// Fragments shorter than this are dropped while a chunk is filled.
constexpr std::size_t kShortestKept = 20;

class ChunkFiller {
 public:
  ChunkFiller(Console& console, UsageLog& log, long bufferLines)
      : console_(console), log_(log), room_(static_cast<std::size_t>(bufferLines)) {}

  void placeholder() {
    chunk_.lines.emplace_back(kPlaceholderLine);
    chunk_.fieldOf.push_back(kNoField);
  }
  // Reads the field the log stands at into the next slot, whatever its length.
  void storeNext() {
    UsageLog::Place at = log_.place();
    store(at, std::move(log_.next().text));
  }
  // Puts a line read from `at` into the next slot, and has the log remember
  // where it begins and where the field after it does: the places the next
  // chunk may resume from.
  void store(const UsageLog::Place& at, std::string line) {
    log_.remember(at);
    log_.remember(log_.place());
    chunk_.lines.push_back(std::move(line));
    chunk_.fieldOf.push_back(at.field);
  }
  // Reads on until the buffer is full or the log ends; a fragment shorter
  // than 20 characters gives way to the line after it, with a dot, unless it
  // is the last line of the log.
  void fill() {
    while (!log_.atEnd() && chunk_.lines.size() < room_) {
      UsageLog::Place at = log_.place();
      LogField* field = &log_.next();
      while (field->length < kShortestKept && !log_.atEnd()) {
        console_.printText(".", End::Stay);
        at = log_.place();
        field = &log_.next();
      }
      store(at, std::move(field->text));
    }
  }
  LogChunk finish() {
    chunk_.logEnd = chunk_.lines.size() < room_;
    return std::move(chunk_);
  }

 private:
  Console& console_;
  UsageLog& log_;
  std::size_t room_;
  LogChunk chunk_;
};

// Leaves the log at the first field from where it stands that is newer than
// the stamp, and returns true; the log's last field never counts. Only the
// leading bytes of the fields passed over are read into memory.
bool FindFirstNewer(UsageLog& log, LastEntryStamp stamp) {
  while (!log.atEnd()) {
    UsageLog::Place at = log.place();
    const LastEntryStamp lineStamp = log.next(UsageLog::kLeadingBytes).stamp;
    if (log.atEnd()) return false;
    if (IsNewer(lineStamp, stamp)) {
      log.seek(at);
      return true;
    }
  }
  return false;
}

}  // namespace

LogChunk ReadLogChunk(Console& console, UsageLog& log, LastEntryStamp listStamp,
                      const ReaderState& state, long bufferLines) {
  ChunkFiller filler(console, log, std::max(bufferLines, kSmallestBuffer));
  // The places of the chunk before lead to where this one begins; after that
  // they are of no further use.
  switch (state.from) {
    case ReaderState::From::Stamp: {
      log.seekField(state.field);
      log.forgetPlaces();
      if (!FindFirstNewer(log, listStamp)) break;
      UsageLog::Place first = log.place();
      std::string line = std::move(log.next().text);
      // A chunk that opens inside a batch gets the rest of the batch too.
      if (IsFileLine(line)) filler.placeholder();
      filler.store(first, std::move(line));
      filler.fill();
      break;
    }
    case ReaderState::From::Line:
      if (state.placeholderFirst) filler.placeholder();
      if (state.field == kNoField) break;  // beyond the log
      log.seekField(state.field);
      log.forgetPlaces();
      if (log.position() == state.field && !log.atEnd()) {
        filler.storeNext();
        filler.fill();
      }
      break;
    case ReaderState::From::AfterLine:
      if (state.placeholderFirst) filler.placeholder();
      if (state.field == kNoField) break;
      // Standing behind the field shows that it is there.
      log.seekField(state.field + 1);
      log.forgetPlaces();
      if (log.position() == state.field + 1) filler.fill();
      break;
  }
  return filler.finish();
}

}  // namespace fl
