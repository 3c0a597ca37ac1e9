// Reading the Telix usage log in chunks: where the new part begins, which
// download entries it holds, and one name for every file received. The log is
// read as a stream; every resume is by position, counted in its fields.
//
// How an update run drives a pass (pass 1 for ALPHA.FLG, pass 2 for EXTEN.FLG):
//   UsageLog log(files.openStream(logName));   // once per run
//   ReaderState state;                         // ReaderState{} at the start of every pass
//   for each chunk:
//     LogChunk chunk = ReadLogChunk(console, log, list.stamp, state, bufferLines);
//     ChunkNames found = ScanLogChunk(console, chunk, state);   // sets state for the next chunk
//     bool moreFollows = !chunk.logEnd || found.capped;
//     ... append found.names, merge, write the list with found.stampToWrite ...
//     if (!moreFollows) the pass is over (state is then of no further use).
// The state is never edited by the caller between chunks, whatever the chunk
// yielded: with names and nothing left over it says "after the stamp" and the
// next ReadLogChunk takes the stamp of the list as loaded again. The log keeps
// the lines of the chunk it delivered last, and the next chunk, which begins
// among them, takes them over and reads from the file only what lies beyond.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "store/record_list.h"
#include "update/usage_log.h"

namespace fl {

// Where the next chunk of a pass begins. A default ReaderState is the start of
// a pass: the first line newer than the list's stamp, searched from the top.
struct ReaderState {
  enum class From {
    Stamp,      // the first line at or after `field` (never the log's last line)
                // whose date and time are newer than the list's stamp
    Line,       // the log field `field` itself
    AfterLine,  // the fields after `field`, read as the chunk is filled
  };
  From from = From::Stamp;
  std::size_t field = 0;
  // The placeholder "Download" line opens the chunk (a batch continued).
  bool placeholderFirst = false;

  bool operator==(const ReaderState&) const = default;
};

// Marks the placeholder line in LogChunk::fieldOf.
inline constexpr std::size_t kNoField = std::numeric_limits<std::size_t>::max();

// One chunk of the log: at most the buffer size in lines. The lines are the
// log's (its line buffer): they stay as they are until the next chunk is read
// from the same log.
struct LogChunk {
  std::vector<std::string_view> lines;  // slots 1..n
  std::vector<std::size_t> fieldOf;     // the log field of each slot; kNoField for the placeholder
  bool logEnd = false;  // fewer lines than the buffer holds: the log was read to its end
};

// Fills a chunk of at most bufferLines lines (a size below 10 counts as 10)
// from where `state` says, printing a "." for every fragment shorter than 20
// characters dropped on the way. The log then holds the lines of this chunk
// (and no longer those of the one before). Raises what reading the log
// raises.
LogChunk ReadLogChunk(Console& console, UsageLog& log, LastEntryStamp listStamp,
                      const ReaderState& state, long bufferLines);

// The names a chunk yielded.
struct ChunkNames {
  std::vector<std::string> names;  // at most 150, checked by FilenameCheck
  LastEntryStamp stampToWrite;     // of the last name taken; meaningful when names is not empty
  bool capped = false;  // stopped at 150 names with more to take: more of the log follows
};

// Ends the "Reading" line, prints "Working" and a "." per download entry
// examined; takes one name per completed file (asking the user to rename one
// that does not fit; a "++ File" line without a name records nothing) and sets
// `state` to where the next chunk of the pass begins. beforeAsking, when
// given, runs before each rename question, told the name.
ChunkNames ScanLogChunk(Console& console, const LogChunk& chunk, ReaderState& state,
                        const std::function<void(const std::string&)>& beforeAsking = {});

}  // namespace fl
