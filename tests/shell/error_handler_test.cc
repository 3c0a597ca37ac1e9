// The error handler's reports, checked to the row: through the whole program
// where a real failure leads there, and called directly for the codes that
// need a failing step (disk full, memory, the name dialogs).
#include "shell/error_handler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/host_error.h"
#include "console/scripted_terminal.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

TEST(ErrorHandler, MissingSettingsFileGivesAdviceForEveryChoiceThenTheMenu) {
  // Each of the seven menu choices runs in a fresh Scenario with SETUP.FLG removed, so every
  // choice reaches the same file-not-found report. Only the row where the report starts differs
  // between choices, and every later row is checked relative to that start.
  for (char key : std::string("1234567")) {
    Scenario s;
    s.remove("SETUP.FLG");
    Outcome out = s.keys(std::string(1, key)).run();
    // Choices 1 and 4 write one more empty line before the report.
    int head = (key == '1' || key == '4') ? 3 : 2;
    // The choice and the whole screen text are joined into every failure message, so a failing row
    // shows which choice failed and what the screen held.
    std::string at = std::string("choice ") + key + "\n" + out.text();
    ASSERT_EQ(out.status, 3) << at;
    EXPECT_EQ(out.bells, 1) << at;
    // Row 1 is blank for every choice. Only the start of the report moves, by the one extra empty
    // line that choices 1 and 4 write.
    EXPECT_EQ(out.row(1), "") << at;
    EXPECT_EQ(out.row(head), "ERROR: File not found.") << at;
    EXPECT_EQ(out.row(head + 2), "Make sure all of FTLG's data files are in the") << at;
    EXPECT_EQ(out.row(head + 5), "your Telix Usage Log.") << at;
    // The expected row is built from the scenario's own folder, so it matches wherever the
    // temporary folder is created.
    EXPECT_EQ(out.row(head + 8), "     Current directory  -->  " +
                                     std::filesystem::path(s.folder()).string()) << at;
    EXPECT_EQ(out.row(head + 10), "Current usage log name  -->") << at;
    EXPECT_EQ(out.row(head + 12), "Current usage log path  -->") << at;
    EXPECT_EQ(out.row(head + 15), "Hit any key:") << at;
    // "Hit any key:" is 12 characters and is followed by a space, which puts the cursor at column
    // 14 when columns count from 1.
    EXPECT_EQ(out.cursorColumn(), 14) << at;
    // The report shows the current directory without leaving a CURDIR.FLG file in the folder.
    EXPECT_FALSE(s.hasFile("CURDIR.FLG")) << at;

    // The same choice followed by one more key brings the main menu back. Its "Enter choice:"
    // prompt sits on row 22, indented by 32 spaces.
    Outcome back = s.keys(std::string(1, key) + "x").run();
    EXPECT_EQ(back.row(22), std::string(32, ' ') + "Enter choice:") << at;
  }
}

TEST(ErrorHandler, ShortSettingsFileIsFatalWithCode62) {
  Scenario s;
  // SETUP.FLG holds only five lines, too few for choice 5. The handler reports this as fatal, with
  // code 62 and status 1.
  s.file("SETUP.FLG", crlf({"TELIX.USE", "", " 1000 ", " 500 ", "ENABLED"}));
  Outcome out = s.keys("5").run();
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.bells, 1);
  EXPECT_EQ(out.row(1), "");
  EXPECT_EQ(out.row(2), "ERROR: And it's a fatal error!");
  EXPECT_EQ(out.row(3), "");
  EXPECT_EQ(out.row(4), "Make sure that your SETUP.FLG, ALPHA.FLG, and");
  EXPECT_EQ(out.row(5), "EXTEN.FLG files are in the proper forms as");
  EXPECT_EQ(out.row(6), "described near the beginning of FTLG24.DOC.");
  EXPECT_EQ(out.row(7), "");
  EXPECT_EQ(out.row(8), "Error code = 62");
  // The cursor ends two rows below the "Error code" line.
  EXPECT_EQ(out.cursorRow(), 10);
  EXPECT_EQ(out.frames.size(), 1u);  // no key is awaited after a fatal report
}

TEST(ErrorHandler, CapacityBeyondMemoryIsOutOfMemoryAndTheMenuStaysUsable) {
  Scenario s;
  // The requested capacity is more records than memory allows. Choice 2 then fails while making
  // room for them and shows the out-of-memory advice.
  s.file("SETUP.FLG", setupFile({.maxRecords = "3000000000"}));
  // ALPHA.FLG exists and holds no names, so neither a missing file nor a long list is what fails.
  s.file("ALPHA.FLG", dataFile({}, {}));
  Outcome out = s.keys("2").run();
  EXPECT_EQ(out.row(2), "ERROR: Out of memory.") << out.text();
  EXPECT_EQ(out.row(4), "Try lowering the maximum capacity of your");
  EXPECT_EQ(out.row(5), "data files in the Configuration Setup.");
  EXPECT_EQ(out.row(15), "Hit any key:");

  // The keys are the choice again, any key to close the report, then 7. Status 0 shows that the
  // program still runs and ends normally after the report.
  Outcome quit = s.keys("2x7").run();
  EXPECT_EQ(quit.status, 0);
}

// The handler called directly, on a screen that a failing step has written to.
class HandlerCall : public ::testing::Test {
 protected:
  // Every call builds a new terminal, console, file set, shell and MenuPass, so a test may call
  // run twice and still start each time from a fresh screen. The objects are built in this order
  // because the console needs the terminal, the shell needs the files, and the pass needs all
  // three. The choices are set before the handler is called. fromMenu selects handleMenuLoopError
  // instead of handleError.
  void run(int menuChoice, int configChoice, int code, const std::string& keys, bool fromMenu) {
    terminal_ = std::make_unique<ScriptedTerminal>(keys);
    console_ = std::make_unique<Console>(*terminal_, clock_);
    files_ = makePosixFiles(scenario_.folder());
    shell_ = makeBuiltinShell(*files_);
    pass_ = std::make_unique<MenuPass>(MenuPass{*console_, *files_, *shell_});
    pass_->menuChoice = menuChoice;
    pass_->configChoice = configChoice;
    // This line stands in for what the failing step printed. Reports that do not clear the screen
    // appear below it.
    console_->printText("What the failing screen left");
    after_ = fromMenu ? handleMenuLoopError(*pass_, code) : handleError(*pass_, code);
  }
  std::string row(int r) const { return console_->screen().row(r); }

  Scenario scenario_;
  FixedClock clock_{DateTime{}};
  // Held by pointer so that each run can replace them. The pass keeps references into the console,
  // files and shell, so all of them are replaced together.
  std::unique_ptr<ScriptedTerminal> terminal_;
  std::unique_ptr<Console> console_;
  std::unique_ptr<HostFiles> files_;
  std::unique_ptr<HostShell> shell_;
  std::unique_ptr<MenuPass> pass_;
  // Holds what the handler told its caller to do next.
  AfterError after_{};
};

TEST_F(HandlerCall, DiskFullReportsBelowTheScreenThenWaitsForAKey) {
  // A disk-full error during choice 6 is reported below the line already on screen, after one
  // blank row. The single scripted key "x" is the one consumed by "Hit any key:".
  run(6, 0, ErrorCode::kDiskFull, "x", true);
  EXPECT_EQ(after_, AfterError::MainMenu);
  EXPECT_EQ(row(1), "What the failing screen left");
  EXPECT_EQ(row(2), "");
  EXPECT_EQ(row(3), "ERROR: Disk full.");
  EXPECT_EQ(row(4), "");
  EXPECT_EQ(row(5), "");
  EXPECT_EQ(row(6), "");
  EXPECT_EQ(row(7), "Hit any key:");
  EXPECT_EQ(terminal_->bells(), 1);
  // No keys are left over, which shows that the wait took exactly one key.
  EXPECT_EQ(terminal_->keysLeft(), 0u);
}

TEST_F(HandlerCall, OutOfMemoryClearsForTheUpdateAndGivesTheAdvice) {
  // Under choice 1 the screen is cleared before the report, so the left-over line is gone. The
  // advice then runs down to "Hit any key:" on row 16.
  run(1, 0, ErrorCode::kOutOfMemory, "x", true);
  EXPECT_EQ(after_, AfterError::MainMenu);
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(2), "");
  EXPECT_EQ(row(3), "ERROR: Out of memory.");
  EXPECT_EQ(row(5), "Try lowering the maximum capacity of your");
  EXPECT_EQ(row(6), "data files in the Configuration Setup.");
  EXPECT_EQ(row(13), "to perform.");
  EXPECT_EQ(row(16), "Hit any key:");
}

TEST_F(HandlerCall, OutOfStringSpaceHasItsOwnHead) {
  // Out of string space gets the same advice as out of memory; only the head line differs.
  run(5, 0, ErrorCode::kOutOfStringSpace, "x", true);
  EXPECT_EQ(row(3), "ERROR: Out of string space.");
  EXPECT_EQ(row(5), "Try lowering the maximum capacity of your");
}

TEST_F(HandlerCall, BadBackupNameAsksForAnotherAndGoesOn) {
  // With choice 1, handleError treats a bad name as a failure in the back-up name question. It
  // asks that question again, stores the answer, sets backupNameRetry and returns GoOn instead of
  // ending in a key wait.
  run(1, 0, ErrorCode::kBadFileName, "mine.bak\r", false);
  EXPECT_EQ(after_, AfterError::GoOn);
  EXPECT_EQ(row(3), "ERROR: Bad file name.");
  EXPECT_EQ(row(4), "");
  EXPECT_EQ(row(5), "");
  EXPECT_EQ(row(6), "Enter back-up filename: mine.bak");
  EXPECT_EQ(row(7), "(N)o back-up (Default = <filename>.BAK)");
  EXPECT_EQ(pass_->backupFileName, "mine.bak");
  EXPECT_TRUE(pass_->backupNameRetry);
  // The cursor rests directly below the question and its default line.
  EXPECT_EQ(console_->cursorRow(), 8);
}

TEST_F(HandlerCall, BadNameOutsideTheDialogsClosesWithAnyKeyAndNeverLoops) {
  // With choice 5 there is no name question to go back to, so the report closes with a key wait
  // and MainMenu instead of asking again.
  run(5, 0, ErrorCode::kBadFileName, "x", true);
  EXPECT_EQ(after_, AfterError::MainMenu);
  EXPECT_EQ(row(3), "ERROR: Bad file name.");
  EXPECT_EQ(row(4), "");
  EXPECT_EQ(row(5), "");
  EXPECT_EQ(row(6), "");
  EXPECT_EQ(row(7), "Hit any key:");
}

TEST_F(HandlerCall, MissingOldFileIsAskedAgainOrAborted) {
  // Choices 3 and 5 lead to the old-file question. Enter alone takes the default name, and the
  // handler returns Retry so that the file is tried again under that name.
  run(3, 5, ErrorCode::kFileNotFound, "\r", false);
  EXPECT_EQ(after_, AfterError::Retry);
  EXPECT_EQ(pass_->oldFileName, "FTLG.FLG");
  EXPECT_EQ(row(4), "ERROR: File not found.");
  EXPECT_EQ(row(6), "If you're trying to configure an old data file, make sure");
  EXPECT_EQ(row(9), "Enter path and/or name of old file:");
  EXPECT_EQ(row(10), "(A)bort (Default = FTLG.FLG in current directory)");

  // A bad name gives shorter advice than a missing file, so the question sits three rows higher
  // and its default line leaves out the directory. Answering "a" aborts back to the main menu.
  run(3, 5, ErrorCode::kBadFileName, "a\r", false);
  EXPECT_EQ(after_, AfterError::MainMenu);
  EXPECT_EQ(row(7), "Enter path and/or name of old file: a");
  EXPECT_EQ(row(8), "(A)bort (Default = FTLG.FLG)");
}

TEST_F(HandlerCall, UnknownCodesAreFatalWithTheirNumber) {
  // Subscript out of range has no report of its own. It gets the fatal screen with its number and
  // ends the program. No keys are scripted, because a fatal report waits for none.
  run(2, 0, ErrorCode::kSubscriptOutOfRange, "", true);
  EXPECT_EQ(after_, AfterError::EndProgram);
  EXPECT_EQ(row(2), "ERROR: And it's a fatal error!");
  EXPECT_EQ(row(8), "Error code = 9");
}

}  // namespace
}  // namespace fl::test
