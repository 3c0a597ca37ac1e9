// Taking names from chunks of the usage log. Single chunks show the entry rules
// and the screen; whole passes, driven chunk after chunk as the update run
// drives them, show that what one chunk leaves the next one takes, once.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/byte_source.h"
#include "support/log_fixture.h"
#include "update/log_line.h"
#include "update/log_reader.h"

namespace fl {
namespace {

using test::LogBuilder;
using test::TestConsole;

const std::string kReading = "Reading ALPHA.FLG and TELIX.USE";
using Names = std::vector<std::string>;

struct ChunkOutcome {
  std::vector<std::string> lines;
  std::vector<std::size_t> fieldOf;
  bool logEnd = false;
  ChunkNames found;
};

// "N001.ZIP" ... in order.
Names NumberedNames(int first, int count) {
  Names names;
  for (int i = first; i < first + count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "N%03d.ZIP", i);
    names.push_back(name);
  }
  return names;
}

// One chunk as the update run handles it: the "Reading" line, the chunk read
// and scanned, the line ended.
ChunkOutcome ReadAndScan(TestConsole& tc, UsageLog& log, LastEntryStamp stamp, ReaderState& state,
                         long bufferLines) {
  tc.console.printText(kReading, End::Stay);
  LogChunk chunk = ReadLogChunk(tc.console, log, stamp, state, bufferLines);
  ChunkOutcome out;
  out.found = ScanLogChunk(tc.console, chunk, state);
  tc.console.printText("");
  out.lines.assign(chunk.lines.begin(), chunk.lines.end());
  out.fieldOf = chunk.fieldOf;
  out.logEnd = chunk.logEnd;
  return out;
}

// A whole pass: chunk after chunk while more of the log follows; the list's
// stamp moves to that of the last name taken, as the written list's would.
std::vector<ChunkOutcome> ReadPass(TestConsole& tc, UsageLog& log, long bufferLines,
                                   LastEntryStamp stamp = {0, 0}) {
  std::vector<ChunkOutcome> chunks;
  ReaderState state;
  for (int i = 0; i < 1000; ++i) {
    chunks.push_back(ReadAndScan(tc, log, stamp, state, bufferLines));
    const ChunkOutcome& last = chunks.back();
    if (!last.found.names.empty()) stamp = last.found.stampToWrite;
    if (last.logEnd && !last.found.capped) return chunks;
  }
  ADD_FAILURE() << "the pass does not end";
  return chunks;
}

std::vector<Names> NamesPerChunk(const std::vector<ChunkOutcome>& chunks) {
  std::vector<Names> names;
  for (const ChunkOutcome& chunk : chunks) names.push_back(chunk.found.names);
  return names;
}

Names AllNames(const std::vector<ChunkOutcome>& chunks) {
  Names names;
  for (const ChunkOutcome& chunk : chunks) {
    names.insert(names.end(), chunk.found.names.begin(), chunk.found.names.end());
  }
  return names;
}

TEST(ScanLogChunkEntries, GiveOneNamePerCompletedFileAndADotPerEntry) {
  struct Case {
    const char* what;
    std::function<void(LogBuilder&)> build;
    Names names;
    std::string readingDots;
    std::string working;
  };
  const std::vector<Case> cases = {
      {"a batch of three files",
       [](LogBuilder& b) {
         b.batch({"a.zip", "b.zip", "c.zip"});
       },
       {"A.ZIP", "B.ZIP", "C.ZIP"},
       "",
       "Working."},
      {"two entries",
       [](LogBuilder& b) { b.batch({"A.ZIP"}).others(2).batch({"B.ZIP"}); },
       {"A.ZIP", "B.ZIP"},
       "",
       "Working.."},
      {"a file without chars per second ends its entry",
       [](LogBuilder& b) {
         b.download().file("A.ZIP").charsPerSecond().file("B.ZIP").others(1);
         b.file("C.ZIP").charsPerSecond();
       },
       {"A.ZIP"},
       "",
       "Working."},
      {"an entry that does not begin with a file",
       [](LogBuilder& b) { b.download().others(1).file("A.ZIP").charsPerSecond(); },
       {},
       "",
       "Working."},
      {"a file line without a name records nothing",
       [](LogBuilder& b) {
         b.download().event("++ File").charsPerSecond().file("B.ZIP").charsPerSecond();
       },
       {"B.ZIP"},
       "",
       "Working."},
      {"drive and directories removed, upper case",
       [](LogBuilder& b) {
         b.batch({"C:\\TELIX\\DL\\foo.zip", "d:\\bar.arj", "plain.txt"});
       },
       {"FOO.ZIP", "BAR.ARJ", "PLAIN.TXT"},
       "",
       "Working."},
      {"a comma in a name leaves the part before it",
       [](LogBuilder& b) { b.batch({"A,B.ZIP"}); },
       {"A"},
       ".",
       "Working."},
      {"no download at all", [](LogBuilder& b) { b.others(4); }, {}, "", "Working"},
  };
  for (const Case& c : cases) {
    LogBuilder builder;
    c.build(builder);
    builder.others(3);  // so that no entry is among the last three lines
    UsageLog log(builder.text());
    TestConsole tc;
    ReaderState state;
    ChunkOutcome out = ReadAndScan(tc, log, {0, 0}, state, 100);
    EXPECT_EQ(out.found.names, c.names) << c.what;
    EXPECT_FALSE(out.found.capped) << c.what;
    EXPECT_EQ(tc.row(1), kReading + c.readingDots) << c.what;
    EXPECT_EQ(tc.row(2), c.working) << c.what;
    EXPECT_EQ(tc.terminal.bells(), 0) << c.what;
  }
}

TEST(ScanLogChunkEntries, LeaveADownloadInTheLastThreeLinesOfTheLog) {
  const std::vector<std::function<void(LogBuilder&)>> endings = {
      [](LogBuilder& b) { b.download().file("A.ZIP").charsPerSecond(); },  // third-last
      [](LogBuilder& b) { b.download().file("A.ZIP"); },                   // second-last
      [](LogBuilder& b) { b.download(); },                                 // last
  };
  for (std::size_t i = 0; i < endings.size(); ++i) {
    LogBuilder builder;
    builder.others(2);
    endings[i](builder);
    UsageLog log(builder.text());
    TestConsole tc;
    std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 100);
    ASSERT_EQ(chunks.size(), 1u) << i;
    EXPECT_TRUE(chunks[0].found.names.empty()) << i;
    EXPECT_EQ(tc.row(2), "Working") << i;
  }
}

TEST(ScanLogChunkEntries, StampToWriteIsThatOfTheLastFileTaken) {
  LogBuilder builder;
  builder.batch({"A.ZIP", "B.ZIP"}).download().file("C.ZIP").others(4);
  UsageLog log(builder.text());
  TestConsole tc;
  ReaderState state;
  ChunkOutcome out = ReadAndScan(tc, log, {0, 0}, state, 100);
  EXPECT_EQ(out.found.names, (Names{"A.ZIP", "B.ZIP"}));
  EXPECT_EQ(out.found.stampToWrite, LineStamp(builder.lines()[3]));
  EXPECT_EQ(out.found.stampToWrite, (LastEntryStamp{930415, 2}));
}

TEST(ScanLogChunkEntries, AskForANewNameBetweenTheDots) {
  LogBuilder builder;
  builder.batch({"VERYLONGNAME.ZIP"}).batch({"B.ZIP"}).others(3);
  UsageLog log(builder.text());
  TestConsole tc("short.zip\r");
  ReaderState state;
  ChunkOutcome out = ReadAndScan(tc, log, {0, 0}, state, 100);
  EXPECT_EQ(out.found.names, (Names{"SHORT.ZIP", "B.ZIP"}));
  const std::vector<std::string> rows = {kReading, "Working.",
                                         "",       "VERYLONGNAME.ZIP is too long to be a filename.",
                                         "",       "Please rename it: short.zip",
                                         "",       "Thank you very much.",
                                         "."};
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(tc.row(r + 1), rows[r]) << r + 1;
  EXPECT_EQ(tc.terminal.bells(), 1);
}

TEST(ScanLogChunkEntries, SurviveOddLogText) {
  LogBuilder builder;
  builder.batch({"A.ZIP"});
  std::string firstEntry = builder.text();
  LogBuilder rest;
  rest.date("93-04-16").others(1).batch({"B.ZIP", "C.ZIP"});
  std::vector<std::string> lines = rest.lines();
  auto joined = [&](const std::string& end) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
  };
  std::mt19937 random(99);
  std::string noise(100000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::string crlf = joined("\r\n");
  struct Case {
    const char* what;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"line feeds alone", firstEntry + joined("\n")},
      {"no final line end", firstEntry + crlf.substr(0, crlf.size() - 2)},
      {"a Ctrl-Z tail", firstEntry + crlf + "\x1a"},
      {"a 10 MB line", firstEntry + std::string(10 * 1024 * 1024, 'x') + "\r\n" + crlf},
      {"a line of NUL bytes", firstEntry + std::string(300, '\0') + "\r\n" + crlf},
      {"binary noise", firstEntry + noise + "\r\n" + crlf},
      {"an unclosed quote", firstEntry + "93-04-15  11:00:00  Note \"unclosed, quote\r\n" + crlf},
  };
  for (const Case& c : cases) {
    UsageLog log(c.text);
    TestConsole tc;
    std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 1000000);
    EXPECT_EQ(AllNames(chunks), (Names{"A.ZIP", "B.ZIP", "C.ZIP"})) << c.what;
  }
}

TEST(ScanLogChunkEntries, EmptyLogGivesNothing) {
  UsageLog log("");
  TestConsole tc;
  std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 10);
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_TRUE(chunks[0].lines.empty());
  EXPECT_TRUE(chunks[0].found.names.empty());
  EXPECT_EQ(tc.row(1), kReading);
  EXPECT_EQ(tc.row(2), "Working");
}

// A chunk that ends before an entry is complete hands it to the next chunk,
// which finds it by position.
TEST(ScanLogChunkResume, ADeferredDownloadOpensTheNextChunk) {
  struct Case {
    int othersBefore;  // puts the "Download" line in slot 8, 9 or 10 of ten
    bool nameBefore;   // the first chunk also takes a name of its own
  };
  const Case cases[] = {{7, false}, {8, false}, {9, false}, {4, true}, {5, true}, {6, true}};
  for (const Case& c : cases) {
    LogBuilder builder;
    if (c.nameBefore) builder.batch({"X.ZIP"});
    builder.others(c.othersBefore).batch({"A.ZIP"}).others(3);
    const std::size_t downloadField = (c.nameBefore ? 3 : 0) + c.othersBefore;
    UsageLog log(builder.text());
    TestConsole tc;
    std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 10);
    ASSERT_EQ(chunks.size(), 2u) << c.othersBefore;
    EXPECT_EQ(chunks[0].found.names, c.nameBefore ? Names{"X.ZIP"} : Names{});
    EXPECT_EQ(chunks[1].fieldOf.front(), downloadField) << c.othersBefore;
    EXPECT_EQ(chunks[1].lines.front(), builder.lines()[downloadField]);
    EXPECT_EQ(chunks[1].found.names, Names{"A.ZIP"}) << c.othersBefore;
    EXPECT_EQ(tc.row(2), c.nameBefore ? "Working." : "Working") << c.othersBefore;
    EXPECT_EQ(tc.row(4), "Working.") << c.othersBefore;
  }
}

TEST(ScanLogChunkResume, ABatchAcrossTheBufferEndGoesOnUnderThePlaceholder) {
  struct Case {
    const char* what;
    int othersBefore;
    std::vector<Names> names;
    std::size_t resumedField;  // the first log line after the placeholder
    std::string secondReading;
  };
  // Fields: others, Download, A, cps, B, cps, a short fragment "x", C, cps, ...
  const Case cases[] = {
      // "++ File B" in slot 10: the placeholder and that line begin the next chunk.
      {"file line in the last slot", 6, {{"A.ZIP"}, {"B.ZIP", "C.ZIP"}}, 9, kReading + "."},
      // "++ File B" in slot 9, its pair complete: the next chunk goes on after it.
      {"file line in the slot before the last",
       5,
       {{"A.ZIP", "B.ZIP"}, {"C.ZIP"}},
       11,
       kReading + "."},
  };
  for (const Case& c : cases) {
    LogBuilder builder;
    builder.others(c.othersBefore).download().file("A.ZIP").charsPerSecond();
    builder.file("B.ZIP").charsPerSecond().raw("x").file("C.ZIP").charsPerSecond().others(3);
    UsageLog log(builder.text());
    TestConsole tc;
    std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 10);
    EXPECT_EQ(NamesPerChunk(chunks), c.names) << c.what;
    ASSERT_GE(chunks.size(), 2u) << c.what;
    EXPECT_EQ(chunks[1].lines[0], kPlaceholderLine) << c.what;
    EXPECT_EQ(chunks[1].fieldOf[1], c.resumedField) << c.what;
    EXPECT_EQ(tc.row(2), "Working.") << c.what;
    EXPECT_EQ(tc.row(3), c.secondReading) << c.what;
    EXPECT_EQ(tc.row(4), "Working.") << c.what;
  }
}

TEST(ScanLogChunkResume, AStretchWithoutDownloadsDoesNotEndThePass) {
  LogBuilder builder;
  builder.others(25).batch({"A.ZIP"}).others(3);
  UsageLog log(builder.text());
  TestConsole tc;
  std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 10);
  EXPECT_EQ(NamesPerChunk(chunks), (std::vector<Names>{{}, {}, {"A.ZIP"}, {}}));
  ASSERT_EQ(chunks.size(), 4u);
  EXPECT_EQ(chunks[1].fieldOf.front(), 10u);
  EXPECT_EQ(chunks[2].fieldOf.front(), 20u);
  EXPECT_EQ(chunks[3].fieldOf.front(), 28u);
  EXPECT_EQ(tc.row(2), "Working");
  EXPECT_EQ(tc.row(4), "Working");
  EXPECT_EQ(tc.row(6), "Working.");
}

TEST(ScanLogChunkResume, IsByPositionNeverByEqualText) {
  // The "Download" line left at the end of the first chunk has a twin at the top.
  const std::string twin = "93-04-15  00:00:20  Download: Zmodem";
  LogBuilder builder;
  builder.raw(twin)
      .raw("93-04-15  00:00:21  ++ File   X.ZIP")
      .raw("93-04-15  00:00:21  ++ Chars per second: 1638")
      .others(5)
      .raw(twin)
      .raw("93-04-15  00:00:21  ++ File   Y.ZIP")
      .raw("93-04-15  00:00:21  ++ Chars per second: 1638")
      .others(3);
  UsageLog log(builder.text());
  TestConsole tc;
  std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 10);
  EXPECT_EQ(AllNames(chunks), (Names{"X.ZIP", "Y.ZIP"}));
  ASSERT_GE(chunks.size(), 2u);
  EXPECT_EQ(chunks[1].fieldOf.front(), 8u);
}

TEST(ScanLogChunkResume, NeverGoesBackAboveTheLastNameTaken) {
  // The first line carries a later date than the downloads below it.
  LogBuilder builder;
  builder.raw("99-12-31  23:59:59  Connect to Some BBS").batch({"A.ZIP"}).others(6);
  builder.batch({"B.ZIP"}).others(3);
  UsageLog log(builder.text());
  TestConsole tc;
  std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 10);
  EXPECT_EQ(AllNames(chunks), (Names{"A.ZIP", "B.ZIP"}));
  EXPECT_EQ(chunks.size(), 3u);
}

TEST(ScanLogChunkResume, ChunksOfTenTakeWhatOneChunkTakes) {
  // Random logs of entries of every shape; read in small chunks they must give
  // the same names, in the same order, as read whole. Every boundary falls
  // somewhere: inside batches, on fragments, between pairs.
  std::mt19937 random(1993);
  for (int round = 0; round < 40; ++round) {
    LogBuilder builder;
    int next = 1;
    const int entries = 40 + random() % 120;  // the larger ones pass 150 names
    for (int entry = 0; entry < entries; ++entry) {
      switch (random() % 6) {
        case 0:
          builder.others(random() % 12);
          break;
        case 1:
          builder.event("Connect, to, a, BBS, with, commas");
          break;
        case 2: {  // a batch whose last file may lack its chars-per-second line
          builder.download();
          int files = 1 + random() % 4;
          for (int f = 0; f < files; ++f) {
            builder.file(NumberedNames(next++, 1)[0]);
            if (f + 1 < files || random() % 3) builder.charsPerSecond();
          }
          break;
        }
        default:
          builder.batch(NumberedNames(next, 1 + random() % 3));
          next += 3;
          break;
      }
    }
    builder.others(3);  // an entry near the end of the log waits for a later run
    UsageLog log(builder.text());
    TestConsole whole, small;
    Names expected = AllNames(ReadPass(whole, log, 1000000));
    EXPECT_EQ(AllNames(ReadPass(small, log, 10)), expected) << "round " << round;
    EXPECT_EQ(AllNames(ReadPass(small, log, 13)), expected) << "round " << round;
  }
}

// The bytes of a text, counting how many are read.
class CountingSource : public ByteSource {
 public:
  CountingSource(std::string text, std::size_t& bytesRead)
      : source_(MakeMemorySource(std::move(text))), bytesRead_(bytesRead) {}
  std::size_t read(char* buffer, std::size_t room) override {
    std::size_t got = source_->read(buffer, room);
    bytesRead_ += got;
    return got;
  }
  void seek(std::uint64_t offset) override { source_->seek(offset); }

 private:
  std::unique_ptr<ByteSource> source_;
  std::size_t& bytesRead_;
};

TEST(ScanLogChunkResume, APassInSmallChunksReadsTheLogOnce) {
  // Every resume comes back to a place the chunk before remembered, never by
  // reading the log again from its start: deferred entries, batches across
  // the buffer's end, stretches without downloads. (Going back a line or two
  // may read a block of 256 bytes again, hence the margin.)
  std::mt19937 random(2026);
  LogBuilder builder;
  for (int entry = 0, next = 1; entry < 600; ++entry) {
    builder.others(random() % 4).event("Connect, to, a, BBS");
    int files = 1 + random() % 3;
    builder.batch(NumberedNames(next, files));
    next += files;
  }
  builder.others(3);
  const std::string text = builder.text();
  std::size_t bytesRead = 0;
  UsageLog log(std::make_unique<CountingSource>(text, bytesRead), 256);
  TestConsole tc;
  std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 10);
  ASSERT_GT(chunks.size(), 300u);
  EXPECT_LT(bytesRead, 2 * text.size()) << "of " << text.size();
  UsageLog whole(text);
  TestConsole once;
  EXPECT_EQ(AllNames(chunks), AllNames(ReadPass(once, whole, 1000000)));
}

TEST(ScanLogChunkResume, AFirstImportInFullChunksReadsTheLogOnce) {
  // Each chunk stops at 150 names well before the end of its buffer, and the
  // next one begins after the last name taken: the lines in between are taken
  // over from the chunk before, not read again.
  LogBuilder builder;
  for (const std::string& name : NumberedNames(1, 600)) builder.batch({name}).others(1);
  builder.others(3);
  const std::string text = builder.text();
  std::size_t bytesRead = 0;
  UsageLog log(std::make_unique<CountingSource>(text, bytesRead), 256);
  TestConsole tc;
  std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 1000);
  ASSERT_EQ(chunks.size(), 4u);
  EXPECT_TRUE(chunks[0].found.capped);
  EXPECT_EQ(AllNames(chunks), NumberedNames(1, 600));
  EXPECT_LT(bytesRead, text.size() + text.size() / 10) << "of " << text.size();
}

// A random log of every kind of line the reader meets: fragments of every
// length, lines of 20 and 21 characters (kept, but without a date of their
// own), short lines, quotes, names with commas, dates that go back, batches
// across any boundary and long enough for the cap.
std::string MixedLog(std::mt19937& random) {
  LogBuilder builder;
  int next = 1;
  const int entries = 30 + random() % 90;
  for (int entry = 0; entry < entries; ++entry) {
    switch (random() % 12) {
      case 0:
        builder.others(random() % 6);
        break;
      case 1:
        builder.event("Connect, to, a, BBS, with, commas");
        break;
      case 2:
        builder.event("Connect to a BBS, then a fragment long enough to keep");
        break;
      case 3:
        builder.raw("short").raw(builder.stampText()).raw(builder.stampText() + "x");
        break;
      case 4:
        builder.event("\"a quoted, comma\" and more, after");
        break;
      case 5:
        builder.date(random() % 2 ? "93-04-14" : "93-04-15");
        break;
      case 6:
        builder.download().file("WITH,COMMA.ZIP").charsPerSecond();
        break;
      case 7:
        builder.batch(NumberedNames(next, 150 + random() % 4));
        next += 160;
        break;
      case 8: {  // a batch whose last file may lack its chars-per-second line
        builder.download();
        const int files = 1 + random() % 4;
        for (int f = 0; f < files; ++f) {
          builder.file(NumberedNames(next++, 1)[0]);
          if (f + 1 < files || random() % 3) builder.charsPerSecond();
        }
        break;
      }
      default:
        builder.batch(NumberedNames(next, 1 + random() % 3));
        next += 3;
        break;
    }
  }
  if (random() % 2) builder.raw("last, a");  // a log that ends in a fragment
  return builder.text();
}

// What a pass shows chunk by chunk: the chunks, the states they leave, and
// the screen after each.
struct PassRecord {
  std::vector<ChunkOutcome> chunks;
  std::vector<ReaderState> states;
  std::vector<std::string> screens;
};

// A pass whose chunk i is read from logFor(i); the stamp moves with the names
// taken, as the written list's does, or stays where it began.
PassRecord RecordPass(const std::function<UsageLog&(int)>& logFor, long bufferLines,
                      LastEntryStamp stamp, bool stampMoves) {
  PassRecord pass;
  TestConsole tc;
  ReaderState state;
  for (int i = 0; i < 1000; ++i) {
    pass.chunks.push_back(ReadAndScan(tc, logFor(i), stamp, state, bufferLines));
    pass.states.push_back(state);
    pass.screens.push_back(tc.text());
    const ChunkOutcome& last = pass.chunks.back();
    if (stampMoves && !last.found.names.empty()) stamp = last.found.stampToWrite;
    if (last.logEnd && !last.found.capped) return pass;
  }
  ADD_FAILURE() << "the pass does not end";
  return pass;
}

TEST(ScanLogChunkResume, TakingOverTheLinesHeldGivesWhatReadingTheLogAgainGives) {
  // Strategy: every pass twice, once with one log whose chunks take over what
  // the chunk before held, once with a log opened afresh for every chunk,
  // which finds each chunk's start by reading the file from its beginning.
  // Chunk for chunk the lines, their fields, the names, the next state and
  // every dot on the screen must agree.
  std::mt19937 random(1994);
  for (int round = 0; round < 20; ++round) {
    const std::string text = MixedLog(random);
    for (long bufferLines : {10L, 13L, 40L, 400L}) {
      for (bool stampMoves : {true, false}) {
        const LastEntryStamp stamp = stampMoves ? LastEntryStamp{0, 0} : LastEntryStamp{930414, 0};
        UsageLog one(MakeMemorySource(text), 64);
        const PassRecord held =
            RecordPass([&one](int) -> UsageLog& { return one; }, bufferLines, stamp, stampMoves);
        std::unique_ptr<UsageLog> fresh;
        const PassRecord reread = RecordPass(
            [&](int) -> UsageLog& {
              fresh = std::make_unique<UsageLog>(MakeMemorySource(text), 64);
              return *fresh;
            },
            bufferLines, stamp, stampMoves);
        const std::string what = "round " + std::to_string(round) + ", buffer " +
                                 std::to_string(bufferLines) + (stampMoves ? "" : ", fixed stamp");
        ASSERT_EQ(held.chunks.size(), reread.chunks.size()) << what;
        for (std::size_t i = 0; i < held.chunks.size(); ++i) {
          const ChunkOutcome& a = held.chunks[i];
          const ChunkOutcome& b = reread.chunks[i];
          EXPECT_EQ(a.lines, b.lines) << what << ", chunk " << i;
          EXPECT_EQ(a.fieldOf, b.fieldOf) << what << ", chunk " << i;
          EXPECT_EQ(a.logEnd, b.logEnd) << what << ", chunk " << i;
          EXPECT_EQ(a.found.names, b.found.names) << what << ", chunk " << i;
          EXPECT_EQ(a.found.capped, b.found.capped) << what << ", chunk " << i;
          EXPECT_EQ(held.states[i], reread.states[i]) << what << ", chunk " << i;
          EXPECT_EQ(held.screens[i], reread.screens[i]) << what << ", chunk " << i;
        }
      }
    }
  }
}

// At most 150 names a chunk; a chunk stopped there is followed by one that
// begins at the first line not taken.
TEST(ScanLogChunkCap, TheRestOfABatchFollowsUnderThePlaceholder) {
  LogBuilder builder;
  builder.batch(NumberedNames(1, 152)).others(3);
  UsageLog log(builder.text());
  TestConsole tc;
  std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 1000);
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(chunks[0].found.names, NumberedNames(1, 150));
  EXPECT_TRUE(chunks[0].found.capped);
  EXPECT_TRUE(chunks[0].logEnd);
  EXPECT_EQ(chunks[0].found.stampToWrite, LineStamp(builder.lines()[1 + 149 * 2]));
  EXPECT_EQ(chunks[1].lines[0], kPlaceholderLine);
  EXPECT_EQ(chunks[1].lines[1], builder.lines()[1 + 150 * 2]);
  EXPECT_EQ(chunks[1].found.names, NumberedNames(151, 2));
  EXPECT_FALSE(chunks[1].found.capped);
  // The 151st file ends the dots with an empty line.
  const std::vector<std::string> rows = {kReading, "Working.", "", kReading, "Working."};
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(tc.row(r + 1), rows[r]) << r + 1;
}

TEST(ScanLogChunkCap, AppliesOnlyWhenAnotherNameWouldBeTaken) {
  struct Case {
    const char* what;
    std::function<void(LogBuilder&)> build;
    bool capped;
    std::size_t secondStartLine;  // line of the builder that opens chunk 2, when capped
    std::vector<std::string> rows;
  };
  auto singles = [](LogBuilder& b, int first, int count) {
    for (const std::string& name : NumberedNames(first, count)) b.batch({name});
  };
  const std::string dots150(150, '.');
  const std::string dots80 = "Working" + dots150.substr(0, 73);
  const std::string dots70 = dots150.substr(0, 77);
  const std::vector<Case> cases = {
      {"151 entries of one file, at the end of the log",
       [&](LogBuilder& b) { singles(b, 1, 151); },
       true,
       450,
       {dots80, dots70, kReading, "Working."}},
      {"exactly 150 names", [&](LogBuilder& b) { singles(b, 1, 150); }, false, 0, {dots80, dots70}},
      {"150 names, then an entry without a completed file",
       [&](LogBuilder& b) {
         singles(b, 1, 150);
         b.download().file("Z.ZIP").others(1);
       },
       false,
       0,
       {dots80, dots70}},
      {"150 names in a batch whose next file is not complete, then another entry",
       [&](LogBuilder& b) {
         b.batch(NumberedNames(1, 150)).file("N151.ZIP").others(1).batch({"Z.ZIP"});
       },
       true,
       303,
       {"Working.", kReading, "Working."}},
  };
  for (const Case& c : cases) {
    LogBuilder builder;
    c.build(builder);
    builder.others(3);
    UsageLog log(builder.text());
    TestConsole tc;
    std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 1000);
    EXPECT_EQ(chunks[0].found.names.size(), 150u) << c.what;
    EXPECT_EQ(chunks[0].found.capped, c.capped) << c.what;
    ASSERT_EQ(chunks.size(), c.capped ? 2u : 1u) << c.what;
    if (c.capped) {
      EXPECT_EQ(chunks[1].lines[0], builder.lines()[c.secondStartLine]) << c.what;
      EXPECT_EQ(chunks[1].found.names.size(), 1u) << c.what;
    }
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(tc.row(r + 2), c.rows[r]) << c.what << " row " << r + 2;
    }
  }
}

TEST(ScanLogChunkCap, ANewRunByStampTakesTheRestOfTheBatch) {
  LogBuilder builder;
  builder.batch({"A.ZIP", "B.ZIP", "C.ZIP"}).others(3);
  UsageLog log(builder.text());
  TestConsole tc;
  std::vector<ChunkOutcome> chunks = ReadPass(tc, log, 10, LineStamp(builder.lines()[1]));
  EXPECT_EQ(AllNames(chunks), (Names{"B.ZIP", "C.ZIP"}));
  EXPECT_EQ(tc.row(2), "Working.");
}

}  // namespace
}  // namespace fl
