// The usage log's own splitter must deliver exactly the fields that the
// FieldReader of every other file delivers, whatever blocks the stream reads;
// the tables pin the rules, and a comparison over random texts (read one,
// two, three bytes at a time) catches any case the tables miss.
#include "update/usage_log.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/field_reader.h"

namespace fl {
namespace {

std::vector<std::string> FieldsOf(UsageLog&& log) {
  std::vector<std::string> fields;
  while (!log.atEnd()) {
    LogField field = log.next();
    EXPECT_EQ(field.text.size(), field.length);
    fields.push_back(std::move(field.text));
  }
  return fields;
}

// The log read from a source that gives `block` bytes at a time.
UsageLog LogInBlocks(const std::string& text, std::size_t block) {
  return UsageLog(MakeMemorySource(text), block);
}

std::vector<LastEntryStamp> StampsOf(UsageLog&& log) {
  std::vector<LastEntryStamp> stamps;
  while (!log.atEnd()) stamps.push_back(log.next(UsageLog::kLeadingBytes).stamp);
  return stamps;
}

std::vector<std::string> FieldReaderFields(const std::string& text) {
  FieldReader reader(text);
  std::vector<std::string> fields;
  while (!reader.atEnd()) fields.push_back(reader.readField());
  return fields;
}

struct SplitCase {
  const char* what;
  std::string text;
  std::vector<std::string> fields;
};

TEST(UsageLogSplit, FollowsTheFieldRules) {
  using namespace std::string_literals;
  const std::vector<SplitCase> cases = {
      {"empty log", "", {}},
      {"only line ends", "\r\n\r\n", {"", ""}},
      {"no final line end", "abc\r\ndef", {"abc", "def"}},
      {"LF alone", "abc\ndef\n", {"abc", "def"}},
      {"a comma makes two lines", "93-04-15  Connect, Inc.\r\n", {"93-04-15  Connect", "Inc."}},
      {"a trailing comma", "abc,\r\n", {"abc", ""}},
      {"blanks around a field", "   lead  ,  x  \r\n", {"lead", "x"}},
      {"a quoted comma", "\"q,uo\"te,next\r\n", {"q,uo", "next"}},
      {"a quote inside a field is ordinary", "ab\"c,d\r\n", {"ab\"c", "d"}},
      {"an unclosed quote ends at the line end",
       "\"open, never\r\nnext\r\n",
       {"open, never", "next"}},
      {"Ctrl-Z tail", "abc\r\n\x1a\x1a", {"abc"}},
      {"Ctrl-Z before the last line end", "abc\x1a\r\n", {"abc"}},
      {"Ctrl-Z inside is a character",
       "a\x1a"
       "b\r\n",
       {"a\x1a"
        "b"}},
      {"NUL bytes", "a\0b,\0\r\n"s, {"a\0b"s, "\0"s}},
      {"a lone CR ends a line", "a\rb\r\n", {"a", "b"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(FieldsOf(UsageLog(c.text)), c.fields) << c.what;
    EXPECT_EQ(FieldsOf(UsageLog(c.text)), FieldReaderFields(c.text)) << c.what;
    EXPECT_EQ(FieldsOf(LogInBlocks(c.text, 1)), c.fields) << c.what;
  }
}

TEST(UsageLogSplit, AgreesWithTheFieldReaderOnRandomTexts) {
  // Few distinct bytes, so that quotes, commas, blanks and line ends meet often.
  const std::string alphabet = std::string("ab ,\"\r\n\x1a") + '\0';
  std::mt19937 random(20240415);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    const std::vector<std::string> expected = FieldReaderFields(text);
    ASSERT_EQ(FieldsOf(UsageLog(text)), expected) << "text: " << text;
    for (std::size_t block : {1, 2, 3}) {
      ASSERT_EQ(FieldsOf(LogInBlocks(text, block)), expected)
          << "text: " << text << " by " << block;
    }
  }
}

TEST(UsageLogSplit, TakesHugeLinesAndBinaryNoise) {
  std::string hugeLine(10 * 1024 * 1024, 'x');
  std::vector<std::string> two = FieldsOf(UsageLog(hugeLine + "\r\nlast"));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].size(), hugeLine.size());
  EXPECT_EQ(two[1], "last");
  // Only the leading bytes asked for are kept; the length is the whole line's.
  UsageLog kept(hugeLine + "  \r\nlast");
  LogField first = kept.next(UsageLog::kLeadingBytes);
  EXPECT_EQ(first.text, hugeLine.substr(0, UsageLog::kLeadingBytes));
  EXPECT_EQ(first.length, hugeLine.size());
  EXPECT_EQ(kept.next().text, "last");

  std::mt19937 random(7);
  std::string noise(1024 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  EXPECT_EQ(FieldsOf(UsageLog(noise)), FieldReaderFields(noise));
  EXPECT_EQ(FieldsOf(LogInBlocks(noise, 7)), FieldReaderFields(noise));
}

TEST(UsageLogStamps, ShortFieldsKeepTheNumbersOfTheFieldBefore) {
  const std::string text =
      "short\r\n"                                     // before any dated line: 0
      "93-04-15  12:34:56  Connect to BBS, Inc.\r\n"  // "Inc." is a fragment
      "01-02-03  04:05:06  Download: Zmodem\r\n"
      "ab-cd-ef  gh:ij:kl  no digits at all\r\n";
  const std::vector<LastEntryStamp> expected = {
      {0, 0}, {930415, 123456}, {930415, 123456}, {10203, 40506}, {0, 0}};
  EXPECT_EQ(StampsOf(UsageLog(text)), expected);
  EXPECT_EQ(StampsOf(LogInBlocks(text, 3)), expected);
}

// A field is found from behind a line the log holds, or by reading on (from
// the start when the field lies behind); either way the log stands where
// reading from the start would have brought it, with the date and time
// carried there.
TEST(UsageLogPlaces, SeekingAFieldStandsWhereReadingOnWouldHaveStood) {
  const std::string text =
      "93-04-15  12:34:56  Connect to BBS, Inc., Atlanta\r\n"
      "short\r\n"
      "93-04-16  01:02:03  Download: Zmodem\r\n"
      "x,y\r\n"
      "93-04-17  23:59:59  Disconnect\r\n";
  const std::vector<std::string> fields = FieldReaderFields(text);
  std::vector<LogField> fromStart;
  for (UsageLog log(text); !log.atEnd();) fromStart.push_back(log.next());
  ASSERT_EQ(fromStart.size(), fields.size());

  UsageLog log = LogInBlocks(text, 4);
  // Fields 2 and 5 held, as a chunk holds its lines.
  UsageLog::LineBuffer& held = log.held();
  for (std::size_t field : {2, 5}) {
    log.seekField(field);
    UsageLog::HeldLine& line = held.lines.emplace_back();
    log.nextInto(line.text);
    line.after = log.place();
    EXPECT_EQ(line.text, fields[field]);
    EXPECT_EQ(line.field(), field);
    EXPECT_EQ(line.stamp(), fromStart[field].stamp) << field;
  }
  held.count = 2;
  for (std::size_t field : {6, 3, 0, 5, 3, 7, 1, 6}) {
    log.seekField(field);
    EXPECT_EQ(log.position(), field);
    LogField got = log.next();
    EXPECT_EQ(got.text, fields[field]) << field;
    EXPECT_EQ(got.stamp, fromStart[field].stamp) << field;
  }
  log.seekField(100);  // beyond the last field: at the end
  EXPECT_TRUE(log.atEnd());
  EXPECT_EQ(log.position(), fields.size());
}

}  // namespace
}  // namespace fl
