// One question, two places: the old-file screen and the report of an old file
// that could not be opened. Both read the answer the same way; only the hint
// below the question and the name an empty answer stands for differ.
#include "config/old_file_question.h"

#include <string_view>

#include "base/ascii_text.h"
#include "store/failure_dialog.h"

namespace fl {
namespace {

constexpr std::string_view kHintInCurrentDirectory =
    "(A)bort (Default = FTLG.FLG in current directory)";

// The question and its hint at the cursor. Nothing for "A" in either case;
// emptyAnswer for Enter alone; otherwise the name as typed.
std::optional<std::string> AskOldFile(Console& console, std::string_view hint,
                                      const char* emptyAnswer) {
  std::string answer = AskWithHintBelow(console, "Enter path and/or name of old file:", hint);
  if (UpperCase(answer) == "A") return std::nullopt;
  if (answer.empty()) return emptyAnswer;
  return answer;
}

}  // namespace

std::optional<std::string> AskOldFileName(Console& console) {
  console.clearScreen();
  console.printText("Reconfigure an old data file");
  console.locate(3, 1);
  // Names are found without regard to case, so this default and the report's
  // ("FTLG.FLG") open the same file.
  return AskOldFile(console, kHintInCurrentDirectory, "ftlg.flg");
}

std::optional<std::string> AskOldFileAfterFailure(Services& services, ErrorCode code) {
  Console& console = services.console;
  OpenFailureReport(services, code);
  if (ReportsFileNotFound(code)) {
    console.printText("If you're trying to configure an old data file, make sure");
    console.printText("the path and/or the filename you've input are correct.");
    console.printText("");
    return AskOldFile(console, kHintInCurrentDirectory, "FTLG.FLG");
  }
  console.printText("");
  return AskOldFile(console, "(A)bort (Default = FTLG.FLG)", "FTLG.FLG");
}

}  // namespace fl
