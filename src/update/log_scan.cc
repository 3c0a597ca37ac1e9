// Walking one chunk of the usage log: every "Download" line opens an entry of
// "++ File" / "++ Chars per second" pairs, and every completed pair gives one
// name. Entries cut off by the end of the buffer, and names beyond the 150 a
// chunk may take, are left for the next chunk, which finds them by position.
#include "update/filename_check.h"
#include "update/log_line.h"
#include "update/log_reader.h"

namespace fl {

namespace {

constexpr int kMostNames = 150;

// Why the chunk left something for the next one, and what it was.
enum class LeftOver {
  Nothing,
  DownloadLine,  // an entry whose "Download" line is among the last three slots
  FileLine,      // a batch whose "++ File" line is the last slot
  AfterLast,     // a batch whose last pair in the buffer ends in the last slot
};

class ChunkScan {
 public:
  ChunkScan(Console& console, const LogChunk& chunk,
            const std::function<void(const std::string&)>& beforeAsking)
      : console_(console),
        chunk_(chunk),
        beforeAsking_(beforeAsking),
        n_(static_cast<long>(chunk.lines.size())) {}

  ChunkNames run(ReaderState& state) {
    console_.printText("");
    console_.printText("Working", End::Stay);
    for (long j = 1; j <= n_ && !capped_; ++j) entry(j);
    state = nextState();
    return std::move(found_);
  }

 private:
  std::string_view line(long slot) const { return chunk_.lines[slot - 1]; }
  std::size_t fieldOf(long slot) const { return chunk_.fieldOf[slot - 1]; }
  bool full() const { return static_cast<int>(found_.names.size()) >= kMostNames; }

  void leave(LeftOver what, long slot) {
    leftOver_ = what;
    leftSlot_ = slot;
  }

  // Slot j, when it opens a download entry. Once 150 names are taken the scan
  // goes on without output only to learn whether more would have been taken,
  // and what the next chunk must begin with.
  void entry(long j) {
    if (!IsDownloadLine(line(j))) return;
    if (j == n_ - 1 || j == n_ || j == n_ - 2) {
      leave(LeftOver::DownloadLine, j);
      return;
    }
    if (!full()) {
      console_.printText(".", End::Stay);
    } else if (firstEntryAfterCap_ == 0) {
      firstEntryAfterCap_ = j;
    }
    for (long p = j + 1;; p += 2) {
      if (IsFileLine(line(p)) && p == n_) {
        leave(LeftOver::FileLine, p);
        return;
      }
      const bool lastPair = IsFileLine(line(p)) && p == n_ - 1;
      if (lastPair) leave(LeftOver::AfterLast, n_);
      if (!IsFileLine(line(p)) || !IsCharsPerSecondLine(line(p + 1))) return;
      std::string name = FileNameOf(line(p));
      // A "++ File" line without a name records no file.
      if (!name.empty()) {
        if (full()) {
          capAt(j, p);
          return;
        }
        take(std::move(name), p);
        if (full()) capEntry_ = j;
      }
      if (lastPair) return;
    }
  }

  void take(std::string name, long p) {
    found_.stampToWrite = LineStamp(line(p));
    found_.names.push_back(FilenameCheck(console_, std::move(name), beforeAsking_));
    lastTaken_ = p;
  }

  // Slot p would have given a 151st name.
  void capAt(long j, long p) {
    capped_ = true;
    found_.capped = true;
    if (j == capEntry_) {
      // The cap fell inside a batch: its next file is the first not taken.
      console_.printText("");
      capState_ = {ReaderState::From::Line, fieldOf(p), true};
    } else {
      capState_ = {ReaderState::From::Line, fieldOf(firstEntryAfterCap_), false};
    }
  }

  ReaderState nextState() const {
    if (capped_) return capState_;
    switch (leftOver_) {
      case LeftOver::DownloadLine:
        if (fieldOf(leftSlot_) == kNoField) {
          // The placeholder itself: the chunk is begun again the same way.
          return {ReaderState::From::Line, leftSlot_ < n_ ? fieldOf(leftSlot_ + 1) : kNoField,
                  true};
        }
        return {ReaderState::From::Line, fieldOf(leftSlot_), false};
      case LeftOver::FileLine:
        return {ReaderState::From::Line, fieldOf(leftSlot_), true};
      case LeftOver::AfterLast:
        return {ReaderState::From::AfterLine, fieldOf(leftSlot_), true};
      case LeftOver::Nothing:
        break;
    }
    if (lastTaken_ != 0) return {ReaderState::From::Stamp, fieldOf(lastTaken_) + 1, false};
    // Nothing taken: the stamp cannot move, so the next chunk goes on below this one.
    if (n_ > 0 && fieldOf(n_) != kNoField)
      return {ReaderState::From::AfterLine, fieldOf(n_), false};
    return {ReaderState::From::Line, kNoField, false};
  }

  Console& console_;
  const LogChunk& chunk_;
  const std::function<void(const std::string&)>& beforeAsking_;
  const long n_;
  ChunkNames found_;
  LeftOver leftOver_ = LeftOver::Nothing;
  long leftSlot_ = 0;
  long lastTaken_ = 0;           // slot of the "++ File" line of the last name taken
  long capEntry_ = 0;            // slot of the entry that took the 150th name
  long firstEntryAfterCap_ = 0;  // slot of the first entry examined after it
  bool capped_ = false;
  ReaderState capState_;
};

}  // namespace

ChunkNames ScanLogChunk(Console& console, const LogChunk& chunk, ReaderState& state,
                        const std::function<void(const std::string&)>& beforeAsking) {
  return ChunkScan(console, chunk, beforeAsking).run(state);
}

}  // namespace fl
