// The program's command lines carried out by the built-in shell in a temporary
// folder: the files each one leaves behind, what it prints on the virtual
// screen, and that a failing copy or printer never reaches the caller.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "base/field_reader.h"
#include "base/host_error.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "host/directory_listing.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "support/fault_files.h"
#include "support/temp_folder.h"
#include "support/test_console.h"

namespace fl {
namespace {

using test::FaultInjectingFiles;
using test::RowsOf;
using test::ScopedEnvironment;
using test::TempFolder;

// Summary rows of a copy; both start with eight spaces.
constexpr const char* kOneCopied = "        1 file(s) copied";
constexpr const char* kNoneCopied = "        0 file(s) copied";

// The printed rows up to the last one that is not empty.
std::vector<std::string> Printed(const Console& console) {
  // Trailing empty rows are dropped, so a screen with nothing printed gives an empty vector.
  std::vector<std::string> rows = RowsOf(console.screen());
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

class BuiltinShellTest : public ::testing::Test {
 protected:
  void run(const std::string& line) { shell_->runCommand(line, console_); }

  TempFolder folder_;
  // Members are built in declaration order: the folder exists before files_ opens it, and files_
  // exists before shell_ is built on it.
  std::unique_ptr<HostFiles> files_ = MakePosixFiles(folder_.path());
  std::unique_ptr<HostShell> shell_ = MakeBuiltinShell(*files_);
  // A console with no keys queued and a fixed clock, 2 January 1995 at 15:04.
  test::TestConsole screen_{"", DateTime{1995, 1, 2, 15, 4, 0}};
  Console& console_ = screen_.console;
  // Lent to the consoles that tests build over their own scripted terminals.
  const Clock& clock_ = screen_.clock;
};

TEST_F(BuiltinShellTest, CdWritesTheCurrentDirectoryIntoCurdirFlg) {
  // Case and spacing around the redirection are ignored, and the file is always created as
  // CURDIR.FLG. Each pass rewrites that one file, so it stays the folder's only entry.
  for (const char* line : {"cd > curdir.flg", "CD>CURDIR.FLG", "  cd  >  Curdir.Flg  "}) {
    run(line);
    EXPECT_EQ(folder_.entries(), (std::set<std::string>{"CURDIR.FLG"})) << line;
    EXPECT_EQ(folder_.read("CURDIR.FLG"), files_->currentDirectoryText() + "\r\n") << line;
  }
  EXPECT_TRUE(Printed(console_).empty());
}

// A comma would split the text into two fields. Reading it back as one field that is also the last
// shows the whole path came back intact.
TEST_F(BuiltinShellTest, CdQuotesAFolderWhoseNameHoldsAComma) {
  folder_.write("Downloads, 1995/.keep", "");
  auto files = MakePosixFiles(folder_ / "Downloads, 1995");
  auto shell = MakeBuiltinShell(*files);

  shell->runCommand("cd > curdir.flg", console_);

  FieldReader curdir = files->openRead("curdir.flg");
  EXPECT_EQ(curdir.readField(), files->currentDirectoryText());
  EXPECT_TRUE(curdir.atEnd());
}

// An existing file is matched whatever its case, so "curdir.flg" is rewritten rather than joined
// by a second, upper-case CURDIR.FLG.
TEST_F(BuiltinShellTest, CdReplacesAnOldCurdirFlgWhateverItsCase) {
  folder_.write("curdir.flg", "stale\r\n");
  run("cd > curdir.flg");
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"curdir.flg"}));
  EXPECT_EQ(folder_.read("curdir.flg"), files_->currentDirectoryText() + "\r\n");
}

TEST_F(BuiltinShellTest, DelRemovesTheFileAndReportsAMissingOneOnTheScreen) {
  folder_.write("TEMP.FLG", "X.ZIP\r\n");
  run("del temp.flg");
  EXPECT_TRUE(folder_.entries().empty());
  EXPECT_TRUE(Printed(console_).empty());

  // The second delete finds nothing and says so on the screen instead of raising an error.
  run("del temp.flg");
  EXPECT_EQ(Printed(console_), (std::vector<std::string>{"File not found"}));
}

TEST_F(BuiltinShellTest, CopyMakesAByteForByteCopyUnderAnUpperCaseName) {
  // Holds CR LF pairs, padded numbers and a trailing control byte, so the comparison shows that no
  // byte is translated or dropped.
  std::string data = "Fetchledger v2.4\r\n 950102 \r\n 150400 \r\n 1 \r\nA.ZIP\r\n\x1a";
  folder_.write("ALPHA.FLG", data);

  run("copy alpha.flg alpha.bak");

  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"ALPHA.FLG", "ALPHA.BAK"}));
  EXPECT_EQ(folder_.read("ALPHA.BAK"), data);
  EXPECT_EQ(Printed(console_), (std::vector<std::string>{kOneCopied}));
}

// The folder "backups" and the name "MY.BAK" match the existing Backups/my.bak without regard to
// case. A backslash separates them, and the file keeps its own spelling.
TEST_F(BuiltinShellTest, CopyReplacesAnExistingDestinationInPlace) {
  folder_.write("ALPHA.FLG", "new");
  folder_.write("Backups/my.bak", "");  // left by the probe of the back-up name
  run("copy ALPHA.FLG backups\\MY.BAK");
  EXPECT_EQ(folder_.entries("Backups"), (std::set<std::string>{"my.bak"}));
  EXPECT_EQ(folder_.read("Backups/my.bak"), "new");
}

TEST_F(BuiltinShellTest, CopyOfAMissingFileChangesNothingAndSaysSo) {
  folder_.write("ALPHAPRN.BAK", "previous");
  run("copy alphaprn.flg alphaprn.bak");
  EXPECT_EQ(folder_.read("ALPHAPRN.BAK"), "previous");
  EXPECT_EQ(Printed(console_),
            (std::vector<std::string>{"File not found - alphaprn.flg", kNoneCopied}));
}

// An unchanged inode number shows the file was not deleted and created again; the copy reports
// zero files.
TEST_F(BuiltinShellTest, CopyOntoItselfChangesNothing) {
  folder_.write("ALPHA.FLG", "list");
  struct stat before;
  ASSERT_EQ(::stat((folder_ / "ALPHA.FLG").c_str(), &before), 0);

  run("copy alpha.flg ALPHA.FLG");

  struct stat after;
  ASSERT_EQ(::stat((folder_ / "ALPHA.FLG").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(folder_.read("ALPHA.FLG"), "list");
  EXPECT_EQ(Printed(console_).back(), kNoneCopied);
}

// The fault wrapper reports a full disk after 1000 of the 5000 bytes. The old back-up must
// survive, no part-written file may remain, and the failure shows only on the screen.
TEST_F(BuiltinShellTest, CopyOnAFullDiskLeavesTheDestinationAsItWasAndRaisesNothing) {
  folder_.write("ALPHA.FLG", std::string(5000, 'n'));
  folder_.write("ALPHA.BAK", "old back-up");
  FaultInjectingFiles faulty(*files_);
  faulty.diskFullAfter(1000);
  auto shell = MakeBuiltinShell(faulty);

  EXPECT_NO_THROW(shell->runCommand("copy alpha.flg alpha.bak", console_));

  EXPECT_EQ(folder_.read("ALPHA.BAK"), "old back-up");
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"ALPHA.FLG", "ALPHA.BAK"}));
  EXPECT_EQ(Printed(console_), (std::vector<std::string>{"Insufficient disk space", kNoneCopied}));
}

TEST_F(BuiltinShellTest, UnknownCommandLinesAreIllegalFunctionCalls) {
  // An empty line, names that merely start like a command, cd with an argument and a redirection
  // with no file all count as unknown. Each one must throw kIllegalFunctionCall and create
  // nothing.
  for (const char* line : {"format c:", "echo hello", "", "copyx a b", "cd \\telix", "type a.flg",
                           "cd >", "deltree x"}) {
    try {
      run(line);
      ADD_FAILURE() << "no failure for \"" << line << "\"";
    } catch (const HostError& error) {
      EXPECT_EQ(error.code(), ErrorCode::kIllegalFunctionCall) << line;
    }
  }
  EXPECT_TRUE(folder_.entries().empty());
}

class DirectoryListingTest : public BuiltinShellTest {
 protected:
  // Gives a file a fixed time: 2 January 1995, 3:04 in the afternoon (UTC).
  void stamp(const std::string& relative) {
    // tm_year counts from 1900 and tm_mon from 0, so 95 and 0 mean January 1995. timegm reads the
    // fields as UTC, and the same time is set for both access and modification.
    std::tm when{};
    when.tm_year = 95;
    when.tm_mon = 0;
    when.tm_mday = 2;
    when.tm_hour = 15;
    when.tm_min = 4;
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = timegm(&when);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder_ / relative).c_str(), times, 0), 0);
  }
  // TZ is already UTC here, because utc_ is built with the fixture, and tzset makes the C library
  // read it. TearDown first restores the old TZ and then calls tzset again, so later tests see
  // their own zone.
  void SetUp() override { tzset(); }
  void TearDown() override {
    utc_.reset();
    tzset();
  }

  std::unique_ptr<ScopedEnvironment> utc_ = std::make_unique<ScopedEnvironment>("TZ", "UTC");
};

TEST_F(DirectoryListingTest, LongListingOfAMappedDrivePath) {
  folder_.write("MySub/ALPHA.FLG", "Fetchledger\r\n");
  folder_.write("MySub/verylongname.jpeg", "1234");
  folder_.write("MySub/Old/X", "");
  folder_.write("MySub/NOTES.TXT", "");
  for (const char* name :
       {"MySub/ALPHA.FLG", "MySub/verylongname.jpeg", "MySub/Old", "MySub/NOTES.TXT"}) {
    stamp(name);
  }
  // Maps c: to the temporary folder. "mysub" then finds MySub without regard to case, and the
  // heading shows the path in upper case.
  ScopedEnvironment driveC("FETCHLEDGER_DRIVE_C", folder_.path());

  run("dir c:\\mysub\\*.*");

  // Names are shown as eight characters and a three-character extension, so "jpeg" shows as "jpe"
  // and the full name follows the time. The folder counts among the 4 entries; its bytes do not:
  // 13 + 4 + 0 = 17.
  EXPECT_EQ(Printed(console_), (std::vector<std::string>{
                                   " Directory of C:\\MYSUB",
                                   "",
                                   "ALPHA    FLG            13 01-02-95   3:04p",
                                   "NOTES    TXT             0 01-02-95   3:04p",
                                   "Old             <DIR>      01-02-95   3:04p",
                                   "verylong jpe             4 01-02-95   3:04p verylongname.jpeg",
                                   "        4 file(s)             17 bytes",
                               }));
}

TEST_F(DirectoryListingTest, WideListingOfAPatternInTheCurrentFolder) {
  for (const char* name : {"a.zip", "B.ZIP", "C.TXT", "d.Zip", "E.ZIP", "F.ZIP", "G.ZIP"}) {
    folder_.write(name, "12");
  }
  // Writing a file inside makes Z.ZIP a folder. It matches the pattern and is shown in brackets.
  folder_.write("Z.ZIP/inner", "");  // a folder that matches
  folder_.write(".hidden.zip", "");

  run("dir *.zip/w");

  // Matching ignores case, so a.zip and d.Zip are listed, while C.TXT and the dot file are not.
  // The 7 entries are six files of 2 bytes plus the folder, 12 bytes in all, five to a 16-column
  // row.
  EXPECT_EQ(Printed(console_),
            (std::vector<std::string>{
                " Directory of " + files_->currentDirectoryText(),
                "",
                "a.zip           B.ZIP           d.Zip           E.ZIP           F.ZIP",
                "G.ZIP           [Z.ZIP]",
                "        7 file(s)             12 bytes",
            }));
}

TEST_F(DirectoryListingTest, ListingOfNothingSaysFileNotFound) {
  folder_.write("A.TXT", "");
  ScopedEnvironment noDriveB("FETCHLEDGER_DRIVE_B", std::nullopt);

  // The unmatched pattern still prints the heading before "File not found". The unmapped drive
  // prints only its message.
  run("dir *.arj/w");
  run("dir b:\\");

  EXPECT_EQ(Printed(console_),
            (std::vector<std::string>{
                " Directory of " + files_->currentDirectoryText(), "", "File not found",
                "Invalid drive: no folder is set for it (set FETCHLEDGER_DRIVE_B)"}));
}

TEST_F(DirectoryListingTest, PausedListingWaitsForAKeyAfterEachScreenful) {
  for (int i = 1; i <= 50; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%02d.TXT", i);
    folder_.write(name, "");
  }
  ScriptedTerminal terminal("ab");
  Console console(terminal, clock_);
  std::vector<Frame> waits;
  // Records the screen each time the listing stops for a key. The two keys "ab" are exactly enough
  // for the two pauses.
  terminal.onWait([&waits](const Frame& frame) { waits.push_back(frame); });

  shell_->runCommand("dir/p", console);

  // 53 lines: 23 on the first screen above the prompt on row 24, then 23 more
  // scrolled in below the old prompt, then the last 7.
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_EQ(terminal.keysLeft(), 0u);
  const Screen& first = waits[0].screen;
  EXPECT_EQ(first.row(1), " Directory of " + files_->currentDirectoryText());
  EXPECT_EQ(first.row(23).substr(0, 12), "F21      TXT");
  EXPECT_EQ(first.row(24), "Press any key to continue . . .");
  const Screen& second = waits[1].screen;
  EXPECT_EQ(second.row(1), "Press any key to continue . . .");
  EXPECT_EQ(second.row(2).substr(0, 12), "F22      TXT");
  EXPECT_EQ(second.row(24).substr(0, 12), "F44      TXT");
  EXPECT_EQ(second.row(25), "Press any key to continue . . .");
  EXPECT_EQ(console.screen().row(23).substr(0, 12), "F50      TXT");
  EXPECT_EQ(console.screen().row(24), "       50 file(s)              0 bytes");
}

// Sixty names make 12 rows, and with the heading, blank and summary the listing ends on row 15.
// That fits one screen, so no key is needed.
TEST_F(DirectoryListingTest, WideListingOfAWholeScreenNeedsNoPause) {
  for (int i = 1; i <= 60; ++i) folder_.write("N" + std::to_string(100 + i) + ".ZIP", "");
  ScriptedTerminal terminal("");
  Console console(terminal, clock_);

  shell_->runCommand("DIR/W/P", console);

  // Twelve full rows of five names: each fills the 80 columns and takes one row.
  EXPECT_EQ(console.screen().row(3).substr(0, 16), "N101.ZIP        ");
  // The fifth name of a row starts at column 64, after four 16-column cells. It ends the row at
  // column 72.
  EXPECT_EQ(console.screen().row(14).substr(64), "N160.ZIP");
  EXPECT_EQ(console.screen().row(15), "       60 file(s)              0 bytes");
}

class PrinterTest : public BuiltinShellTest {
 protected:
  void SetUp() override {
    report_ = "  Fetchledger report\r\n";
    // The report is made far longer than the 32 bytes the early-stopping printer reads.
    for (int i = 0; i < 20000; ++i) report_ += "NAME" + std::to_string(i) + ".ZIP\r\n";
    folder_.write("ALPHAPRN.FLG", report_);
  }
  std::string report_;
};

TEST_F(PrinterTest, SendsTheFileToThePrinterCommandOnItsStandardInput) {
  // The printer command copies its standard input into PRINTED. Each run rewrites the file, so it
  // ends holding the report once while both copies report success. lpt1 and PRN both name the
  // printer.
  ScopedEnvironment printer("FETCHLEDGER_PRINTER", "dd status=none of=" + (folder_ / "PRINTED"));

  run("copy alphaprn.flg lpt1");
  run("COPY ALPHAPRN.FLG PRN");

  EXPECT_EQ(folder_.read("PRINTED"), report_);
  EXPECT_EQ(Printed(console_), (std::vector<std::string>{kOneCopied, kOneCopied}));
}

TEST_F(PrinterTest, ShowsWhatThePrinterCommandSaysAndWaitsForAKeyWhenItFails) {
  // The command's words are never read by a shell: ';' stays an argument.
  ScopedEnvironment printer("FETCHLEDGER_PRINTER", "sh-is-never-used;touch " + (folder_ / "X"));
  screen_.terminal.addKeys("x");
  run("copy alphaprn.flg lpt1");
  EXPECT_FALSE(folder_.entries().count("X"));
  std::vector<std::string> rows = Printed(console_);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NE(rows[0].find("sh-is-never-used;touch"), std::string::npos) << rows[0];
  EXPECT_EQ(rows[1], "The printer command sh-is-never-used;touch did not print the file.");
  EXPECT_EQ(rows[2], kNoneCopied);
  EXPECT_EQ(rows[3], "Press any key to continue . . .");
  // The "x" queued before the copy is used by the key wait after the failure message.
  EXPECT_EQ(screen_.keysLeft(), 0u);
}

TEST_F(PrinterTest, APrinterThatStopsReadingEarlyDoesNotHurtTheProgram) {
  ScopedEnvironment printer("FETCHLEDGER_PRINTER", "head -c 32");
  run("copy alphaprn.flg lpt1");
  // The printer's output reaches the screen. 32 bytes are the 22 of "  Fetchledger report\r\n"
  // plus "NAME0.ZIP\r", so the second row ends there. The copy still counts as done.
  EXPECT_EQ(Printed(console_),
            (std::vector<std::string>{"  Fetchledger report", "NAME0.ZIP", kOneCopied}));
}

TEST_F(PrinterTest, AFailingPrinterCommandCopiesNothing) {
  // "false" exits with a failing status, so nothing counts as copied and a key is awaited.
  ScopedEnvironment printer("FETCHLEDGER_PRINTER", "false");
  screen_.terminal.addKeys("x");
  run("copy alphaprn.flg lpt1");
  EXPECT_EQ(Printed(console_),
            (std::vector<std::string>{"The printer command false did not print the file.",
                                      kNoneCopied, "Press any key to continue . . ."}));
}

TEST_F(PrinterTest, WithoutAPrinterCommandItSaysHowToSetOneUp) {
  TempFolder emptyPath;
  ScopedEnvironment noPrinter("FETCHLEDGER_PRINTER", std::nullopt);
  // With the setting removed and PATH set to an empty folder, no printer command is available, and
  // only the setup message and the key wait appear.
  ScopedEnvironment path("PATH", emptyPath.path());
  screen_.terminal.addKeys("x");
  run("copy alphaprn.flg lpt1");
  EXPECT_EQ(Printed(console_),
            (std::vector<std::string>{"No printer is set up (set FETCHLEDGER_PRINTER).",
                                      "Press any key to continue . . ."}));
  EXPECT_EQ(screen_.keysLeft(), 0u);
}

}  // namespace
}  // namespace fl
