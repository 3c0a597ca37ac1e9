// The three questions of the print run: which list, where to send it, and the
// top margin (or abort). Single keys; a digit out of range beeps and asks again.
#pragma once

#include <optional>

#include "console/console.h"
#include "print/report_layout.h"

namespace fl {

struct PrintChoices {
  ReportList list = ReportList::Alphabetical;
  bool toPrinter = true;  // printer and disk, else disk only
  int topMargin = 0;      // 0 to 6
};

// Asks the three questions from a cleared screen. Returns nothing when the
// user aborts at the margin question. Raises nothing of its own.
std::optional<PrintChoices> AskPrintChoices(Console& console);

}  // namespace fl
