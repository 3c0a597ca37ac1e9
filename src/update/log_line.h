// What the reader looks for in one usage-log line: the event texts at column 21
// and the date and time in columns 1 to 18. Everything else in a line is
// ignored.
#pragma once

#include <string>
#include <string_view>

#include "base/ascii_text.h"
#include "store/record_list.h"

namespace fl {

// Stands in for a "Download" line when a chunk continues a batch whose own
// "Download" line was in the chunk before.
inline constexpr std::string_view kPlaceholderLine = "xx-xx-xx  xx:xx:xx  Download";

// "Download" in columns 21-28 (so the line has 28 characters or more).
bool IsDownloadLine(std::string_view line);
// "++ File" in columns 21-27: names one received file from column 31 on.
bool IsFileLine(std::string_view line);
// "++ Chars per second" in columns 21-39: closes the record of one file.
bool IsCharsPerSecondLine(std::string_view line);

// A line this long or longer carries its own date and time.
inline constexpr std::size_t kStampedLength = 22;

// Whether the line carries its own date and time (22 characters or more).
bool HasLineStamp(std::string_view line);
// The date number (columns 1-2, 4-5, 7-8 as yymmdd) and time number (columns
// 11-12, 14-15, 17-18 as hhmmss) of a line with HasLineStamp; characters that
// cannot belong to a number end each one.
LastEntryStamp LineStamp(std::string_view line);

// The name of a "++ File" line: column 31 to the end, upper case, with any
// drive and directories and the blanks before the name removed; empty when the
// line has no column 31 or only blanks there.
std::string FileNameOf(std::string_view fileLine);
// The part of a name after its last backslash that is not its final
// character: "C:\DL\X.ZIP" -> "X.ZIP"; a name without one is kept whole.
std::string WithoutPath(std::string_view name);

}  // namespace fl
