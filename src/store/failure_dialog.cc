// The opening of every failure report and the placing of the questions that
// some reports end in. The column of an answer follows from its question, so
// a question can change without its cursor being counted again by hand.
#include "store/failure_dialog.h"

namespace fl {

bool ReportsFileNotFound(ErrorCode code) {
  return IsMissingFile(code) || code == ErrorCode::kPathFileAccess;
}

std::string_view ReportHead(ErrorCode code) {
  if (code == ErrorCode::kOutOfMemory) return "Out of memory.";
  if (code == ErrorCode::kOutOfStringSpace) return "Out of string space.";
  if (code == ErrorCode::kDiskFull) return "Disk full.";
  if (ReportsFileNotFound(code)) return "File not found.";
  if (IsBadFileName(code)) return "Bad file name.";
  return "And it's a fatal error!";
}

void OpenFailureReport(Services& services, ErrorCode code) {
  Console& console = services.console;
  const ReportOpening& opening = services.reportOpening();
  if (opening.clearScreen || code == ErrorCode::kInputPastEnd) console.clearScreen();
  console.printText("");
  console.beep();
  if (opening.extraEmptyLine) console.printText("");
  console.printText("ERROR: " + std::string(ReportHead(code)));
  console.printText("");
}

std::string AskWithHintBelow(Console& console, std::string_view question, std::string_view hint) {
  console.printText(question);
  console.printText(hint);
  // Two rows up, one blank clear of the question (the hint may have scrolled
  // the screen, so the row is counted from where the cursor stands).
  console.locate(console.cursorRow() - 2, static_cast<int>(question.size()) + 2);
  return console.inputLine("");
}

}  // namespace fl
