// What every failure dialog shares: the opening of a report for each way a
// function's screen needs it, the heads by code, the answer's place computed
// from its question, and the scope that changes the opening for a while.
#include "store/failure_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/on_screen.h"

namespace fl::test {
namespace {

TEST(OpenFailureReport, ClearsAndAddsALineAsTheOpeningSays) {
  struct Case {
    ReportOpening opening;
    ErrorCode code;
    std::vector<std::string> rows;  // 1 to 5
  } cases[] = {
      {{false, false},
       ErrorCode::kDiskFull,
       {"Left by the screen", "", "ERROR: Disk full.", "", ""}},
      {{false, true},
       ErrorCode::kDiskFull,
       {"Left by the screen", "", "", "ERROR: Disk full.", ""}},
      {{true, false}, ErrorCode::kDiskFull, {"", "ERROR: Disk full.", "", "", ""}},
      {{true, true}, ErrorCode::kDiskFull, {"", "", "ERROR: Disk full.", "", ""}},
      // A read past the end of a file is reported on a cleared screen whatever
      // the function.
      {{false, false},
       ErrorCode::kInputPastEnd,
       {"", "ERROR: And it's a fatal error!", "", "", ""}},
      {{false, true}, ErrorCode::kInputPastEnd, {"", "", "ERROR: And it's a fatal error!", "", ""}},
  };
  for (const Case& c : cases) {
    StepOnScreen s;
    ReportOpeningScope scope(s.services(), c.opening);
    s.console.printText("Left by the screen");
    OpenFailureReport(s.services(), c.code);
    const std::string at = "clear " + std::to_string(c.opening.clearScreen) + " extra line " +
                           std::to_string(c.opening.extraEmptyLine) + " code " +
                           std::to_string(CodeNumber(c.code));
    EXPECT_EQ(s.rows(1, 5), c.rows) << at;
    EXPECT_EQ(s.bells(), 1) << at;
    // The report goes on below the empty line after its head.
    int head = 1;
    while (c.rows[head - 1].rfind("ERROR: ", 0) != 0) ++head;
    EXPECT_EQ(s.cursorRow(), head + 2) << at;
    EXPECT_EQ(s.cursorColumn(), 1) << at;
  }
}

TEST(ReportHead, NamesTheFailureByItsCode) {
  const std::pair<ErrorCode, const char*> heads[] = {
      {ErrorCode::kOutOfMemory, "Out of memory."},
      {ErrorCode::kOutOfStringSpace, "Out of string space."},
      {ErrorCode::kDiskFull, "Disk full."},
      {ErrorCode::kFileNotFound, "File not found."},
      {ErrorCode::kPathFileAccess, "File not found."},
      {ErrorCode::kPathNotFound, "File not found."},
      {ErrorCode::kBadFileNameOrNumber, "Bad file name."},
      {ErrorCode::kBadFileName, "Bad file name."},
      {ErrorCode::kIllegalFunctionCall, "And it's a fatal error!"},
      {ErrorCode::kSubscriptOutOfRange, "And it's a fatal error!"},
      {ErrorCode::kDeviceIo, "And it's a fatal error!"},
      {ErrorCode::kInputPastEnd, "And it's a fatal error!"},
  };
  for (const auto& [code, head] : heads) EXPECT_EQ(ReportHead(code), head) << CodeNumber(code);
}

TEST(AskWithHintBelow, TheAnswerStandsOneBlankAfterTheQuestion) {
  struct Case {
    const char* question;
    int startRow;   // where the question is written
    int answerRow;  // where the answer is typed (the screen scrolls at the bottom)
    int answerColumn;
  } cases[] = {
      {"Enter back-up filename:", 1, 1, 25},
      {"Enter back-up filename for ALPHA.FLG:", 7, 7, 39},
      {"Enter path and/or name of old file:", 3, 3, 37},
      {"Enter path and/or name of old file:", 24, 23, 37},
      {"Enter path and/or name of old file:", 25, 23, 37},
  };
  for (const Case& c : cases) {
    StepOnScreen s("MY.BAK\r");
    s.console.locate(c.startRow, 1);
    EXPECT_EQ(AskWithHintBelow(s.console, c.question, "(the hint)"), "MY.BAK") << c.question;
    ASSERT_FALSE(s.waits.empty());
    const std::string at = std::string(c.question) + " from row " + std::to_string(c.startRow);
    EXPECT_EQ(s.waits[0].screen.cursorRow(), c.answerRow) << at;
    EXPECT_EQ(s.waits[0].screen.cursorColumn(), c.answerColumn) << at;
    EXPECT_EQ(s.row(c.answerRow), std::string(c.question) + " MY.BAK") << at;
    EXPECT_EQ(s.row(c.answerRow + 1), "(the hint)") << at;
    EXPECT_EQ(s.cursorRow(), c.answerRow + 1) << at;  // Enter moved to the hint's row
  }
}

TEST(ReportOpeningScope, GivesTheOpeningBackWhenItEndsNormally) {
  StepOnScreen s;
  const ReportOpening before{true, false};
  ReportOpeningScope outer(s.services(), before);
  {
    ReportOpeningScope inner(s.services(), {false, true});
    EXPECT_FALSE(s.services().reportOpening().clearScreen);
    EXPECT_TRUE(s.services().reportOpening().extraEmptyLine);
  }
  EXPECT_TRUE(s.services().reportOpening().clearScreen);
  EXPECT_FALSE(s.services().reportOpening().extraEmptyLine);
}

// A failure that leaves the scope is reported by the menu loop after the scope
// has ended, on the screen that failed: its opening must still hold then.
TEST(ReportOpeningScope, KeepsItsOpeningForTheReportOfAFailureThatEndsIt) {
  StepOnScreen s;
  try {
    ReportOpeningScope scope(s.services(), {false, true});
    {
      ReportOpeningScope inner(s.services(), {true, false});  // ends normally
    }
    throw HostError(ErrorCode::kDiskFull);
  } catch (const HostError&) {
    EXPECT_FALSE(s.services().reportOpening().clearScreen);
    EXPECT_TRUE(s.services().reportOpening().extraEmptyLine);
  }
}

}  // namespace
}  // namespace fl::test
