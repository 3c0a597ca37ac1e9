// The usage log's own splitter must deliver exactly the fields that the
// FieldReader of every other file delivers; the tables pin the rules, and a
// comparison over random texts catches any case the tables miss.
#include "update/usage_log.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/field_reader.h"

namespace fl {
namespace {

std::vector<std::string> FieldsOf(const UsageLog& log) {
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < log.fieldCount(); ++i) fields.emplace_back(log.field(i));
  return fields;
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
    UsageLog log(c.text);
    EXPECT_EQ(FieldsOf(log), c.fields) << c.what;
    EXPECT_EQ(FieldsOf(log), FieldReaderFields(c.text)) << c.what;
  }
}

TEST(UsageLogSplit, AgreesWithTheFieldReaderOnRandomTexts) {
  // Few distinct bytes, so that quotes, commas, blanks and line ends meet often.
  const std::string alphabet = std::string("ab ,\"\r\n\x1a") + '\0';
  std::mt19937 random(20240415);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    ASSERT_EQ(FieldsOf(UsageLog(text)), FieldReaderFields(text)) << "text: " << text;
  }
}

TEST(UsageLogSplit, TakesHugeLinesAndBinaryNoise) {
  std::string hugeLine(10 * 1024 * 1024, 'x');
  UsageLog one(hugeLine + "\r\nlast");
  ASSERT_EQ(one.fieldCount(), 2u);
  EXPECT_EQ(one.field(0).size(), hugeLine.size());
  EXPECT_EQ(one.field(1), "last");

  std::mt19937 random(7);
  std::string noise(1024 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  EXPECT_EQ(FieldsOf(UsageLog(noise)), FieldReaderFields(noise));
}

TEST(UsageLogStamps, ShortFieldsKeepTheNumbersOfTheFieldBefore) {
  UsageLog log(
      "short\r\n"                                     // before any dated line: 0
      "93-04-15  12:34:56  Connect to BBS, Inc.\r\n"  // "Inc." is a fragment
      "01-02-03  04:05:06  Download: Zmodem\r\n"
      "ab-cd-ef  gh:ij:kl  no digits at all\r\n");
  ASSERT_EQ(log.fieldCount(), 5u);
  EXPECT_EQ(log.stampOf(0), (LastEntryStamp{0, 0}));
  EXPECT_EQ(log.stampOf(1), (LastEntryStamp{930415, 123456}));
  EXPECT_EQ(log.stampOf(2), (LastEntryStamp{930415, 123456}));
  EXPECT_EQ(log.stampOf(3), (LastEntryStamp{10203, 40506}));
  EXPECT_EQ(log.stampOf(4), (LastEntryStamp{0, 0}));
}

}  // namespace
}  // namespace fl
