// The question for the old data file, on its own screen and after a failure
// to open the file: what each answer gives, and the rows and the cursor of
// both screens (the conversion's own runs are in old_file_conversion_test.cc).
#include "config/old_file_question.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/old_file_conversion.h"
#include "support/on_screen.h"

namespace fl::test {
namespace {

// One scripted answer for either question: the keys typed, and the name the question should
// return. Enter's default is spelled differently by the two screens, so each test has its own
// table.
struct Answer {
  const char* keys;
  std::optional<std::string> name;  // nothing: aborted
};

// Each answer runs on a fresh screen that already holds text. Rows 1 to 5 of the waiting screen
// must hold only the question's lines, which shows the question clears the screen before it asks.
TEST(AskOldFileName, TheScreenAndWhatEachAnswerGives) {
  // Enter alone stands for the old file's default as this screen spells it.
  const Answer answers[] = {{"\r", "ftlg.flg"},
                            {"a\r", std::nullopt},
                            {"A\r", std::nullopt},
                            {"an.flg\r", "an.flg"},
                            {"OLD\\LIST.FLG\r", "OLD\\LIST.FLG"}};
  for (const Answer& answer : answers) {
    StepOnScreen s(answer.keys);
    s.console.printText("The setup menu before");
    EXPECT_EQ(AskOldFileName(s.console), answer.name) << answer.keys;
    ASSERT_FALSE(s.waits.empty());
    // The first wait is the screen as it stood when the first key was read, before any answer was
    // echoed.
    const Screen& asked = s.waits[0].screen;
    EXPECT_EQ(RowsOf(asked, 1, 5), (std::vector<std::string>{
                                       "Reconfigure an old data file",
                                       "",
                                       "Enter path and/or name of old file:",
                                       "(A)bort (Default = FTLG.FLG in current directory)",
                                       "",
                                   }));
    // Column 37 is one blank past "Enter path and/or name of old file:". That prompt is 35
    // characters long, so it ends at column 35.
    EXPECT_EQ(asked.cursorRow(), 3);
    EXPECT_EQ(asked.cursorColumn(), 37);
    // Every answer, the abort included, is read up to and including its Enter and no further.
    EXPECT_EQ(s.keysLeft(), 0u);
  }
}

// Below the conversion's screen, one line lower, as the conversion reports.
struct AfterFailure : StepOnScreen {
  // The member scope is built before the body prints the title. It lasts as long as the fixture,
  // so any report made during the test opens with the conversion's opening.
  explicit AfterFailure(const std::string& keys)
      : StepOnScreen(keys), scope(services(), kConversionReportOpening) {
    console.printText("Reconfigure an old data file");
  }
  ReportOpeningScope scope;
};

// Three different codes that mean the file could not be reached all give the same "File not
// found." report with its advice. Enter then returns the default in upper case, unlike the first
// screen's lower-case "ftlg.flg".
TEST(AskOldFileAfterFailure, AMissingFileGetsAdviceAndTheQuestionAgain) {
  for (ErrorCode code :
       {ErrorCode::kFileNotFound, ErrorCode::kPathFileAccess, ErrorCode::kPathNotFound}) {
    AfterFailure s("\r");
    const std::string at = "code " + std::to_string(CodeNumber(code));
    EXPECT_EQ(AskOldFileAfterFailure(s.services(), code), "FTLG.FLG") << at;
    EXPECT_EQ(s.bells(), 1) << at;
    // The title stays on row 1 and the report starts on row 4. The repeated question lands on rows
    // 9 and 10 instead of row 3.
    EXPECT_EQ(s.rows(1, 12), (std::vector<std::string>{
                                 "Reconfigure an old data file",
                                 "",
                                 "",
                                 "ERROR: File not found.",
                                 "",
                                 "If you're trying to configure an old data file, make sure",
                                 "the path and/or the filename you've input are correct.",
                                 "",
                                 "Enter path and/or name of old file:",
                                 "(A)bort (Default = FTLG.FLG in current directory)",
                                 "",
                                 "",
                             }))
        << at;
    ASSERT_FALSE(s.waits.empty()) << at;
    // The cursor waits after the repeated prompt: row 9, with the same column 37 as on the first
    // screen.
    EXPECT_EQ(s.waits[0].screen.cursorRow(), 9) << at;
    EXPECT_EQ(s.waits[0].screen.cursorColumn(), 37) << at;
  }
}

// Bad-name codes get a shorter report, with no advice lines, and a hint that drops "in current
// directory". The typed "a" stays echoed after the prompt and aborts, which gives nullopt.
TEST(AskOldFileAfterFailure, ARefusedNameGetsTheQuestionWithTheShortHint) {
  for (ErrorCode code : {ErrorCode::kBadFileNameOrNumber, ErrorCode::kBadFileName}) {
    AfterFailure s("a\r");
    const std::string at = "code " + std::to_string(CodeNumber(code));
    EXPECT_EQ(AskOldFileAfterFailure(s.services(), code), std::nullopt) << at;
    EXPECT_EQ(s.rows(1, 9), (std::vector<std::string>{
                                "Reconfigure an old data file",
                                "",
                                "",
                                "ERROR: Bad file name.",
                                "",
                                "",
                                "Enter path and/or name of old file: a",
                                "(A)bort (Default = FTLG.FLG)",
                                "",
                            }))
        << at;
  }
}

// Each answer gives the same result after either kind of report. No keys are left over in any
// case.
TEST(AskOldFileAfterFailure, WhatEachAnswerGives) {
  // Enter alone stands for the default as the report names it.
  const Answer answers[] = {{"\r", "FTLG.FLG"},
                            {"a\r", std::nullopt},
                            {"A\r", std::nullopt},
                            {"OLD\\LIST.FLG\r", "OLD\\LIST.FLG"}};
  for (ErrorCode code : {ErrorCode::kFileNotFound, ErrorCode::kBadFileName}) {
    for (const Answer& answer : answers) {
      AfterFailure s(answer.keys);
      EXPECT_EQ(AskOldFileAfterFailure(s.services(), code), answer.name)
          << answer.keys << " after code " << CodeNumber(code);
      EXPECT_EQ(s.keysLeft(), 0u);
    }
  }
}

}  // namespace
}  // namespace fl::test
