// The Telix usage log as the reader sees it: a stream of fields cut by the
// field rules (a line with a comma arrives as two or more), each with the date
// and time numbers that the chunk search compares with a list's stamp. The
// log is read from the file as it is needed, never held whole: what it keeps
// between chunks is where it stands and the lines of the chunk read last.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_source.h"
#include "base/field_stream.h"
#include "store/record_list.h"

namespace fl {

// One field of the log as read.
struct LogField {
  std::string text;        // the field, or its first bytes when only they were asked for
  std::size_t length = 0;  // the whole field's length
  // The line date and time numbers: the field's own when it has 22
  // characters or more, else those of the field before it (0 and 0 before
  // the first such field).
  LastEntryStamp stamp;
};

class UsageLog {
 public:
  // Enough of a field for every test the reader makes of a line it does not
  // keep: the date, the time and the event texts up to column 39.
  static constexpr std::size_t kLeadingBytes = 40;

  // Where the log stands before a field: its number, counted from 0 as the
  // fields are read (a comma makes two), where it begins in the file, and
  // the date and time carried to it from the fields before.
  struct Place {
    std::size_t field = 0;
    FieldPlace at;
    LastEntryStamp carried;
  };

  // One whole field kept in the line buffer, with the place behind it, which
  // also tells its number and its date and time.
  struct HeldLine {
    std::string text;
    Place after;
    std::size_t field() const { return after.field - 1; }
    LastEntryStamp stamp() const { return after.carried; }
  };

  // The lines of the chunk read last, in the order of the log, kept so that
  // the next chunk, which begins among them, takes them over without reading
  // or moving them. They stand in a ring: line i of the chunk is
  // lines[(start + i) % lines.size()], so the next chunk begins where its
  // first line stands and goes on over the lines the chunk before held in
  // front of it. Between two of them the log holds only fragments the chunk
  // dropped. The other strings are emptied lines whose room is used again.
  struct LineBuffer {
    std::vector<HeldLine> lines;
    std::size_t start = 0;
    std::size_t count = 0;
    // Some string may have more room than a line of the log needs.
    bool roomy = false;

    // REQUIRES: i < 2 * lines.size().
    HeldLine& operator[](std::size_t i) {
      std::size_t at = start + i;
      while (at >= lines.size()) at -= lines.size();
      return lines[at];
    }
  };

  // Reads the log from a source standing at its start. Any bytes are
  // accepted (NUL, binary noise, lines of any length, a missing final line
  // end, nothing at all).
  explicit UsageLog(std::unique_ptr<ByteSource> source, std::size_t blockSize = 1 << 16);
  // A log held in memory (for the tests and the fuzz targets).
  explicit UsageLog(std::string text);

  // The number of the field the log stands at (the next one read).
  std::size_t position() const { return here_.field; }
  // Whether no field is left. Raises what the source raises.
  bool atEnd() { return stream_.atEnd(); }
  // Reads the field the log stands at and moves behind it; `keep` bytes of
  // its text at most are kept (never fewer than kLeadingBytes). The field is
  // the log's own until the next read, and reading it again uses the same
  // room. REQUIRES: !atEnd(). Raises what the source raises.
  const LogField& next(std::size_t keep = FieldStream::kWhole);
  // Reads the field the log stands at whole into `text` (whose room is used
  // again) and moves behind it; its date and time are then those of place().
  // REQUIRES: !atEnd(). Raises what the source raises.
  void nextInto(std::string& text);

  Place place() const { return here_; }
  // Comes back to (or goes on to) a place this log gave. Raises what the
  // source raises.
  void seek(const Place& place);
  // Goes to the field numbered `field`: from the place behind a held line, or
  // where the log stands, whichever is nearest before it, else from the
  // start. A number beyond the last field leaves the log at its end. Raises
  // what the source raises.
  void seekField(std::size_t field);

  // The line buffer, filled and handed on by the chunk reader.
  LineBuffer& held() { return held_; }

 private:
  std::unique_ptr<ByteSource> source_;
  FieldStream stream_;
  Place here_;
  LogField field_;  // the field read last by next()
  LineBuffer held_;
};

}  // namespace fl
