// What the dialogs of a failure share, whichever layer asks them: the opening
// of the report (its empty line, bell and "ERROR: " with the head), and a
// question with its hint on the line below, the answer typed after the question.
#pragma once

#include <string>
#include <string_view>

#include "base/host_error.h"
#include "console/console.h"
#include "store/services.h"

namespace fl {

// Whether the report of the code says "File not found.": a file or a folder
// on the way that is missing (53, 76), or a file that may not be opened (75).
bool ReportsFileNotFound(ErrorCode code);

// The head of the report of the code, the text after "ERROR: ".
std::string_view ReportHead(ErrorCode code);

// Opens the report of a failure as services.reportOpening() says (a read past
// the end of a file always on a cleared screen): the line ended, a bell,
// "ERROR: " with the head, and an empty line. Raises nothing.
void OpenFailureReport(Services& services, ErrorCode code);

// Writes the question and on the next line its hint, and reads the answer
// typed one blank after the question, with the cursor left on the answer's
// line. Returns the answer as typed. Raises nothing.
std::string AskWithHintBelow(Console& console, std::string_view question, std::string_view hint);

}  // namespace fl
