// The options that run the menu's functions for scripts, as a shell meets
// them: a table of option lines over small folders, each with what it writes
// on standard output, its exit status and the words on standard error; and
// the files they leave, byte for byte beside those the menu's own runs leave.
#include <gtest/gtest.h>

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
#include "console/clock.h"
#include "host/host_files.h"
#include "support/app_fixture.h"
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
struct FolderSpec {
  SetupValues setup = {};
  std::map<std::string, std::string> files = {};  // put over the lists ("" removes the file)
};

void Prepare(const fs::path& folder, const FolderSpec& spec) {
  WriteBytes(folder / "SETUP.FLG", SetupFile(spec.setup));
  WriteBytes(folder / "ALPHA.FLG", DataFile(kStamp, kAlphabetical));
  WriteBytes(folder / "EXTEN.FLG", DataFile(kStamp, kByExtension));
  for (const auto& [name, contents] : spec.files) {
    if (contents.empty()) {
      fs::remove(folder / name);
    } else {
      WriteBytes(folder / name, contents);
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
  FolderSpec folder;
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
       "fetchledger: ALPHA.FLG holds 7 names, more than the maximum capacity of 2; choice 3 of "
       "the menu (Configuration Setup) raises it\n"},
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
      {"an extension report beyond the capacity",
       {"--print", "--exten"},
       {roomForTwo},
       "",
       kStatusUserNeeded,
       "fetchledger: EXTEN.FLG holds 7 names, more than the maximum capacity of 2"},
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
    // Only a report, and the back-up of an earlier one, are ever written here.
    for (const auto& entry : fs::directory_iterator(work.path())) {
      const std::string name = entry.path().filename().string();
      if (name == "ALPHAPRN.FLG" || name == "EXTENPRN.FLG") continue;
      EXPECT_EQ(ReadBytes(entry.path()), before[name]) << name;
    }
    const bool reported = row.out.find("PRN.FLG") != std::string::npos;
    EXPECT_EQ(fs::exists(work.path() / "ALPHAPRN.FLG") || fs::exists(work.path() / "EXTENPRN.FLG"),
              reported);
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

}  // namespace
}  // namespace fl::test
