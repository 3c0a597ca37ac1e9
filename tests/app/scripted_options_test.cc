// The options that run the menu's functions for scripts, as a shell meets
// them: a table of option lines over small folders, each with what it writes
// on standard output, its exit status and the words on standard error; and
// the files they leave, byte for byte beside those the menu's own runs leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/print_option.h"
#include "app/script_run.h"
#include "app/update_option.h"
#include "console/clock.h"
#include "host/host_files.h"
#include "support/app_fixture.h"
#include "support/fault_files.h"
#include "support/log_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

// The list of the table's folders, in both orders; one name holds byte 0x82,
// which the screen shows as e with acute accent.
const std::vector<std::string> kAlphabetical = {
    "ABC.ZIP", "ABCDEF", "ABD.ARC", "DOOM1_2.ZIP", "DOOM2.ZIP", "README.TXT", "\x82T\x82.TXT"};
const std::vector<std::string> kByExtension = {
    "ABCDEF", "ABD.ARC", "README.TXT", "\x82T\x82.TXT", "ABC.ZIP", "DOOM1_2.ZIP", "DOOM2.ZIP"};
constexpr LastEntryStamp kStamp{940109, 90930};

// A folder of the table: the settings, the two lists, and changes to them.
struct FolderContents {
  SetupValues setup = {};
  std::map<std::string, std::string> files = {};  // put over the lists ("" removes the file)
};

void Prepare(const fs::path& folder, const FolderContents& contents) {
  WriteBytes(folder / "SETUP.FLG", SetupFile(contents.setup));
  WriteBytes(folder / "ALPHA.FLG", DataFile(kStamp, kAlphabetical));
  WriteBytes(folder / "EXTEN.FLG", DataFile(kStamp, kByExtension));
  for (const auto& [name, bytes] : contents.files) {
    if (bytes.empty()) {
      fs::remove(folder / name);
    } else {
      WriteBytes(folder / name, bytes);
    }
  }
}

// fetchledger in the folder, in a UTF-8 locale unless the environment given
// says otherwise.
ChildOutcome Fetchledger(std::vector<std::string> arguments, const fs::path& folder,
                         const std::map<std::string, std::string>& environment = {}) {
  arguments.insert(arguments.begin(), BinaryPath("fetchledger"));
  ChildSetup setup = ChildSetup().in(folder).with("LANG", "C.UTF-8");
  setup.without("LC_ALL").without("LC_CTYPE");
  for (const auto& [name, value] : environment) setup.with(name, value);
  return RunChild(arguments, setup);
}

struct Row {
  const char* what;
  std::vector<std::string> arguments;
  FolderContents folder;
  std::string out;
  int status;
  std::string err = "";  // a part of standard error; empty: nothing on it
  bool heldByAnotherCopy = false;
  std::map<std::string, std::string> environment = {};
};

TEST(ScriptedOptions, OptionLinesTheirOutputAndStatus) {
  SetupValues matchThree;
  matchThree.matchLength = "3";
  SetupValues roomForTwo;
  roomForTwo.maxRecords = "2";
  SetupValues roomForEight;
  roomForEight.maxRecords = "8";
  const Row rows[] = {
      {"a pattern", {"--search", "D*.ZIP"}, {}, "DOOM1_2.ZIP\nDOOM2.ZIP\n", kStatusDone},
      {"nothing found", {"--search", "NOSUCH.ZIP"}, {}, "", kStatusNothingFound},
      {"leading characters up to the match length, in upper case",
       {"--search", "abcdef"},
       {matchThree},
       "ABC.ZIP\nABCDEF\n",
       kStatusDone},
      {"a trailing asterisk is dropped", {"--search", "ABD*"}, {}, "ABD.ARC\n", kStatusDone},
      {"the extension list in its own order",
       {"--search", "*.TXT", "--exten"},
       {},
       "README.TXT\n\u00e9T\u00e9.TXT\n",
       kStatusDone},
      {"a name above 127 typed in UTF-8",
       {"--search", "\u00e9t*"},
       {},
       "\u00e9T\u00e9.TXT\n",
       kStatusDone},
      {"bytes as they are without a UTF-8 locale",
       {"--search", "*.TXT"},
       {},
       "README.TXT\n\x82T\x82.TXT\n",
       kStatusDone,
       "",
       false,
       {{"LANG", "C"}}},
      {"searching is never held back",
       {"--search", "ABD.ARC"},
       {},
       "ABD.ARC\n",
       kStatusDone,
       "",
       true},
      {"two wildcards",
       {"--search", "A*B*"},
       {},
       "",
       kStatusWrongOption,
       "A*B*: Only one wildcard allowed per argument, please."},
      {"an illegal argument",
       {"--search", "."},
       {},
       "",
       kStatusWrongOption,
       "Argument is illegal."},
      {"a long argument",
       {"--search", "ABCDEFGH.ZIPX"},
       {},
       "",
       kStatusWrongOption,
       "Argument is too long."},
      {"no settings",
       {"--search", "A"},
       {.files = {{"SETUP.FLG", ""}}},
       "",
       kStatusFileError,
       "fetchledger: SETUP.FLG: file not found (start in the folder that holds your catalogue, "
       "or prepare this one with fetchledger --init)\n"},
      {"no list",
       {"--search", "A"},
       {.files = {{"ALPHA.FLG", ""}}},
       "",
       kStatusFileError,
       "fetchledger: ALPHA.FLG: file not found\n"},
      {"a list that ends early",
       {"--search", "A"},
       {.files = {{"ALPHA.FLG", "Fetchledger v2.4\r\n 0 \r\n 0 \r\n 3 \r\nA.ZIP\r\n"}}},
       "",
       kStatusFileError,
       "fetchledger: ALPHA.FLG: the file ends before all its values were read"},
      {"a list beyond the capacity",
       {"--search", "A"},
       {roomForTwo},
       "",
       kStatusUserNeeded,
       "fetchledger: ALPHA.FLG holds more names than the maximum capacity of 2; choice 3 of the "
       "menu (Configuration Setup) raises it\n"},
      {"a list of another version",
       {"--search", "A"},
       {.files = {{"ALPHA.FLG", DataFile({}, {"A.ZIP"}, "Fetchledger v1.0")}}},
       "",
       kStatusUserNeeded,
       "fetchledger: ALPHA.FLG is not compatible with version 2.4; choice 3 of the menu "
       "(Configuration Setup) converts an old data file\n"},
      {"the report to disk", {"--print"}, {}, "ALPHAPRN.FLG\n", kStatusDone},
      {"the extension list's report with a margin",
       {"--print", "--exten", "--margin", "2"},
       {},
       "EXTENPRN.FLG\n",
       kStatusDone},
      {"a printer that fails",
       {"--print", "--printer"},
       {},
       "ALPHAPRN.FLG\n",
       kStatusFileError,
       "fetchledger: the printer command false did not print ALPHAPRN.FLG\n",
       false,
       {{"FETCHLEDGER_PRINTER", "false"}}},
      {"printing waits its turn",
       {"--print"},
       {},
       "",
       kStatusFolderBusy,
       "fetchledger: another copy of Fetchledger is working in this folder; nothing was "
       "written",
       true},
      {"the update of both lists",
       {"--update"},
       {.files =
            {{"TELIX.USE",
              LogBuilder("94-02-01").batch({"NEW1.ZIP", "ABC.ZIP", "NEW2.ARC"}).others(3).text()}}},
       "ALPHA.FLG 2 new names, EXTEN.FLG 2 new names. Date of last entry: 2-01-94 at 12:00 a.m.\n",
       kStatusDone},
      {"the update without its usage log",
       {"--update"},
       {},
       "",
       kStatusFileError,
       "fetchledger: TELIX.USE: file not found (the usage log: choice 3 of the menu, "
       "Configuration Setup, sets its name and path)\n"},
      {"updating waits its turn",
       {"--update"},
       {},
       "",
       kStatusFolderBusy,
       "another copy of Fetchledger is working in this folder",
       true},
      {"names recorded in both lists",
       {"--add", "new.zip", "OTHER.ARC", "\u00e9t\u00e9.zip"},
       {},
       "ALPHA.FLG 3 new names, EXTEN.FLG 3 new names\n",
       kStatusDone},
      {"names recorded already",
       {"--add", "abd.arc", "DOOM2.ZIP"},
       {},
       "ALPHA.FLG 0 new names, EXTEN.FLG 0 new names\n",
       kStatusDone},
      {"a name with a comma, refused with its reason",
       {"--add", "GOOD.ZIP", "A,B.ZIP", ".HIDDEN", "FOURTEEN.CHARS"},
       {},
       "",
       kStatusWrongOption,
       "fetchledger: A,B.ZIP: That filename is illegal: a comma would split it into two names in "
       "the lists.\nfetchledger: .HIDDEN: That filename is illegal: it begins with \".\".\n"
       "fetchledger: FOURTEEN.CHARS: Too many characters in filename: 14, at most 12.\n"
       "fetchledger: nothing was written\n"},
      {"a listing request is no name",
       {"--add", "zip"},
       {},
       "",
       kStatusWrongOption,
       "zip: the manual entry takes it for a directory listing, not a filename"},
      {"no room for the names",
       {"--add", "X.ZIP", "Y.ZIP"},
       {roomForEight},
       "",
       kStatusUserNeeded,
       "fetchledger: ALPHA.FLG has room for 1 more name, not the 2 given (maximum capacity 8); "
       "choice 3 of the menu (Configuration Setup) raises it\n"},
      {"adding waits its turn",
       {"--add", "X.ZIP"},
       {},
       "",
       kStatusFolderBusy,
       "another copy of Fetchledger is working in this folder",
       true},
      {"an extension report beyond the capacity",
       {"--print", "--exten"},
       {roomForTwo},
       "",
       kStatusUserNeeded,
       "fetchledger: EXTEN.FLG holds more names than the maximum capacity of 2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder work;
    Prepare(work.path(), row.folder);
    auto otherCopy = MakePosixFiles(work.path());
    std::unique_ptr<FolderHold> hold;
    if (row.heldByAnotherCopy) hold = otherCopy->holdFolder(HoldWait::No);

    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(work.path())) {
      before[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    ChildOutcome outcome = Fetchledger(row.arguments, work.path(), row.environment);
    EXPECT_EQ(outcome.out, row.out);
    EXPECT_EQ(outcome.exitStatus, row.status);
    if (row.err.empty()) {
      EXPECT_EQ(outcome.err, "");
    } else {
      EXPECT_NE(outcome.err.find(row.err), std::string::npos) << outcome.err;
    }
    // A run that stops writes nothing; a search never writes; a print writes
    // its report; an addition its lists (their bytes are compared with the
    // menu's below).
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(work.path())) {
      after[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    if (row.out.find("PRN.FLG") != std::string::npos) {
      const std::string report = row.out.substr(0, row.out.find('\n'));
      EXPECT_EQ(after.count(report), 1u) << report;
      after.erase(report);
    }
    if (row.status == kStatusDone &&
        (row.arguments.front() == "--add" || row.arguments.front() == "--update")) {
      for (const char* list : {"ALPHA.FLG", "EXTEN.FLG"}) after[list] = before[list];
    }
    EXPECT_EQ(after, before);
  }
}

// With --wait an option that writes waits for the other copy to let the folder
// go, instead of giving up.
TEST(ScriptedOptions, WaitWaitsForTheFolder) {
  TempFolder work;
  Prepare(work.path(), {});
  auto otherCopy = MakePosixFiles(work.path());
  std::unique_ptr<FolderHold> hold = otherCopy->holdFolder(HoldWait::No);
  ASSERT_NE(hold, nullptr);
  std::thread letGo([&hold] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    hold.reset();
  });
  ChildOutcome outcome = Fetchledger({"--print", "--wait"}, work.path());
  letGo.join();
  EXPECT_EQ(outcome.exitStatus, kStatusDone) << outcome.err;
  EXPECT_EQ(outcome.out, "ALPHAPRN.FLG\n");
}

// --printer hands the printer command the very report it wrote.
TEST(ScriptedOptions, ThePrinterCommandGetsTheReport) {
  TempFolder work;
  Prepare(work.path(), {});
  ChildOutcome outcome = Fetchledger({"--print", "--exten", "--printer"}, work.path(),
                                     {{"FETCHLEDGER_PRINTER", "tee PRINTED"}});
  EXPECT_EQ(outcome.exitStatus, kStatusDone) << outcome.err;
  EXPECT_EQ(outcome.out, "EXTENPRN.FLG\n");
  EXPECT_EQ(ReadBytes(work.path() / "PRINTED"), ReadBytes(work.path() / "EXTENPRN.FLG"));
}

// The files of a folder, by name.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  }
  return files;
}

// --print writes what the menu's print writes for the same answers, at the
// same instant: the report, and on a second run the previous one kept as
// its back-up.
TEST(ScriptedOptions, PrintWritesTheMenusReportByteForByte) {
  const DateTime at{1994, 1, 5, 0, 5, 0};
  std::vector<std::string> names = NumberedNames("F", 450, 4, "ZIP");
  names.push_back("\x82T\x82.TXT");

  Scenario menu;
  menu.file("ALPHA.FLG", DataFile(kStamp, names)).file("EXTEN.FLG", DataFile(kStamp, names));
  menu.clock(at);
  TempFolder script;
  FixedClock clock(at);
  for (const char* margin : {"3", "0"}) {
    SCOPED_TRACE(std::string("margin ") + margin);
    // Choice 6: the alphabetical list, to disk only, the margin; then the menu.
    EXPECT_EQ(menu.keys(std::string("612") + margin).run().status, 3);

    for (const auto& [name, contents] : FilesOf(menu.folder())) {
      if (name.find("PRN") == std::string::npos) WriteBytes(script.path() / name, contents);
    }
    auto files = MakePosixFiles(script.path());
    std::ostringstream out, err;
    CommandLine line;
    line.action = Action::Print;
    line.topMargin = margin[0] - '0';
    EXPECT_EQ(PrintOption(line, ScriptPlace{*files, clock, out, err}), kStatusDone) << err.str();
    EXPECT_EQ(out.str(), "ALPHAPRN.FLG\n");
    EXPECT_EQ(FilesOf(script.path()), FilesOf(menu.folder()));
  }
  EXPECT_EQ(FilesOf(script.path()).count("ALPHAPRN.BAK"), 1u);
}

// A usage log of many short chunks: batches of new names, names received
// twice, and a name recorded already.
std::string ManyChunksLog() {
  LogBuilder log("94-02-01");
  for (int batch = 0; batch < 8; ++batch) {
    log.others(3);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i)
      names.push_back("C:\\DL\\B" + std::to_string(batch * 3 + i) + ".ZIP");
    if (batch % 3 == 1) names.push_back("C:\\DL\\B0.ZIP");  // again
    if (batch == 5) names.push_back("ABD.ARC");             // recorded before the log
    log.batch(names);
  }
  log.others(3);
  return log.text();
}

struct UpdateCase {
  const char* what;
  SetupValues setup;
  std::string log;
  std::string menuKeys;  // choice 1 and the menu's answers; the keys then run out
  int status;            // of --update
  std::string err = "";  // a part of its standard error
};

// --update and the menu's choice 1 on two copies of one folder leave the same
// files, byte for byte: the lists, their back-ups and the rest. Where the
// menu would ask its user, the menu's run is left at the question (as a user
// who stops there leaves it) and --update stops by itself.
TEST(ScriptedOptions, UpdateLeavesTheFilesTheMenusUpdateLeaves) {
  SetupValues chunked;
  chunked.logBufferLines = "10";
  chunked.backupBeforeUpdate = "YES";
  chunked.askBackupName = "no";
  SetupValues asked = chunked;
  asked.askBackupName = "yes";
  SetupValues alphabeticalOnly = chunked;
  alphabeticalOnly.sortByExtension = "DISABLED";
  SetupValues small = chunked;
  small.maxRecords = "15";

  LogBuilder longName("94-02-01");
  longName.others(3).batch({"A1.ZIP", "A2.ZIP"}).others(6).batch({"A3.ZIP"}).others(6);
  longName.batch({"C:\\DL\\A_VERY_LONG_NAME.ZIP", "A4.ZIP"}).others(3);

  const UpdateCase cases[] = {
      {"many chunks, duplicates and back-ups", chunked, ManyChunksLog(), "1nnn", kStatusDone},
      {"the back-up names asked for, answered with Enter", asked, ManyChunksLog(), "1\r\rnnn",
       kStatusDone},
      {"the extension list disabled", alphabeticalOnly, ManyChunksLog(), "1nnn", kStatusDone},
      {"nothing new in the log", chunked, LogBuilder("92-01-01").others(5).text(), "1\r",
       kStatusDone},
      {"a long name in a later chunk", chunked, longName.text(), "1", kStatusUserNeeded,
       "A_VERY_LONG_NAME.ZIP"},
      {"more names than the capacity", small, ManyChunksLog(), "1", kStatusUserNeeded, "capacity"},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder work;
    const fs::path menuFolder = work.sub("menu");
    const fs::path scriptFolder = work.sub("script");
    for (const fs::path& folder : {menuFolder, scriptFolder}) {
      Prepare(folder, {c.setup, {{"TELIX.USE", c.log}}});
    }
    WriteBytes(work.path() / "keys", c.menuKeys);
    ChildOutcome menu =
        RunChild({BinaryPath("fetchledger-replay"), "--keys", (work.path() / "keys").string()},
                 ChildSetup().in(menuFolder));
    ASSERT_EQ(menu.exitStatus, 3) << menu.err;

    ChildOutcome script = Fetchledger({"--update"}, scriptFolder);
    EXPECT_EQ(script.exitStatus, c.status) << script.err;
    if (c.status == kStatusDone) {
      EXPECT_EQ(script.err, "");
      EXPECT_NE(script.out.find("Date of last entry: "), std::string::npos) << script.out;
    } else {
      EXPECT_EQ(script.out, "");
      EXPECT_NE(script.err.find(c.err), std::string::npos) << script.err;
      EXPECT_NE(script.err.find("choice"), std::string::npos) << script.err;
    }
    EXPECT_EQ(FilesOf(scriptFolder), FilesOf(menuFolder));
  }
}

struct AddCase {
  const char* what;
  FolderContents folder;
  std::vector<std::string> names;
  std::string menuKeys;      // after choice 4: the names typed, the review and the closing key
  int status = kStatusDone;  // of --add
  std::string err = "";      // its standard error, when it stops
  // A row of the menu's last screen: its main menu, or the screen it stops at.
  std::string menuShows = "Enter choice:";
};

// --add and the manual entry of the same names on two copies of one folder
// leave the same files, byte for byte; where the entry's extension pass stops
// at a screen for the user, --add stops there too, the alphabetical list
// written.
TEST(ScriptedOptions, AddLeavesTheFilesTheManualEntryLeaves) {
  SetupValues backups;
  backups.backupBeforeUpdate = "YES";
  SetupValues alphabeticalOnly = backups;
  alphabeticalOnly.sortByExtension = "DISABLED";
  SetupValues roomForNine = backups;
  roomForNine.maxRecords = "9";
  std::vector<std::string> longerExtensionList = kByExtension;
  longerExtensionList.insert(longerExtensionList.begin(), {"EXTRA1", "EXTRA2"});
  const AddCase cases[] = {
      {"new names and a repeated one, back-ups taking their default names",
       {backups},
       {"new.zip", "OTHER.ARC", "NEW.ZIP"},
       "new.zip\rOTHER.ARC\rNEW.ZIP\r\ry\r\r "},
      {"the extension list disabled",
       {alphabeticalOnly},
       {"Z.TXT", "A.ZIP"},
       "Z.TXT\rA.ZIP\r\ry\r "},
      {"every name recorded already",
       {backups},
       {"abd.arc", "DOOM2.ZIP"},
       "abd.arc\rDOOM2.ZIP\r\ry "},
      {"every name recorded already, one list", {alphabeticalOnly}, {"ABC.ZIP"}, "ABC.ZIP\r\ry\r"},
      {"the extension list beyond the capacity",
       {roomForNine, {{"EXTEN.FLG", DataFile(kStamp, longerExtensionList)}}},
       {"X.ZIP"},
       "X.ZIP\r\ry\r",
       kStatusUserNeeded,
       "fetchledger: EXTEN.FLG: the new names would take it beyond the maximum capacity of 9; "
       "choice 3 of the menu (Configuration Setup) raises it, then choice 4 of the menu goes on; "
       "what was written before stays\n",
       "The data file capacity of 9 has been exceeded."},
      {"an extension list of another version",
       {backups, {{"EXTEN.FLG", DataFile(kStamp, kByExtension, "Fetchledger v1.5")}}},
       {"X.ZIP"},
       "X.ZIP\r\ry\r",
       kStatusUserNeeded,
       "fetchledger: EXTEN.FLG is not compatible with version 2.4; choice 3 of the menu "
       "(Configuration Setup) converts an old data file\n",
       "The current data file is not compatible with version 2.4."},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder work;
    const fs::path menuFolder = work.sub("menu");
    const fs::path scriptFolder = work.sub("script");
    for (const fs::path& folder : {menuFolder, scriptFolder}) Prepare(folder, c.folder);
    WriteBytes(work.path() / "keys", "4" + c.menuKeys);
    ChildOutcome menu =
        RunChild({BinaryPath("fetchledger-replay"), "--keys", (work.path() / "keys").string()},
                 ChildSetup().in(menuFolder));
    ASSERT_EQ(menu.exitStatus, 3) << menu.err;
    std::vector<ReplayFrame> frames = ParseFrames(menu.out);
    ASSERT_FALSE(frames.empty());
    // The keys ran out at the main menu, after the entry had closed, or at
    // the screen that stops it.
    const std::vector<std::string>& shown = frames.back().rows;
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& row) {
      return row.find(c.menuShows) != std::string::npos;
    })) << menu.out;

    std::vector<std::string> arguments = {"--add"};
    arguments.insert(arguments.end(), c.names.begin(), c.names.end());
    ChildOutcome script = Fetchledger(arguments, scriptFolder);
    EXPECT_EQ(script.exitStatus, c.status) << script.err;
    EXPECT_EQ(script.err, c.err);
    EXPECT_EQ(FilesOf(scriptFolder), FilesOf(menuFolder));
  }
}

// A back-up name the system refuses stops --update where the menu asks for
// another: the alphabetical list, written before, stays written; the
// extension list is left as it was, as the menu leaves it at that question.
TEST(ScriptedOptions, UpdateStopsAtARefusedBackUpNameAsTheMenuLeavesIt) {
  SetupValues setup;
  setup.backupBeforeUpdate = "YES";
  setup.askBackupName = "no";
  const std::map<std::string, std::string> files = {{"SETUP.FLG", SetupFile(setup)},
                                                    {"ALPHA.FLG", DataFile(kStamp, kAlphabetical)},
                                                    {"EXTEN.FLG", DataFile(kStamp, kByExtension)},
                                                    {"TELIX.USE", ManyChunksLog()}};
  Scenario menu;
  for (const auto& [name, contents] : files) menu.file(name, contents);
  menu.refuse(FileOperation::Probe, "EXTEN.BAK", ErrorCode::kBadFileName);
  Outcome asked = menu.keys("1").run();
  ASSERT_EQ(asked.status, 3);
  ASSERT_EQ(asked.row(asked.cursorRow()).rfind("Enter back-up filename:", 0), 0u) << asked.text();

  TempFolder script;
  for (const auto& [name, contents] : files) WriteBytes(script.path() / name, contents);
  auto folder = MakePosixFiles(script.path());
  FaultInjectingFiles refusing(*folder);
  refusing.refuse(FileOperation::Probe, "EXTEN.BAK", ErrorCode::kBadFileName);
  FixedClock clock({2026, 12, 12, 10, 30, 0});
  std::ostringstream out, err;
  CommandLine line;
  line.action = Action::Update;
  EXPECT_EQ(UpdateOption(line, ScriptPlace{refusing, clock, out, err}), kStatusUserNeeded);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "fetchledger: EXTEN.BAK: refused as the name of a back-up file; choice 1 of the menu "
            "asks for another; what was written before stays\n");
  EXPECT_EQ(FilesOf(script.path()), FilesOf(menu.folder()));
  EXPECT_NE(ReadBytes(script.path() / "ALPHA.FLG"), files.at("ALPHA.FLG"));
  EXPECT_EQ(ReadBytes(script.path() / "EXTEN.FLG"), files.at("EXTEN.FLG"));
}

}  // namespace
}  // namespace fl::test
