// The data files on disk: what a load accepts, refuses with a screen, or raises;
// the exact bytes a write puts down; TEMP.FLG's round trip. Loads run on a
// scripted console over a temporary folder; the refusal screens also run from
// the main menu, as the user meets them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/field_rules.h"
#include "base/host_error.h"
#include "console/console.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "store/data_file.h"
#include "support/fault_files.h"
#include "support/on_screen.h"
#include "support/scenario.h"

namespace fl {
namespace {

using test::Crlf;
using test::DataFile;
using test::SampleNames;
using test::Scenario;
using test::StepOnScreen;

// This stamp is written into most test files and compared field by field after loads.
const LastEntryStamp kStamp{930415, 103015};

template <class Action>
std::optional<ErrorCode> errorCodeOf(Action action) {
  try {
    action();
  } catch (const HostError& error) {
    return error.code();
  }
  return std::nullopt;
}

// A load from the menu fills the stamp and the names in file order, and sets the current header.
// It prints nothing.
TEST(LoadListFile, ReadsStampCountAndNames) {
  StepOnScreen s;
  s.writeFile("ALPHA.FLG", DataFile(kStamp, {"A.ZIP", "B.ARC", "C.TXT"}));
  ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName), LoadOutcome::Loaded);
  EXPECT_EQ(s.records.stamp, kStamp);
  EXPECT_EQ(s.records.names, (std::vector<std::string>{"A.ZIP", "B.ARC", "C.TXT"}));
  EXPECT_EQ(s.records.header, "Fetchledger v2.4");
  EXPECT_EQ(s.console.screen().row(1), "");  // a load from the menu prints nothing
}

// Only the file named in the call is read, here EXTEN.FLG rather than ALPHA.FLG.
TEST(LoadListFile, ReadsTheListFileItIsGiven) {
  StepOnScreen s;
  s.writeFile("ALPHA.FLG", DataFile(kStamp, {"A.ZIP"}));
  s.writeFile("EXTEN.FLG", DataFile({0, 0}, {"B.ARC"}));
  ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, kExtenFileName), LoadOutcome::Loaded);
  EXPECT_EQ(s.records.names, std::vector<std::string>{"B.ARC"});
}

TEST(LoadListFile, EveryVersionTwoHeaderLoadsAndIsReplacedByTheCurrentOne) {
  // Every accepted header begins with the same text and "v2". Whatever header was read, the
  // records end up holding the current one.
  for (std::string header :
       {"Fetchledger v2.4", "Fetchledger v2.0", "Fetchledger v2.9 beta", "Fetchledger v2"}) {
    StepOnScreen s;
    s.writeFile("ALPHA.FLG", DataFile(kStamp, {"A.ZIP"}, header));
    s.records.header = "left from before";
    EXPECT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName),
              LoadOutcome::Loaded)
        << header;
    EXPECT_EQ(s.records.header, "Fetchledger v2.4") << header;
  }
}

TEST(LoadListFile, AnotherHeaderGetsTheCompatibilityScreenAndChangesNothing) {
  // A different version, a change of case in either word, a bare "v", an empty line or another
  // name is refused. The refused file is never touched.
  for (std::string header : {"Fetchledger v1.9", "fetchledger v2.4", "Fetchledger V2.4",
                             "Fetchledger v", "", "FTLG v2.4"}) {
    StepOnScreen s;
    const std::string contents = DataFile(kStamp, {"A.ZIP"}, header);
    s.writeFile("ALPHA.FLG", contents);
    s.keys("typed text\r");
    s.console.printText("left on the screen");
    EXPECT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName),
              LoadOutcome::Refused)
        << header;
    // The prompt waits for Enter. Each of the ten characters of "typed text" is taken without
    // ending the wait, and only the eleventh key, the Enter, ends it.
    ASSERT_EQ(s.waits.size(), 11u) << header;  // eleven keys typed at "Hit <Enter> "
    // The first wait's screen shows the message from row 1, so "left on the screen" was cleared
    // away.
    const Screen& screen = s.waits[0].screen;
    EXPECT_EQ(test::RowsOf(screen, 1, 5),
              (std::vector<std::string>{
                  "The current data file is not compatible with version 2.4.",
                  "Select Configuration Setup from the main menu to",
                  "configure the data file.",
                  "",
                  "Hit <Enter>",
              }));
    EXPECT_EQ(screen.cursorRow(), 5);
    // Column 13 is one past "Hit <Enter>" and its trailing space.
    EXPECT_EQ(screen.cursorColumn(), 13);
    // This screen rings no bell, unlike the capacity screen.
    EXPECT_EQ(s.terminal.bells(), 0);
    EXPECT_EQ(s.readFile("ALPHA.FLG"), contents);
  }
}

TEST(LoadListFile, ACountUpToTheCapacityLoads) {
  // With TestSettings' capacity of 1000, counts of 0, 999 and 1000 all load.
  for (int count : {0, 999, 1000}) {
    StepOnScreen s;
    s.writeFile("ALPHA.FLG", DataFile(kStamp, SampleNames(count)));
    ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName),
              LoadOutcome::Loaded)
        << count;
    EXPECT_EQ(s.records.count(), count);
  }
}

// One record past the capacity is enough to be refused. The screen names the file that was read
// and the count it holds.
TEST(LoadListFile, ACountBeyondTheCapacityGetsTheCapacityScreen) {
  struct Case {
    const char* fileName;
    int count;
    const char* firstLine;
  };
  const Case cases[] = {{kAlphaFileName, 1200, "ALPHA.FLG contains 1200 records."},
                        {kAlphaFileName, 1001, "ALPHA.FLG contains 1001 records."},
                        {kExtenFileName, 1001, "EXTEN.FLG contains 1001 records."}};
  for (const Case& c : cases) {
    StepOnScreen s;
    const std::string contents = DataFile(kStamp, SampleNames(c.count));
    // Both lists get the same contents, so the case's file name alone decides which file is
    // loaded.
    s.writeFile("ALPHA.FLG", contents).writeFile("EXTEN.FLG", contents);
    s.keys("\r");
    s.records.names = {"KEPT.ZIP"};
    EXPECT_EQ(LoadListFile(s.services(), s.settings, s.records, c.fileName), LoadOutcome::Refused);
    ASSERT_EQ(s.waits.size(), 1u);
    const Screen& screen = s.waits[0].screen;
    EXPECT_EQ(s.waits[0].bells, 1);
    // Six blank rows come before the message, which starts on row 7.
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(screen.row(r), "") << r;
    EXPECT_EQ(test::RowsOf(screen, 7, 12),
              (std::vector<std::string>{
                  c.firstLine,
                  "Your current data file capacity is 1000 records.",
                  "",
                  "Choose Configuration Setup from the menu to increase the capacity.",
                  "",
                  "Hit <Enter>",
              }));
    EXPECT_EQ(screen.cursorColumn(), 13);
    EXPECT_EQ(s.readFile("ALPHA.FLG"), contents);
  }
}

TEST(LoadListFile, LineFeedsAloneAndTrailingBlanksAreRead) {
  StepOnScreen s;
  // Lines ending in LF alone load, and blanks around the numbers and the names are dropped, so "
  // A.ZIP   " reads as "A.ZIP".
  s.writeFile("ALPHA.FLG", "Fetchledger v2.4\n 930415 \n 103015\n 2   \n  A.ZIP   \nB.ARC\n");
  ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName), LoadOutcome::Loaded);
  EXPECT_EQ(s.records.stamp, kStamp);
  EXPECT_EQ(s.records.names, (std::vector<std::string>{"A.ZIP", "B.ARC"}));
}

TEST(LoadListFile, LinesAfterTheCountedNamesAreNotRead) {
  StepOnScreen s;
  // A count of 2 stops reading after two names. The lines after them, of any kind, are ignored.
  s.writeFile("ALPHA.FLG", Crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 2 ", "A.ZIP",
                                 "B.ARC", "C.TXT", "anything at all"}));
  ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName), LoadOutcome::Loaded);
  EXPECT_EQ(s.records.names, (std::vector<std::string>{"A.ZIP", "B.ARC"}));
}

// A stamp line without a number means "nothing recorded": every log entry
// counts as newer, and the header shows the empty date.
TEST(LoadListFile, AStampLineWithoutANumberReadsAsZero) {
  StepOnScreen s;
  // "April" and an empty line both read as 0.
  s.writeFile("ALPHA.FLG", Crlf({"Fetchledger v2.4", "April", "", " 1 ", "A.ZIP"}));
  ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName), LoadOutcome::Loaded);
  EXPECT_EQ(s.records.stamp, (LastEntryStamp{0, 0}));
  EXPECT_EQ(s.records.names, std::vector<std::string>{"A.ZIP"});
}

// Loading such a count as 0 would lose every name at the next write, so it is
// refused as a damaged file.
TEST(LoadListFile, ACountLineThatHoldsNoWholeNumberIsADamagedFile) {
  // Words, an empty line, a negative number, a fraction and a number followed by text all raise
  // the same code as a file that ends early.
  for (std::string countLine : {"three", "", "-1", " 2.5 ", "2 names"}) {
    StepOnScreen s;
    s.writeFile("ALPHA.FLG", Crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", countLine, "A.ZIP",
                                   "B.ARC", "C.TXT"}));
    EXPECT_EQ(
        errorCodeOf([&] { LoadListFile(s.services(), s.settings, s.records, kAlphaFileName); }),
        ErrorCode::kInputPastEnd)
        << "'" << countLine << "'";
  }
}

TEST(LoadListFile, AFileThatEndsEarlyRaises62) {
  // An empty file, a header alone, a file with no count, and a count of 3 with only two names all
  // run past the end.
  const std::string cases[] = {
      "",
      Crlf({"Fetchledger v2.4"}),
      Crlf({"Fetchledger v2.4", " 930415 ", " 103015 "}),
      Crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 3 ", "A.ZIP", "B.ARC"}),
  };
  for (const std::string& contents : cases) {
    StepOnScreen s;
    s.writeFile("ALPHA.FLG", contents);
    EXPECT_EQ(
        errorCodeOf([&] { LoadListFile(s.services(), s.settings, s.records, kAlphaFileName); }),
        ErrorCode::kInputPastEnd)
        << contents;
  }
}

TEST(LoadListFile, AMissingFileRaises53) {
  StepOnScreen s;
  // A missing file raises file not found, not input past end.
  EXPECT_EQ(errorCodeOf([&] { LoadListFile(s.services(), s.settings, s.records, kAlphaFileName); }),
            ErrorCode::kFileNotFound);
}

// From the main menu: the refusal screens wait for Enter, then the menu is back
// and the file is as it was.
TEST(LoadListFileFromTheMenu, RefusalsWaitForEnterAndGoBackToTheMenu) {
  // SETUP.FLG sets the capacity to 1000, and ALPHA.FLG holds 1200 names, so choice 2 reaches the
  // capacity screen.
  Scenario s;
  test::SetupValues setup;
  setup.maxRecords = "1000";
  s.file("SETUP.FLG", test::SetupFile(setup));
  const std::string tooMany = DataFile(kStamp, SampleNames(1200));
  s.file("ALPHA.FLG", tooMany);

  test::Outcome capacity = s.keys("2").run();
  EXPECT_EQ(capacity.row(7), "ALPHA.FLG contains 1200 records.");
  EXPECT_EQ(capacity.row(8), "Your current data file capacity is 1000 records.");
  EXPECT_EQ(capacity.row(12), "Hit <Enter>");
  EXPECT_EQ(capacity.bells, 1);
  // The choice is followed by Enter to close the screen, after which the menu's banner is back on
  // row 1.
  test::Outcome back = s.keys("2\r").run();
  EXPECT_EQ(back.row(1).substr(0, 25), " Fetchledger, Version 2.4");
  EXPECT_EQ(s.readFile("ALPHA.FLG"), tooMany);

  // The same scenario then gets a file with an older header. Its screen starts on row 1, and the
  // file is left unchanged.
  const std::string older = DataFile(kStamp, SampleNames(3), "Fetchledger v1.5");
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
  // The count says 5, but only one name follows. From the menu this is fatal with status 1, and
  // the code appears on a line of its own.
  s.file("ALPHA.FLG", Crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 5 ", "A.ZIP"}));
  test::Outcome out = s.keys("2").run();
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.text().find("Error code = 62\n"), std::string::npos) << out.text();
}

// What the field rules give for a list file, field by field: the header, the
// stamp, the count and as many names as the count says (fewer when the file
// ends first: then nothing).
struct RulesRead {
  // whole becomes true only when the header, the stamp, the count and every counted name were
  // read. Without it, names may hold a partial read.
  bool whole = false;
  LastEntryStamp stamp;
  std::vector<std::string> names;
};

// This is the reference reading: the header and names as fields, and the stamp as numbers. A count
// that WholeRecordCount rejects, or a HostError from the reader running out, leaves whole false
// with whatever was read so far.
RulesRead ReadByTheRules(const std::string& text) {
  RulesRead read;
  FieldReader reader(text);
  try {
    reader.readField();
    read.stamp.date = reader.readNumber();
    read.stamp.time = reader.readNumber();
    std::optional<double> count = WholeRecordCount(reader.readField());
    if (!count) return read;
    // The counter is a double because WholeRecordCount yields one.
    for (double n = 0; n < *count; ++n) read.names.push_back(reader.readField());
    read.whole = true;
  } catch (const HostError&) {
  }
  return read;
}

// Lines a list file may hold besides the plain ones every write makes: quoted
// names, commas, lone CR or LF line ends, blanks at the edges, Ctrl-Z inside a
// name and at the end, NUL bytes, empty lines, no line end after the last one.
std::string RandomListFile(std::mt19937& random) {
  // These are 12 bytes, all reachable by byte(0, 11). The NUL is appended separately because a
  // string literal would end at it.
  static const std::string kBytes = std::string("AB.Z9 ,\"\r\n\x1a") + std::string(1, '\0');
  // plain(0, 3) > 0 holds three times in four. It decides whether a line is plain, whether a line
  // ends in CR LF or LF alone, and whether the file ends without a line end and with a Ctrl-Z.
  std::uniform_int_distribution<int> lines(0, 12), length(0, 6), byte(0, 11), plain(0, 3);
  std::string names;
  for (int n = lines(random); n > 0; --n) {
    std::string line;
    const bool plainLine = plain(random) > 0;
    for (int i = length(random); i > 0; --i) {
      line +=
          plainLine ? "AB.Z9"[byte(random) % 5] : kBytes[static_cast<std::size_t>(byte(random))];
    }
    names += line + (plain(random) > 0 ? "\r\n" : "\n");
  }
  if (plain(random) == 0 && !names.empty()) names.pop_back();  // no line end at the end
  if (plain(random) == 0) names += "\x1a";
  // The count line may be padded with CR LF, end in LF alone, be followed by a comma so the next
  // field shares the line, be quoted, or be followed by a comma and text. The count itself is 0 to
  // 9.
  static const char* kCountLines[] = {" %d \r\n", " %d\n", "%d,", "\"%d\"\r\n", " %d ,X\r\n"};
  char count[32];
  std::snprintf(count, sizeof count, kCountLines[random() % 5], static_cast<int>(random() % 10));
  // The header and stamp lines are always plain, so only the count line and the names vary.
  return "Fetchledger v2.4\r\n 930415 \r\n 103015 \r\n" + std::string(count) + names;
}

// The plain lines are taken as they stand and the rest goes through the
// rules: together they must give exactly what the rules give.
TEST(LoadListFile, EveryFileReadsAsTheFieldRulesReadIt) {
  std::vector<std::string> files = {
      Crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 3 ", "A.ZIP", "\"B, C\"", "D.ZIP"}),
      "Fetchledger v2.4\n 930415 \n 103015 \n 2 \nA.ZIP\nB.ZIP\n",
      "Fetchledger v2.4\r 930415 \r 103015 \r 2 \rA.ZIP\rB.ZIP",
      Crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 4 ", "  LEAD", "TRAIL  ", "", "E"}),
      Crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 2 ", "A\x1a", "B"}) + "\x1a\x1a",
      Crlf({"Fetchledger v2.4", " 930415 ", " 103015 ", " 2 ", "A", std::string("N\0L", 3)}),
      "Fetchledger v2.4\r\n 930415 \r\n 103015 \r\n 2 \r\nA\r\nB",
      "Fetchledger v2.4\r\n 930415 \r\n 103015 \r\n 2 ,A\r\nB\r\n",
  };
  // The fixed seed makes the 400 random files the same on every run.
  std::mt19937 random(20);
  for (int n = 0; n < 400; ++n) files.push_back(RandomListFile(random));
  // One StepOnScreen serves every file. Each write replaces ALPHA.FLG, and each load replaces the
  // records.
  StepOnScreen s;
  for (const std::string& file : files) {
    s.writeFile("ALPHA.FLG", file);
    RulesRead expected = ReadByTheRules(file);
    // If the load throws, the ASSERT is skipped and the error code is kept.
    std::optional<ErrorCode> error = errorCodeOf([&] {
      ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName),
                LoadOutcome::Loaded);
    });
    // A load must raise exactly when the rules do not read a whole file, and then only input past
    // end.
    ASSERT_EQ(error.has_value(), !expected.whole) << ::testing::PrintToString(file);
    if (!expected.whole) {
      EXPECT_EQ(*error, ErrorCode::kInputPastEnd);
      continue;
    }
    ASSERT_EQ(s.records.names, expected.names) << ::testing::PrintToString(file);
    EXPECT_EQ(s.records.stamp, expected.stamp);
    // Written, and read again, names that are said to read back do.
    const std::string head = "Fetchledger v2.4\r\n 930415 \r\n 103015 \r\n " +
                             std::to_string(expected.names.size()) + " \r\n";
    std::string written;
    // writeText is given the head and hands out its text in parts. Joined, they must equal the
    // file DataFile builds from each name in FieldText form.
    s.records.names.writeText(head, 5, [&written](std::string_view part) { written += part; });
    std::vector<std::string> lines;
    for (const std::string& name : expected.names) lines.push_back(FieldText(name));
    EXPECT_EQ(written, DataFile(expected.stamp, lines));
    // A round trip through the rules is required to give the same names only when
    // NamesReadBackFromListFile says the names read back.
    if (NamesReadBackFromListFile(s.records.names)) {
      EXPECT_EQ(ReadByTheRules(written).names, expected.names) << ::testing::PrintToString(file);
    }
  }
}

// A load for a merge notes how the names stand in the order of their file, so
// that the merge need not look at every name again; other loads do not.
TEST(LoadListFileToMerge, NotesTheOrderOfTheFileItLoads) {
  StepOnScreen s;
  // These names are in order by extension, from none to ARC to ZIP, but A.ZIP repeats. B before A
  // puts them out of alphabetical order, which gives {true, false} for the extension order and
  // {false, false} for the alphabetical one.
  const std::vector<std::string> byExtension = {"B", "Z.ARC", "A.ZIP", "A.ZIP"};
  s.writeFile("EXTEN.FLG", DataFile(kStamp, byExtension));
  s.writeFile("ALPHA.FLG", DataFile(kStamp, byExtension));
  struct Case {
    const char* file;
    SortOrder order;
    RecordedOrder found;
  } cases[] = {
      {"EXTEN.FLG", SortOrder::ByExtension, RecordedOrder{true, false}},
      {"ALPHA.FLG", SortOrder::Alphabetical, RecordedOrder{false, false}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(LoadListFileToMerge(s.services(), s.settings, s.records, c.file),
              LoadOutcome::Loaded);
    ASSERT_TRUE(s.records.names.knownOrder().has_value()) << c.file;
    EXPECT_EQ(s.records.names.knownOrder()->order, c.order) << c.file;
    EXPECT_EQ(s.records.names.knownOrder()->found.inOrder, c.found.inOrder) << c.file;
    EXPECT_EQ(s.records.names.knownOrder()->found.withoutRepeats, c.found.withoutRepeats) << c.file;
    // A plain load afterwards clears the noted order.
    ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, c.file), LoadOutcome::Loaded);
    EXPECT_FALSE(s.records.names.knownOrder().has_value()) << c.file;
  }
}

TEST(WriteListFile, WritesTheHeaderStampCountAndNamesInPrintForm) {
  StepOnScreen s;
  RecordList records;
  records.names = {"A.ZIP", "B.ARC"};
  records.header = "Fetchledger v2.0";
  // Whatever header the records hold, the current one is written. Numbers get one space on each
  // side and every line ends in CR LF.
  WriteListFile(s.files(), "ALPHA.FLG", {10415, 95900}, records);
  EXPECT_EQ(s.readFile("ALPHA.FLG"),
            "Fetchledger v2.4\r\n 10415 \r\n 95900 \r\n 2 \r\nA.ZIP\r\nB.ARC\r\n");

  // An empty list writes a count of 0 and no name lines.
  WriteListFile(s.files(), "EXTEN.FLG", {0, 0}, RecordList{});
  EXPECT_EQ(s.readFile("EXTEN.FLG"), "Fetchledger v2.4\r\n 0 \r\n 0 \r\n 0 \r\n");
}

TEST(WriteListFile, WhatIsWrittenLoadsBackTheSame) {
  StepOnScreen s;
  RecordList records;
  records.names = SampleNames(250);
  // 250 names and the stamp come back unchanged through a write and a load.
  WriteListFile(s.files(), "alpha.flg", {991231, 235959}, records);
  ASSERT_EQ(LoadListFile(s.services(), s.settings, s.records, kAlphaFileName), LoadOutcome::Loaded);
  EXPECT_EQ(s.records.names, records.names);
  EXPECT_EQ(s.records.stamp, (LastEntryStamp{991231, 235959}));
}

TEST(WriteListFile, AFullDiskLeavesTheOldFileWhole) {
  StepOnScreen s;
  const std::string old = DataFile(kStamp, {"OLD.ZIP"});
  s.writeFile("ALPHA.FLG", old);
  auto disk = MakePosixFiles(s.folder().path());
  // FaultInjectingFiles wraps the real folder and fails with disk full once the given limit is
  // reached. The old ALPHA.FLG must then still hold its previous contents.
  test::FaultInjectingFiles files(*disk);
  files.diskFullAfter(30);
  RecordList records;
  records.names = SampleNames(10);
  EXPECT_EQ(errorCodeOf([&] { WriteListFile(files, "ALPHA.FLG", kStamp, records); }),
            ErrorCode::kDiskFull);
  EXPECT_EQ(s.readFile("ALPHA.FLG"), old);
}

TEST(ReadExtensionStamp, ReadsTheStampWithoutCheckingTheHeader) {
  StepOnScreen s;
  // The header line is skipped without being checked; only the two stamp numbers are read.
  s.writeFile("EXTEN.FLG", Crlf({"Some other program", " 10415 ", " 134510 ", " 1 ", "A.ZIP"}));
  EXPECT_EQ(ReadExtensionStamp(s.files()), (LastEntryStamp{10415, 134510}));
}

TEST(ReadExtensionStamp, RaisesWhenTheFileIsMissingOrShort) {
  StepOnScreen s;
  // A missing file raises file not found. A file that stops after the date raises input past end.
  EXPECT_EQ(errorCodeOf([&] { ReadExtensionStamp(s.files()); }), ErrorCode::kFileNotFound);
  s.writeFile("EXTEN.FLG", Crlf({"Fetchledger v2.4", " 930415 "}));
  EXPECT_EQ(errorCodeOf([&] { ReadExtensionStamp(s.files()); }), ErrorCode::kInputPastEnd);
}

// Only the first lines are read, unless they run past what is read of them:
// then the whole file, so that the stamp is the same either way.
TEST(ReadExtensionStamp, GivesWhatTheWholeFileGivesWhereverItsFirstLinesEnd) {
  StepOnScreen s;
  auto disk = MakePosixFiles(s.folder().path());
  // 2000 names follow the head, so the file runs far beyond its first lines.
  const std::string names = Crlf(SampleNames(2000));
  // The long header lines, the stamp sharing the header line after a comma, and the spaces before
  // the time move the stamp to different places around the end of the first part read.
  const std::string cases[] = {
      Crlf({"Fetchledger v2.4", " 10415 ", " 134510 ", " 2000 "}) + names,
      Crlf({std::string(5000, 'H'), " 10415 ", " 134510 ", " 2000 "}) + names,
      Crlf({std::string(4070, 'H'), " 10415 ", " 134510 ", " 2000 "}) + names,
      Crlf({std::string(4073, 'H'), " 10415 ", " 134510 "}) + "\x1a\x1a" + names,
      Crlf({std::string(4075, 'H'), " 10415 ", " 134510 "}) + names,
      Crlf({"Fetchledger v2.4,  930415", " 134510 "}) + names,
      "Fetchledger v2.4\r 10415 \r" + std::string(4100, ' ') + "134510\r" + names,
  };
  for (const std::string& file : cases) {
    s.writeFile("EXTEN.FLG", file);
    // The expected stamp comes from reading the whole file by the field rules.
    FieldReader whole(file);
    whole.readField();
    LastEntryStamp expected;
    expected.date = whole.readNumber();
    expected.time = whole.readNumber();
    EXPECT_EQ(ReadExtensionStamp(*disk), expected) << file.substr(0, 40);
  }
}

TEST(RereadListFile, TakesAnyHeaderButNotMoreNamesThanTheRoom) {
  StepOnScreen s;
  // The reread accepts any header and keeps it along with the stamp. With room for 6 records, all
  // six names fit.
  s.writeFile("EXTEN.FLG", DataFile(kStamp, SampleNames(6), "An old header"));
  s.records.makeRoom(6);
  RereadListFile(s.files(), "EXTEN.FLG", s.records);
  EXPECT_EQ(s.records.header, "An old header");
  EXPECT_EQ(s.records.stamp, kStamp);
  EXPECT_EQ(s.records.names, SampleNames(6));

  // With room for only 5, the sixth name raises subscript out of range.
  s.records.makeRoom(5);
  EXPECT_EQ(errorCodeOf([&] { RereadListFile(s.files(), "EXTEN.FLG", s.records); }),
            ErrorCode::kSubscriptOutOfRange);
}

TEST(TempFile, HoldsTheTypedNamesOnePerLine) {
  StepOnScreen s;
  // TEMP.FLG has no header; each name is written on its own CR LF line.
  WriteTempFile(s.files(), {"ZED.ZIP", "ALPHA.ARC"});
  EXPECT_EQ(s.readFile("TEMP.FLG"), "ZED.ZIP\r\nALPHA.ARC\r\n");
}

TEST(TempFile, IsAppendedAfterTheLoadedNamesAndDeleted) {
  StepOnScreen s;
  WriteTempFile(s.files(), {"ZED.ZIP", "ALPHA.ARC", "NOT.TAKEN"});
  // Room for 4 records with 2 already loaded leaves space for exactly the two names asked for. The
  // third name in the file is not read, and the file is deleted after reading.
  s.records.makeRoom(4);
  s.records.names = {"A.ZIP", "B.ZIP"};
  EXPECT_TRUE(AppendTempFile(s.services(), s.records, 2));
  EXPECT_EQ(s.records.names, (std::vector<std::string>{"A.ZIP", "B.ZIP", "ZED.ZIP", "ALPHA.ARC"}));
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));
}

// The extension list is held to the capacity like every load: names that would
// not fit are not appended, and the caller shows the capacity screen.
TEST(TempFile, NamesThatWouldNotFitAreNotAppended) {
  StepOnScreen s;
  WriteTempFile(s.files(), {"ZED.ZIP", "ALPHA.ARC", "C.TXT"});
  s.records.makeRoom(4);
  s.records.names = {"A.ZIP", "B.ZIP"};
  // 2 loaded names plus 3 would exceed the room of 4. The call returns false, the names stay as
  // they were, and TEMP.FLG is still deleted.
  EXPECT_FALSE(AppendTempFile(s.services(), s.records, 3));
  EXPECT_EQ(s.records.names, (std::vector<std::string>{"A.ZIP", "B.ZIP"}));
  EXPECT_FALSE(s.hasFile("TEMP.FLG"));
}

TEST(TempFile, FewerNamesThanExpectedRaises62) {
  StepOnScreen s;
  // Asking for 2 names from a file that holds 1 runs past its end. Once the file is removed, the
  // same call raises file not found.
  WriteTempFile(s.files(), {"ZED.ZIP"});
  EXPECT_EQ(errorCodeOf([&] { AppendTempFile(s.services(), s.records, 2); }),
            ErrorCode::kInputPastEnd);
  s.remove("TEMP.FLG");
  EXPECT_EQ(errorCodeOf([&] { AppendTempFile(s.services(), s.records, 1); }),
            ErrorCode::kFileNotFound);
}

}  // namespace
}  // namespace fl
