// Finding where a chunk of the usage log begins and filling it. Every chunk
// but the first of a pass begins among the lines of the chunk before (a
// deferred entry, the rest of a batch, the line after the last name taken),
// so those lines are taken over from the log's line buffer, moved and not
// read again, and only what lies beyond them is read from the file: a pass
// reads the log about once, whatever the chunks leave to each other.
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
// An emptied line whose string has more room than this gives it back, so
// that one very long line is not kept after it has left the chunk.
constexpr std::size_t kMostRoomKept = 4096;

// Builds the next chunk in the log's line buffer. It walks the log field by
// field from where the chunk begins: over the lines the buffer held (the old
// lines), which the chunk keeps where they stand, and over the fragments the
// chunk before dropped between them, whose only use is a dot each and whose
// date and time are those of the old line before them; then, behind the old
// lines, in the file, whose lines go into the strings of old lines passed
// already. A walk that leaves the old lines never comes back to them: those
// not kept are emptied lines from then on.
//
// Lines are numbered from the first old line on (line i stands at buffer[i]);
// the chunk's lines are first_ .. first_ + count_ - 1. Every old line from the
// chunk's first on is kept where it stands until the walk leaves the old
// lines, so the chunk's lines follow each other in the ring.
class ChunkFiller {
 public:
  ChunkFiller(Console& console, UsageLog& log, long bufferLines)
      : console_(console),
        log_(log),
        buffer_(log.held()),
        old_(log.held().count),
        room_(static_cast<std::size_t>(bufferLines)) {
    if (buffer_.lines.size() < room_) {
      // The ring is made (or made larger) with the old lines in front.
      std::rotate(buffer_.lines.begin(),
                  buffer_.lines.begin() + static_cast<std::ptrdiff_t>(buffer_.start),
                  buffer_.lines.end());
      buffer_.start = 0;
      buffer_.lines.resize(room_);
    }
  }

  void placeholder() { placeholder_ = true; }

  // Stands before the field, and says whether it is there (the field after
  // the last one counts as there: the log's end).
  bool goTo(std::size_t field) {
    if (old_ > 0 && field >= oldField(0) && field <= oldField(old_ - 1) + 1) {
      // Among the old lines: from the first that does not lie before it.
      std::size_t low = 0;
      std::size_t high = old_;
      while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (oldField(middle) < field) {
          low = middle + 1;
        } else {
          high = middle;
        }
      }
      nextOld_ = low;
      field_ = field;
      if (nextOld_ > 0) passedAfter_ = buffer_[nextOld_ - 1].after;
      if (nextOld_ == old_) leaveOldLines();
      return true;
    }
    inFile_ = true;
    log_.seekField(field);
    field_ = log_.position();
    return field_ == field;
  }

  // Whether no field is left.
  bool atEnd() { return inFile_ && log_.atEnd(); }

  // Moves on to the first field from where it stands whose date and time are
  // newer than the stamp, and returns true; the log's last field never
  // counts.
  bool findFirstNewer(LastEntryStamp stamp) {
    while (!inFile_) {
      if (atOldLine()) {
        if (atLastField()) return false;
        if (IsNewer(buffer_[nextOld_].stamp(), stamp)) return true;
        passOldLine();
      } else if (IsNewer(passedAfter_.carried, stamp)) {
        // A dropped fragment opens the chunk: its text is in the file only.
        leaveOldLines();
        return true;
      } else {
        field_ = oldField(nextOld_);
      }
    }
    // Only the leading bytes of the fields passed over are read into memory.
    while (!log_.atEnd()) {
      const UsageLog::Place at = log_.place();
      const LastEntryStamp lineStamp = log_.next(UsageLog::kLeadingBytes).stamp;
      if (log_.atEnd()) return false;
      if (IsNewer(lineStamp, stamp)) {
        log_.seek(at);
        field_ = at.field;
        return true;
      }
    }
    return false;
  }

  // Puts the field it stands at into the next slot, whatever its length.
  // REQUIRES: !atEnd().
  void storeNext() {
    if (!inFile_) {
      if (atOldLine()) {
        keepOldLine();
        return;
      }
      leaveOldLines();
    }
    readLine(newLine());
  }
  // The line stored last.
  std::string_view lastStored() { return buffer_[first_ + count_ - 1].text; }

  // Goes on until the buffer is full or the log ends; a fragment shorter
  // than 20 characters gives way to the line after it, with a dot, unless it
  // is the last line of the log.
  void fill() {
    while (!inFile_ && slots() < room_) {
      if (!atOldLine()) {
        // Fragments the chunk before dropped.
        for (; field_ < oldField(nextOld_); ++field_) dot();
      } else if (buffer_[nextOld_].text.size() < kShortestKept && !atLastField()) {
        // Only the first line of a chunk can be so short, and no chunk goes
        // on over the first line of the chunk before; should one do so, the
        // file drops the line as it drops any other.
        leaveOldLines();
      } else {
        keepOldLine();
      }
    }
    while (slots() < room_ && !log_.atEnd()) {
      UsageLog::HeldLine& line = newLine();
      readLine(line);
      while (line.text.size() < kShortestKept && !log_.atEnd()) {
        dot();
        readLine(line);
      }
    }
  }

  LogChunk finish() {
    if (count_ == 0) first_ = 0;
    buffer_.start = (buffer_.start + first_) % buffer_.lines.size();
    buffer_.count = count_;
    if (buffer_.roomy) giveBackLargeRoom();
    LogChunk chunk;
    chunk.lines.reserve(slots());
    chunk.fieldOf.reserve(slots());
    if (placeholder_) {
      chunk.lines.push_back(kPlaceholderLine);
      chunk.fieldOf.push_back(kNoField);
    }
    for (std::size_t i = 0; i < count_; ++i) {
      const UsageLog::HeldLine& line = buffer_[i];
      chunk.lines.push_back(line.text);
      chunk.fieldOf.push_back(line.field());
    }
    chunk.logEnd = chunk.lines.size() < room_;
    return chunk;
  }

 private:
  std::size_t slots() const { return count_ + (placeholder_ ? 1 : 0); }
  std::size_t oldField(std::size_t i) { return buffer_[i].field(); }
  // Whether it stands at the old line nextOld_ (else at a fragment before it).
  bool atOldLine() { return oldField(nextOld_) == field_; }
  // Whether the old line it stands at is the log's last field.
  bool atLastField() {
    if (nextOld_ + 1 < old_) return false;
    log_.seek(buffer_[nextOld_].after);
    return log_.atEnd();
  }

  void dot() { console_.printText(".", End::Stay); }

  void passOldLine() {
    passedAfter_ = buffer_[nextOld_].after;
    field_ = passedAfter_.field;
    if (++nextOld_ == old_) leaveOldLines();
  }
  // Keeps the old line it stands at, where it stands, as the chunk's next
  // line.
  void keepOldLine() {
    if (count_ == 0) first_ = nextOld_;
    ++count_;
    passOldLine();
  }
  // From the field it stands at on, the file is read: from behind the old line
  // passed last (or from where the log finds the field when none was), read
  // on over the fragments between.
  void leaveOldLines() {
    inFile_ = true;
    if (nextOld_ == 0) {
      log_.seekField(field_);
      return;
    }
    log_.seek(passedAfter_);
    while (log_.position() < field_ && !log_.atEnd()) log_.next(UsageLog::kLeadingBytes);
  }

  // The next slot, for a line of the file: the string of an old line passed
  // or left behind, whose room is used again.
  UsageLog::HeldLine& newLine() {
    if (count_ == 0) first_ = nextOld_;
    UsageLog::HeldLine& line = buffer_[first_ + count_++];
    if (line.text.capacity() > kMostRoomKept) std::string().swap(line.text);
    return line;
  }
  void readLine(UsageLog::HeldLine& line) {
    log_.nextInto(line.text);
    line.after = log_.place();
    field_ = line.after.field;
    if (line.text.capacity() > kMostRoomKept) buffer_.roomy = true;
  }

  // Emptied strings give back the room of a very long line; the chunk's
  // lines keep theirs.
  void giveBackLargeRoom() {
    buffer_.roomy = false;
    const std::size_t size = buffer_.lines.size();
    for (std::size_t i = 0; i < size; ++i) {
      std::string& text = buffer_[i].text;
      if (text.capacity() <= kMostRoomKept) continue;
      if (i < count_) {
        buffer_.roomy = true;
      } else {
        std::string().swap(text);
      }
    }
  }

  Console& console_;
  UsageLog& log_;
  UsageLog::LineBuffer& buffer_;
  const std::size_t old_;  // the lines the buffer held when the chunk began
  const std::size_t room_;
  bool placeholder_ = false;
  std::size_t first_ = 0;        // the chunk's first line
  std::size_t count_ = 0;        // the chunk's lines
  std::size_t nextOld_ = 0;      // the first old line not passed yet
  std::size_t field_ = 0;        // the field it stands at
  bool inFile_ = false;          // it reads the file, which stands at field_
  UsageLog::Place passedAfter_;  // behind the last old line passed
};

}  // namespace

LogChunk ReadLogChunk(Console& console, UsageLog& log, LastEntryStamp listStamp,
                      const ReaderState& state, long bufferLines) {
  ChunkFiller filler(console, log, std::max(bufferLines, kSmallestBuffer));
  switch (state.from) {
    case ReaderState::From::Stamp: {
      if (!filler.goTo(state.field) || !filler.findFirstNewer(listStamp)) break;
      filler.storeNext();
      // A chunk that opens inside a batch gets the rest of the batch too.
      if (IsFileLine(filler.lastStored())) filler.placeholder();
      filler.fill();
      break;
    }
    case ReaderState::From::Line:
      if (state.placeholderFirst) filler.placeholder();
      if (state.field == kNoField) break;  // beyond the log
      if (filler.goTo(state.field) && !filler.atEnd()) {
        filler.storeNext();
        filler.fill();
      }
      break;
    case ReaderState::From::AfterLine:
      if (state.placeholderFirst) filler.placeholder();
      if (state.field == kNoField) break;
      // Standing behind the field shows that it is there.
      if (filler.goTo(state.field + 1)) filler.fill();
      break;
  }
  return filler.finish();
}

}  // namespace fl
