// Finding where a chunk of the usage log begins and filling it. The chunk is a
// list of views into the log held for the run, so reading a chunk costs the
// lines it holds plus, when it starts after a stamp, the search for it.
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
  ChunkFiller(Console& console, const UsageLog& log, long bufferLines)
      : console_(console), log_(log), room_(static_cast<std::size_t>(bufferLines)) {}

  void placeholder() {
    chunk_.lines.push_back(kPlaceholderLine);
    chunk_.fieldOf.push_back(kNoField);
  }
  // Stores a log field as the next slot, whatever its length.
  void store(std::size_t field) {
    chunk_.lines.push_back(log_.field(field));
    chunk_.fieldOf.push_back(field);
    lastRead_ = field;
  }
  // Reads on after `field` (the line read last) until the buffer is full or
  // the log ends; a fragment shorter than 20 characters gives way to the line
  // after it, with a dot, unless it is the last line of the log.
  void fillAfter(std::size_t field) {
    lastRead_ = field;
    const std::size_t count = log_.fieldCount();
    while (lastRead_ + 1 < count && chunk_.lines.size() < room_) {
      std::size_t next = lastRead_ + 1;
      while (log_.field(next).size() < kShortestKept && next + 1 < count) {
        console_.printText(".", End::Stay);
        ++next;
      }
      store(next);
    }
  }
  void fill() {
    if (!chunk_.lines.empty() && lastRead_ != kNoField) fillAfter(lastRead_);
  }
  LogChunk finish() {
    chunk_.logEnd = chunk_.lines.size() < room_;
    return std::move(chunk_);
  }

 private:
  Console& console_;
  const UsageLog& log_;
  std::size_t room_;
  std::size_t lastRead_ = kNoField;
  LogChunk chunk_;
};

// The first field at or after `from` that is newer than the stamp; the log's
// last field never counts. kNoField when there is none.
std::size_t FirstNewer(const UsageLog& log, std::size_t from, LastEntryStamp stamp) {
  const std::size_t count = log.fieldCount();
  for (std::size_t i = from; i + 1 < count; ++i) {
    if (IsNewer(log.stampOf(i), stamp)) return i;
  }
  return kNoField;
}

}  // namespace

LogChunk ReadLogChunk(Console& console, const UsageLog& log, LastEntryStamp listStamp,
                      const ReaderState& state, long bufferLines) {
  ChunkFiller filler(console, log, std::max(bufferLines, kSmallestBuffer));
  const std::size_t count = log.fieldCount();
  switch (state.from) {
    case ReaderState::From::Stamp: {
      std::size_t first = FirstNewer(log, state.field, listStamp);
      if (first == kNoField) break;
      // A chunk that opens inside a batch gets the rest of the batch too.
      if (IsFileLine(log.field(first))) filler.placeholder();
      filler.store(first);
      filler.fill();
      break;
    }
    case ReaderState::From::Line:
      if (state.placeholderFirst) filler.placeholder();
      if (state.field < count) {
        filler.store(state.field);
        filler.fill();
      }
      break;
    case ReaderState::From::AfterLine:
      if (state.placeholderFirst) filler.placeholder();
      if (state.field < count) filler.fillAfter(state.field);
      break;
  }
  return filler.finish();
}

}  // namespace fl
