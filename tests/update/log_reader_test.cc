// Where a chunk of the usage log begins and what it holds: the search after the
// list's stamp, the resume points, the buffer size and the dots of dropped
// fragments, on small logs built line by line.
#include "update/log_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_fixture.h"
#include "update/log_line.h"

namespace fl {
namespace {

using test::LogBuilder;
using test::LogFields;
using test::TestConsole;

// Exercises ReadLogChunk on logs built with LogBuilder: where a chunk starts relative to the
// list's last-entry stamp or a ReaderState resume point, how many lines the buffer size lets it
// take, which field index each line came from, and how dropped short fragments show up as dots
// after the Reading line. Each case gets its own TestConsole, so row 1 reflects only that one
// read. kReading is the text the dots are appended to.
const std::string kReading = "Reading ALPHA.FLG and TELIX.USE";

// Reads one chunk after a "Reading" line, as the update run does.
LogChunk ReadChunk(TestConsole& tc, UsageLog& log, LastEntryStamp stamp,
                   const ReaderState& state = {}, long bufferLines = 10) {
  // End::Stay keeps the cursor on row 1, so the reader's dots follow kReading and a test can
  // compare the whole row.
  tc.console.printText(kReading, End::Stay);
  return ReadLogChunk(tc.console, log, stamp, state, bufferLines);
}

// With stamp {930415, 3} only the 00:00:04 line is newer, and because the last line is never a
// start the chunk is empty.
TEST(ReadLogChunkStart, IsTheFirstLineNewerThanTheStampButNeverTheLast) {
  // Five lines at 00:00:00 to 00:00:04 of 93-04-15.
  LogBuilder builder;
  builder.others(5);
  UsageLog log(builder.text());
  struct Case {
    const char* what;
    LastEntryStamp stamp;
    std::vector<std::size_t> fields;
  };
  const Case cases[] = {
      {"nothing recorded yet", {0, 0}, {0, 1, 2, 3, 4}},
      {"after the second line", {930415, 1}, {2, 3, 4}},
      {"equal is not newer", {930415, 3}, {}},  // only the last line is newer
      {"everything older", {930415, 4}, {}},
      {"a later day", {930416, 0}, {}},
      {"an earlier day", {930414, 235959}, {0, 1, 2, 3, 4}},
      {"a stamp from 2001 is later than 1993", {10101, 0}, {}},
  };
  for (const Case& c : cases) {
    TestConsole tc;
    LogChunk chunk = ReadChunk(tc, log, c.stamp);
    EXPECT_EQ(chunk.fieldOf, c.fields) << c.what;
    EXPECT_TRUE(chunk.logEnd) << c.what;
    EXPECT_EQ(tc.row(1), kReading) << c.what;
  }
}

// The cases put 00 to 79 in the 2000s and 80 to 99 in the 1900s: 79-12-31 is after a 991231 stamp,
// while 80-01-01 is before 791231.
TEST(ReadLogChunkStart, ComparesYearsWithACenturyWindow) {
  struct Case {
    std::string logDate;
    LastEntryStamp stamp;
    bool found;
  };
  const Case cases[] = {
      {"01-04-15", {930415, 120000}, true},  // 2001 after 1993
      {"79-12-31", {991231, 235959}, true},  // 2079 after 1999
      {"93-04-15", {10415, 0}, false},       // 1993 before 2001
      {"80-01-01", {791231, 0}, false},      // 1980 before 2079
      {"00-01-01", {991231, 235959}, true},  // 2000 after 1999
  };
  for (const Case& c : cases) {
    LogBuilder builder(c.logDate);
    builder.others(3);
    UsageLog log(builder.text());
    TestConsole tc;
    EXPECT_EQ(ReadChunk(tc, log, c.stamp).lines.empty(), !c.found) << c.logDate;
  }
}

TEST(ReadLogChunkStart, AnEmptyLogGivesAnEmptyChunk) {
  // Empty text, bare line ends and a lone control character all count as a log without lines, and
  // no dots are printed.
  for (const std::string text : {"", "\r\n", "\r\n\r\n\r\n", "\n", "\x1a"}) {
    TestConsole tc;
    UsageLog log(text);
    LogChunk chunk = ReadChunk(tc, log, {0, 0});
    EXPECT_TRUE(chunk.lines.empty());
    EXPECT_TRUE(chunk.logEnd);
    EXPECT_EQ(tc.row(1), kReading);
  }
}

TEST(ReadLogChunkStart, AFileLineFoundByTheStampGetsThePlaceholderBeforeIt) {
  // A run that stopped inside a batch: its stamp is that of the first file.
  LogBuilder builder;
  builder.download().file("A.ZIP").charsPerSecond().file("B.ZIP").charsPerSecond().others(3);
  UsageLog log(builder.text());
  TestConsole tc;
  LogChunk chunk = ReadChunk(tc, log, LineStamp(builder.lines()[1]));
  ASSERT_GE(chunk.lines.size(), 2u);
  EXPECT_EQ(chunk.lines[0], kPlaceholderLine);
  EXPECT_EQ(chunk.fieldOf[0], kNoField);
  EXPECT_EQ(chunk.lines[1], builder.lines()[3]);
  EXPECT_EQ(chunk.lines.size(), 6u);
}

// Sizes below ten are raised to ten; logEnd is set only when the buffer is larger than the 25
// lines, so a buffer of exactly 25 still reports more to come.
TEST(ReadLogChunkFill, StopsAtTheBufferSizeWhichIsAtLeastTen) {
  LogBuilder builder;
  builder.others(25);
  UsageLog log(builder.text());
  struct Case {
    long bufferLines;
    std::size_t lines;
    bool logEnd;
  };
  const Case cases[] = {{10, 10, false}, {3, 10, false},  {0, 10, false}, {-5, 10, false},
                        {24, 24, false}, {25, 25, false}, {26, 25, true}};
  for (const Case& c : cases) {
    TestConsole tc;
    LogChunk chunk = ReadChunk(tc, log, {0, 0}, {}, c.bufferLines);
    EXPECT_EQ(chunk.lines.size(), c.lines) << c.bufferLines;
    EXPECT_EQ(chunk.logEnd, c.logEnd) << c.bufferLines;
    EXPECT_EQ(chunk.fieldOf.front(), 0u);
  }
}

// The first event splits at its commas into fields 0 to 2; the two short fragments 1 and 2 are
// skipped with one dot each, giving fields 0, 3, 4, 5. The final fragment " ok" is kept because it
// is the last line, and it comes back without its leading blank.
TEST(ReadLogChunkFill, DropsShortFragmentsWithADotEachButKeepsTheLastLine) {
  LogBuilder builder;
  builder
      .event("Connect to Some BBS, Inc., Atlanta")  // two fragments after the comma
      .others(1)
      .raw(builder.stampText() + "Disconnect, ok");  // a fragment that is the last line
  UsageLog log(builder.text());
  ASSERT_EQ(LogFields(builder.text()).size(), 6u);
  TestConsole tc;
  LogChunk chunk = ReadChunk(tc, log, {0, 0});
  EXPECT_EQ(chunk.fieldOf, (std::vector<std::size_t>{0, 3, 4, 5}));
  EXPECT_EQ(chunk.lines.back(), "ok");
  EXPECT_EQ(tc.row(1), kReading + "..");
}

// Fragments are looked at only while the buffer fills; ten lines fill it before the event line, so
// no dots are printed.
TEST(ReadLogChunkFill, DropsNothingFromAFullBufferItDoesNotReach) {
  // The fragments lie beyond the tenth line: no dots for them.
  LogBuilder builder;
  builder.others(10).event("Connect, a, b, c").others(2);
  UsageLog log(builder.text());
  TestConsole tc;
  LogChunk chunk = ReadChunk(tc, log, {0, 0});
  EXPECT_EQ(chunk.lines.size(), 10u);
  EXPECT_EQ(tc.row(1), kReading);
}

TEST(ReadLogChunkResume, BeginsAtThePositionTheStateNames) {
  // Fifteen lines; field 5 is a fragment.
  LogBuilder builder;
  builder.others(4).event("Connect, x").others(9);
  UsageLog log(builder.text());
  const std::vector<std::string> fields = LogFields(builder.text());
  ASSERT_EQ(fields.size(), 15u);
  using From = ReaderState::From;
  // P stands for the placeholder, which has no field index.
  constexpr std::size_t P = kNoField;
  struct Case {
    const char* what;
    ReaderState state;
    std::vector<std::size_t> fields;
    std::string dots;
  };
  // Line starts at the named field even when it is a fragment, AfterLine starts just after it, and
  // the flag puts the placeholder first, taking one of the ten slots. Fragment field 5 is skipped
  // with a dot when a read passes over it. Stamp searches from the named field on, and there too
  // the last line is never a start.
  const Case cases[] = {
      {"a line, kept even when short",
       {From::Line, 5, false},
       {5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
       ""},
      {"the placeholder, then a line",
       {From::Line, 4, true},
       {P, 4, 6, 7, 8, 9, 10, 11, 12, 13},
       "."},
      {"the lines after one", {From::AfterLine, 4, false}, {6, 7, 8, 9, 10, 11, 12, 13, 14}, "."},
      {"the placeholder, then the lines after one",
       {From::AfterLine, 3, true},
       {P, 4, 6, 7, 8, 9, 10, 11, 12, 13},
       "."},
      {"after the last line", {From::AfterLine, 14, false}, {}, ""},
      {"the placeholder after the last line", {From::AfterLine, 14, true}, {P}, ""},
      {"beyond the log", {From::Line, 15, false}, {}, ""},
      {"the stamp, searched from a line on", {From::Stamp, 12, false}, {12, 13, 14}, ""},
      {"the stamp, from the last line", {From::Stamp, 14, false}, {}, ""},
  };
  for (const Case& c : cases) {
    TestConsole tc;
    LogChunk chunk = ReadChunk(tc, log, {0, 0}, c.state);
    EXPECT_EQ(chunk.fieldOf, c.fields) << c.what;
    // The buffer here is ten lines, so any chunk shorter than ten must have reached the end of the
    // log.
    EXPECT_EQ(chunk.logEnd, c.fields.size() < 10) << c.what;
    EXPECT_EQ(tc.row(1), kReading + c.dots) << c.what;
    for (std::size_t i = 0; i < chunk.lines.size(); ++i) {
      // Field P maps to the placeholder text; every other index maps to that field of the log as
      // LogFields splits it.
      EXPECT_EQ(chunk.lines[i], c.fields[i] == P ? kPlaceholderLine : fields[c.fields[i]])
          << c.what;
    }
  }
}

}  // namespace
}  // namespace fl
