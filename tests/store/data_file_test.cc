// The data files on disk: what a load accepts, refuses with a screen, or raises;
// the exact bytes a write puts down; TEMP.FLG's round trip. Loads run on a
// scripted console over a temporary folder; the refusal screens also run from
// the main menu, as the user meets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/host_error.h"
#include "console/host_files.h"
#include "console/host_shell.h"
#include "store/data_file.h"
#include "support/fault_files.h"
#include "support/scenario.h"

namespace fl {
namespace {

using test::crlf;
using test::dataFile;
using test::sampleNames;
using test::Scenario;

const LastEntryStamp kStamp{930415, 103015};

// One menu pass on a scripted console over the scenario's folder.
struct Harness {
  Harness(const std::string& folder, std::string keys = "")
      : terminal(std::move(keys)),
        console(terminal, clock),
        files(makePosixFiles(folder)),
        shell(makeBuiltinShell(*files)),
        pass{console, *files, *shell} {
    pass.menuChoice = 2;
    pass.settings.maxRecords = 1000;
    pass.records.makeRoom(1000);
    terminal.onWait([this](const Frame& frame) { frames.push_back(frame); });
  }

  ScriptedTerminal terminal;
  FixedClock clock{DateTime{2026, 12, 12, 10, 30, 0}};
  Console console;
  std::unique_ptr<HostFiles> files;
  std::unique_ptr<HostShell> shell;
  MenuPass pass;
  std::vector<Frame> frames;
};

template <class Action>
int errorCodeOf(Action action) {
  try {
    action();
  } catch (const HostError& error) {
    return error.code();
  }
  return 0;
}

TEST(LoadListFile, ReadsStampCountAndNames) {
  Scenario s;
  s.file("ALPHA.FLG", dataFile(kStamp, {"A.ZIP", "B.ARC", "C.TXT"}));
  Harness h(s.folder());
  ASSERT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded);
  EXPECT_EQ(h.pass.records.stamp, kStamp);
  EXPECT_EQ(h.pass.records.names, (std::vector<std::string>{"A.ZIP", "B.ARC", "C.TXT"}));
  EXPECT_EQ(h.pass.records.header, "Fetchledger v2.4");
  EXPECT_EQ(h.console.screen().row(1), "");  // a load from the menu prints nothing
}

TEST(LoadListFile, PassTwoReadsEXTENFLG) {
  Scenario s;
  s.file("ALPHA.FLG", dataFile(kStamp, {"A.ZIP"})).file("EXTEN.FLG", dataFile({0, 0}, {"B.ARC"}));
  Harness h(s.folder());
  h.pass.passNumber = 2;
  ASSERT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded);
  EXPECT_EQ(h.pass.records.names, std::vector<std::string>{"B.ARC"});
}

TEST(LoadListFile, EveryVersionTwoHeaderLoadsAndIsReplacedByTheCurrentOne) {
  for (std::string header : {"Fetchledger v2.4", "Fetchledger v2.0", "Fetchledger v2.9 beta",
                             "Fetchledger v2"}) {
    Scenario s;
    s.file("ALPHA.FLG", dataFile(kStamp, {"A.ZIP"}, header));
    Harness h(s.folder());
    h.pass.records.header = "left from before";
    EXPECT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded) << header;
    EXPECT_EQ(h.pass.records.header, "Fetchledger v2.4") << header;
  }
}

TEST(LoadListFile, AnotherHeaderGetsTheCompatibilityScreenAndChangesNothing) {
  for (std::string header : {"Fetchledger v1.9", "fetchledger v2.4", "Fetchledger V2.4",
                             "Fetchledger v", "", "FTLG v2.4"}) {
    Scenario s;
    const std::string contents = dataFile(kStamp, {"A.ZIP"}, header);
    s.file("ALPHA.FLG", contents);
    Harness h(s.folder(), "typed text\r");
    h.console.printText("left on the screen");
    EXPECT_EQ(LoadListFile(h.pass), LoadOutcome::Refused) << header;
    ASSERT_EQ(h.frames.size(), 11u) << header;  // eleven keys typed at "Hit <Enter> "
    const Screen& screen = h.frames[0].screen;
    EXPECT_EQ(screen.row(1), "The current data file is not compatible with version 2.4.");
    EXPECT_EQ(screen.row(2), "Select Configuration Setup from the main menu to");
    EXPECT_EQ(screen.row(3), "configure the data file.");
    EXPECT_EQ(screen.row(4), "");
    EXPECT_EQ(screen.row(5), "Hit <Enter>");
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 13);
    EXPECT_EQ(h.terminal.bells(), 0);
    EXPECT_EQ(s.readFile("ALPHA.FLG"), contents);
  }
}

TEST(LoadListFile, ACountUpToTheCapacityLoads) {
  for (int count : {0, 999, 1000}) {
    Scenario s;
    s.file("ALPHA.FLG", dataFile(kStamp, sampleNames(count)));
    Harness h(s.folder());
    ASSERT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded) << count;
    EXPECT_EQ(h.pass.records.count(), count);
  }
}

TEST(LoadListFile, ACountBeyondTheCapacityGetsTheCapacityScreen) {
  struct Case {
    int passNumber;
    int count;
    const char* firstLine;
  };
  const Case cases[] = {{1, 1200, "ALPHA.FLG contains 1200 records."},
                        {1, 1001, "ALPHA.FLG contains 1001 records."},
                        {2, 1001, "EXTEN.FLG contains 1001 records."}};
  for (const Case& c : cases) {
    Scenario s;
    const std::string contents = dataFile(kStamp, sampleNames(c.count));
    s.file("ALPHA.FLG", contents).file("EXTEN.FLG", contents);
    Harness h(s.folder(), "\r");
    h.pass.passNumber = c.passNumber;
    h.pass.records.names = {"KEPT.ZIP"};
    EXPECT_EQ(LoadListFile(h.pass), LoadOutcome::Refused);
    ASSERT_EQ(h.frames.size(), 1u);
    const Screen& screen = h.frames[0].screen;
    EXPECT_EQ(h.frames[0].bells, 1);
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(screen.row(r), "") << r;
    EXPECT_EQ(screen.row(7), c.firstLine);
    EXPECT_EQ(screen.row(8), "Your current data file capacity is 1000 records.");
    EXPECT_EQ(screen.row(9), "");
    EXPECT_EQ(screen.row(10), "Choose Configuration Setup from the menu to increase the capacity.");
    EXPECT_EQ(screen.row(11), "");
    EXPECT_EQ(screen.row(12), "Hit <Enter>");
    EXPECT_EQ(screen.cursorColumn(), 13);
    EXPECT_EQ(s.readFile("ALPHA.FLG"), contents);
  }
}

TEST(LoadListFile, ManualEntryAnnouncesTheExtensionPass) {
  Scenario s;
  s.file("ALPHA.FLG", dataFile(kStamp, {"A.ZIP"})).file("EXTEN.FLG", dataFile(kStamp, {"A.ZIP"}));
  Harness h(s.folder());
  h.console.printText("Sorting 1 records on disk plus 1 new entry alphabetically");
  h.pass.menuChoice = 4;
  h.pass.passNumber = 2;
  ASSERT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded);
  EXPECT_EQ(h.console.screen().row(2), "");
  EXPECT_EQ(h.console.screen().row(3), "Reading EXTEN.FLG");
  EXPECT_EQ(h.console.cursorRow(), 4);

  // Neither the first pass of a manual entry nor an update's second pass says it.
  for (auto [choice, passNumber] : {std::pair{4, 1}, std::pair{1, 2}}) {
    Harness quiet(s.folder());
    quiet.pass.menuChoice = choice;
    quiet.pass.passNumber = passNumber;
    ASSERT_EQ(LoadListFile(quiet.pass), LoadOutcome::Loaded);
    EXPECT_EQ(quiet.console.screen().row(2), "");
    EXPECT_EQ(quiet.console.cursorRow(), 1);
  }
}

TEST(LoadListFile, LineFeedsAloneAndTrailingBlanksAreRead) {
  Scenario s;
  s.file("ALPHA.FLG", "Fetchledger v2.4\n 930415 \n 103015\n 2   \n  A.ZIP   \nB.ARC\n");
  Harness h(s.folder());
  ASSERT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded);
  EXPECT_EQ(h.pass.records.stamp, kStamp);
  EXPECT_EQ(h.pass.records.names, (std::vector<std::string>{"A.ZIP", "B.ARC"}));
}

TEST(LoadListFile, LinesAfterTheCountedNamesAreNotRead) {
  Scenario s;
  s.file("ALPHA.FLG", crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 2 ", "A.ZIP", "B.ARC",
                            "C.TXT", "anything at all"}));
  Harness h(s.folder());
  ASSERT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded);
  EXPECT_EQ(h.pass.records.names, (std::vector<std::string>{"A.ZIP", "B.ARC"}));
}

// A stamp line without a number means "nothing recorded": every log entry
// counts as newer, and the header shows the empty date.
TEST(LoadListFile, AStampLineWithoutANumberReadsAsZero) {
  Scenario s;
  s.file("ALPHA.FLG", crlf({"Fetchledger v2.4", "April", "", " 1 ", "A.ZIP"}));
  Harness h(s.folder());
  ASSERT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded);
  EXPECT_EQ(h.pass.records.stamp, (LastEntryStamp{0, 0}));
  EXPECT_EQ(h.pass.records.names, std::vector<std::string>{"A.ZIP"});
}

// Loading such a count as 0 would lose every name at the next write, so it is
// refused as a damaged file.
TEST(LoadListFile, ACountLineThatHoldsNoWholeNumberIsADamagedFile) {
  for (std::string countLine : {"three", "", "-1", " 2.5 ", "2 names"}) {
    Scenario s;
    s.file("ALPHA.FLG", crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", countLine, "A.ZIP",
                              "B.ARC", "C.TXT"}));
    Harness h(s.folder());
    EXPECT_EQ(errorCodeOf([&] { LoadListFile(h.pass); }), ErrorCode::kInputPastEnd)
        << "'" << countLine << "'";
  }
}

TEST(LoadListFile, AFileThatEndsEarlyRaises62) {
  const std::string cases[] = {
      "",
      crlf({"Fetchledger v2.4"}),
      crlf({"Fetchledger v2.4", " 930415 ", " 103015 "}),
      crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 3 ", "A.ZIP", "B.ARC"}),
  };
  for (const std::string& contents : cases) {
    Scenario s;
    s.file("ALPHA.FLG", contents);
    Harness h(s.folder());
    EXPECT_EQ(errorCodeOf([&] { LoadListFile(h.pass); }), ErrorCode::kInputPastEnd) << contents;
  }
}

TEST(LoadListFile, AMissingFileRaises53) {
  Scenario s;
  Harness h(s.folder());
  EXPECT_EQ(errorCodeOf([&] { LoadListFile(h.pass); }), ErrorCode::kFileNotFound);
}

// From the main menu: the refusal screens wait for Enter, then the menu is back
// and the file is as it was.
TEST(LoadListFileFromTheMenu, RefusalsWaitForEnterAndGoBackToTheMenu) {
  Scenario s;
  test::SetupValues setup;
  setup.maxRecords = "1000";
  s.file("SETUP.FLG", test::setupFile(setup));
  const std::string tooMany = dataFile(kStamp, sampleNames(1200));
  s.file("ALPHA.FLG", tooMany);

  test::Outcome capacity = s.keys("2").run();
  EXPECT_EQ(capacity.row(7), "ALPHA.FLG contains 1200 records.");
  EXPECT_EQ(capacity.row(8), "Your current data file capacity is 1000 records.");
  EXPECT_EQ(capacity.row(12), "Hit <Enter>");
  EXPECT_EQ(capacity.bells, 1);
  test::Outcome back = s.keys("2\r").run();
  EXPECT_EQ(back.row(1).substr(0, 25), " Fetchledger, Version 2.4");
  EXPECT_EQ(s.readFile("ALPHA.FLG"), tooMany);

  const std::string older = dataFile(kStamp, sampleNames(3), "Fetchledger v1.5");
  s.file("ALPHA.FLG", older);
  test::Outcome incompatible = s.keys("2").run();
  EXPECT_EQ(incompatible.row(1), "The current data file is not compatible with version 2.4.");
  EXPECT_EQ(incompatible.row(5), "Hit <Enter>");
  test::Outcome again = s.keys("2\r").run();
  EXPECT_EQ(again.row(1).substr(0, 25), " Fetchledger, Version 2.4");
  EXPECT_EQ(s.readFile("ALPHA.FLG"), older);
}

TEST(LoadListFileFromTheMenu, AFileShorterThanItsCountIsFatalWithCode62) {
  Scenario s;
  s.file("ALPHA.FLG", crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 5 ", "A.ZIP"}));
  test::Outcome out = s.keys("2").run();
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.text().find("Error code = 62\n"), std::string::npos) << out.text();
}

TEST(WriteListFile, WritesTheHeaderStampCountAndNamesInPrintForm) {
  Scenario s;
  Harness h(s.folder());
  RecordList records;
  records.names = {"A.ZIP", "B.ARC"};
  records.header = "Fetchledger v2.0";
  WriteListFile(*h.files, "ALPHA.FLG", {10415, 95900}, records);
  EXPECT_EQ(s.readFile("ALPHA.FLG"),
            "Fetchledger v2.4\r\n 10415 \r\n 95900 \r\n 2 \r\nA.ZIP\r\nB.ARC\r\n");

  WriteListFile(*h.files, "EXTEN.FLG", {0, 0}, RecordList{});
  EXPECT_EQ(s.readFile("EXTEN.FLG"), "Fetchledger v2.4\r\n 0 \r\n 0 \r\n 0 \r\n");
}

TEST(WriteListFile, WhatIsWrittenLoadsBackTheSame) {
  Scenario s;
  Harness h(s.folder());
  RecordList records;
  records.names = sampleNames(250);
  WriteListFile(*h.files, "alpha.flg", {991231, 235959}, records);
  ASSERT_EQ(LoadListFile(h.pass), LoadOutcome::Loaded);
  EXPECT_EQ(h.pass.records.names, records.names);
  EXPECT_EQ(h.pass.records.stamp, (LastEntryStamp{991231, 235959}));
}

TEST(WriteListFile, AFullDiskLeavesTheOldFileWhole) {
  Scenario s;
  const std::string old = dataFile(kStamp, {"OLD.ZIP"});
  s.file("ALPHA.FLG", old);
  auto disk = makePosixFiles(s.folder());
  test::FaultInjectingFiles files(*disk);
  files.diskFullAfter(30);
  RecordList records;
  records.names = sampleNames(10);
  EXPECT_EQ(errorCodeOf([&] { WriteListFile(files, "ALPHA.FLG", kStamp, records); }),
            ErrorCode::kDiskFull);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), old);
}

TEST(ReadExtensionStamp, ReadsTheStampWithoutCheckingTheHeader) {
  Scenario s;
  s.file("EXTEN.FLG", crlf({"Some other program", " 10415 ", " 134510 ", " 1 ", "A.ZIP"}));
  Harness h(s.folder());
  EXPECT_EQ(readExtensionStamp(*h.files), (LastEntryStamp{10415, 134510}));
}

TEST(ReadExtensionStamp, RaisesWhenTheFileIsMissingOrShort) {
  Scenario s;
  Harness h(s.folder());
  EXPECT_EQ(errorCodeOf([&] { readExtensionStamp(*h.files); }), ErrorCode::kFileNotFound);
  s.file("EXTEN.FLG", crlf({"Fetchledger v2.4", " 930415 "}));
  EXPECT_EQ(errorCodeOf([&] { readExtensionStamp(*h.files); }), ErrorCode::kInputPastEnd);
}

TEST(RereadListFile, TakesAnyHeaderButNotMoreNamesThanTheRoom) {
  Scenario s;
  s.file("EXTEN.FLG", dataFile(kStamp, sampleNames(6), "An old header"));
  Harness h(s.folder());
  h.pass.records.makeRoom(6);
  rereadListFile(*h.files, "EXTEN.FLG", h.pass.records);
  EXPECT_EQ(h.pass.records.header, "An old header");
  EXPECT_EQ(h.pass.records.stamp, kStamp);
  EXPECT_EQ(h.pass.records.names, sampleNames(6));

  h.pass.records.makeRoom(5);
  EXPECT_EQ(errorCodeOf([&] { rereadListFile(*h.files, "EXTEN.FLG", h.pass.records); }),
            ErrorCode::kSubscriptOutOfRange);
}

TEST(TempFile, HoldsTheTypedNamesOnePerLine) {
  Scenario s;
  Harness h(s.folder());
  writeTempFile(*h.files, {"ZED.ZIP", "ALPHA.ARC"});
  EXPECT_EQ(s.readFile("TEMP.FLG"), "ZED.ZIP\r\nALPHA.ARC\r\n");
}

TEST(TempFile, IsAppendedAfterTheLoadedNamesAndDeleted) {
  Scenario s;
  Harness h(s.folder());
  writeTempFile(*h.files, {"ZED.ZIP", "ALPHA.ARC", "NOT.TAKEN"});
  h.pass.records.makeRoom(4);
  h.pass.records.names = {"A.ZIP", "B.ZIP"};
  EXPECT_TRUE(appendTempFile(h.pass, 2));
  EXPECT_EQ(h.pass.records.names,
            (std::vector<std::string>{"A.ZIP", "B.ZIP", "ZED.ZIP", "ALPHA.ARC"}));
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));
}

// The extension list is held to the capacity like every load: names that would
// not fit are not appended, and the caller shows the capacity screen.
TEST(TempFile, NamesThatWouldNotFitAreNotAppended) {
  Scenario s;
  Harness h(s.folder());
  writeTempFile(*h.files, {"ZED.ZIP", "ALPHA.ARC", "C.TXT"});
  h.pass.records.makeRoom(4);
  h.pass.records.names = {"A.ZIP", "B.ZIP"};
  EXPECT_FALSE(appendTempFile(h.pass, 3));
  EXPECT_EQ(h.pass.records.names, (std::vector<std::string>{"A.ZIP", "B.ZIP"}));
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));
}

TEST(TempFile, FewerNamesThanExpectedRaises62) {
  Scenario s;
  Harness h(s.folder());
  writeTempFile(*h.files, {"ZED.ZIP"});
  EXPECT_EQ(errorCodeOf([&] { appendTempFile(h.pass, 2); }), ErrorCode::kInputPastEnd);
  s.remove("TEMP.FLG");
  EXPECT_EQ(errorCodeOf([&] { appendTempFile(h.pass, 1); }), ErrorCode::kFileNotFound);
}

}  // namespace
}  // namespace fl
