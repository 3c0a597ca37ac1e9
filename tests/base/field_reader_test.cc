// The field rules as files and the keyboard deliver them: tables of texts and
// the fields that come out of them, then the end-of-file and number cases.
#include "base/field_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "base/host_error.h"

namespace fl {
namespace {

// Calls readField until atEnd reports no more input, so each table row checks both how the text
// splits and where the reader decides the input is over. An empty text never calls readField and
// gives an empty vector.
std::vector<std::string> AllFields(const std::string& text) {
  FieldReader reader(text);
  std::vector<std::string> fields;
  while (!reader.atEnd()) fields.push_back(reader.readField());
  return fields;
}

// One row of the file table: name labels the generated test and must be unique, text is the whole
// input, and fields are the expected fields in order.
struct FileCase {
  const char* name;
  std::string text;
  std::vector<std::string> fields;
};
// GoogleTest finds this overload by argument lookup and prints it when a case fails; printing only
// the name keeps the control characters in text out of the report.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class FieldReaderTest : public testing::TestWithParam<FileCase> {};

TEST_P(FieldReaderTest, DeliversTheFields) {
  EXPECT_EQ(AllFields(GetParam().text), GetParam().fields);
}

// The rows trace the rules. A line ends at CR LF, at LF or at a lone CR, and CR directly after LF
// starts a second line end, so "a\n\rb\n" gives an empty field between a and b. A comma ends a
// field, and one at the end of a line or of the text adds an empty field. Blanks at the edges are
// trimmed unless quoted. A quote opens a field only as its first non-blank character, and after
// the closing quote the rest is dropped up to the next comma or line end. Ctrl-Z ends the input at
// the start of a line or as the last character, but is kept inside a field.
INSTANTIATE_TEST_SUITE_P(
    Files, FieldReaderTest,
    testing::Values(
        FileCase{"CrLfLines", "abc\r\ndef\r\n", {"abc", "def"}},
        FileCase{"LfLines", "abc\ndef\n", {"abc", "def"}},
        FileCase{"NoFinalLineEnd", "abc\r\ndef", {"abc", "def"}}, FileCase{"EmptyFile", "", {}},
        FileCase{"EmptyLineIsOneField", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        FileCase{"OnlyALineEnd", "\r\n", {""}},
        FileCase{"BlankLineIsEmpty", "   \r\nx\r\n", {"", "x"}},
        FileCase{"BlanksAround", "   lead  \r\n", {"lead"}},
        FileCase{"InnerBlanksKept", " a  b \r\n", {"a  b"}},
        FileCase{"CommaSplitsALine", "abc,def\r\nghi\r\n", {"abc", "def", "ghi"}},
        FileCase{"CommaAtLineEnd", "abc,\r\nnext\r\n", {"abc", "", "next"}},
        FileCase{"CommaAtFileEnd", "abc,", {"abc", ""}},
        FileCase{"BlanksAfterComma", "a,   b  ,c\r\n", {"a", "b", "c"}},
        FileCase{"QuotedKeepsCommaAndBlanks", "  \"  a, b  \"\r\nx\r\n", {"  a, b  ", "x"}},
        FileCase{"AfterQuoteDiscarded", "\"q\" junk\r\nnext\r\n", {"q", "next"}},
        FileCase{"AfterQuoteUpToComma", "\"q\" junk,next\r\n", {"q", "next"}},
        FileCase{"EmptyQuotes", "\"\"\r\n", {""}},
        FileCase{"UnclosedQuoteEndsAtLineEnd", "\"open, here\r\nnext\r\n", {"open, here", "next"}},
        FileCase{"QuoteInsideIsOrdinary", "mid\"quote, x\r\n", {"mid\"quote", "x"}},
        FileCase{"LoneCrEndsALine", "a\rb\r\n", {"a", "b"}},
        FileCase{"CrOnlyFile", "abc\rdef\r", {"abc", "def"}},
        FileCase{"CrCrLfIsTwoLineEnds", "a\r\r\nb", {"a", "", "b"}},
        FileCase{"CommaBeforeALoneCr", "a,\rb", {"a", "", "b"}},
        FileCase{"QuoteUnclosedAtALoneCr", "\"q,r\rnext", {"q,r", "next"}},
        FileCase{"CrOnlyLines", " 3 \rx,y\r\"q\"\r", {"3", "x", "y", "q"}},
        FileCase{"LfThenCrIsTwoLineEnds", "a\n\rb\n", {"a", "", "b"}},
        FileCase{"UnclosedQuoteEndsAtACr", "\"open\rnext", {"open", "next"}},
        FileCase{"CtrlZEndsFile", "a\r\n\x1a", {"a"}},
        FileCase{"CtrlZRunWithLineEnds", "a\r\n\x1a\x1a\r\n\x1a\r\n", {"a"}},
        FileCase{"CtrlZRightAfterText", "a\x1a", {"a"}},
        FileCase{"CtrlZInsideIsOrdinary",
                 "a\x1a"
                 "b\r\n",
                 {"a\x1a"
                  "b"}},
        FileCase{"CtrlZBeforeMoreLines", "a\x1a\r\nb\r\n", {"a\x1a", "b"}},
        FileCase{"OnlyCtrlZ", "\x1a", {}}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// Past the last field, readField and readNumber each throw HostError with kInputPastEnd instead of
// returning an empty value; FAIL reports the case where nothing is thrown.
TEST(FieldReader, RaisesInputPastEndAfterTheLastField) {
  FieldReader reader("only\r\n");
  EXPECT_EQ(reader.readField(), "only");
  EXPECT_TRUE(reader.atEnd());
  try {
    reader.readField();
    FAIL() << "no error raised";
  } catch (const HostError& e) {
    EXPECT_EQ(e.code(), ErrorCode::kInputPastEnd);
  }
  try {
    reader.readNumber();
    FAIL() << "no error raised";
  } catch (const HostError& e) {
    EXPECT_EQ(e.code(), ErrorCode::kInputPastEnd);
  }
}

// readNumber turns an empty field, a word, and digits followed by letters into 0 rather than
// raising an error, so only the input-past-end case throws.
TEST(FieldReader, ReadsNumbersWrittenInPrintForm) {
  FieldReader reader(" 1000 \r\n-3 \r\n .5 \r\n\r\nnone\r\n12abc\r\n");
  EXPECT_FLOAT_EQ(reader.readNumber(), 1000.0f);
  EXPECT_FLOAT_EQ(reader.readNumber(), -3.0f);
  EXPECT_FLOAT_EQ(reader.readNumber(), 0.5f);
  EXPECT_FLOAT_EQ(reader.readNumber(), 0.0f);  // empty line
  EXPECT_FLOAT_EQ(reader.readNumber(), 0.0f);  // no number
  EXPECT_FLOAT_EQ(reader.readNumber(), 0.0f);  // not a whole number
  EXPECT_TRUE(reader.atEnd());
}

// fieldsRead counts fields handed out, including the one consumed by readNumber: two readField
// calls on "a,b" and then one readNumber give 3.
TEST(FieldReader, CountsFieldsAsDelivered) {
  FieldReader reader("a,b\r\nc\r\n");
  EXPECT_EQ(reader.fieldsRead(), 0u);
  reader.readField();
  reader.readField();
  EXPECT_EQ(reader.fieldsRead(), 2u);
  reader.readNumber();
  EXPECT_EQ(reader.fieldsRead(), 3u);
}

TEST(FieldReader, ReadsALongLogToTheEnd) {
  // A log of many lines, a stray quote and commas among them: every line comes
  // back, and the quote does not swallow the lines after it.
  std::string text;
  for (int i = 0; i < 100000; ++i) {
    // i % 10 cycles the seconds digit; the last line, i = 99999, ends up with 9 there.
    text += "93-04-15  10:00:0" + std::to_string(i % 10) + "  line " + std::to_string(i);
    if (i == 500) text += " \"stray";
    if (i == 700) text += ", tail";
    text += "\r\n";
  }
  text += "\x1a";
  FieldReader reader(std::move(text));
  std::size_t count = 0;
  std::string last;
  while (!reader.atEnd()) {
    last = reader.readField();
    ++count;
  }
  EXPECT_EQ(count, 100001u);
  EXPECT_EQ(last, "93-04-15  10:00:09  line 99999");
}

// line is the typed text; single says whether it holds exactly one field; field is the expected
// value, used only when single is true.
struct KeyboardCase {
  const char* line;
  bool single;
  const char* field;
};
void PrintTo(const KeyboardCase& c, std::ostream* os) { *os << "line \"" << c.line << "\""; }

class KeyboardFieldTest : public testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardFieldTest, TakesExactlyOneField) {
  const KeyboardCase& c = GetParam();
  // field starts as "untouched" so a call that returns true without writing it fails the check;
  // when single is false, the test does not look at field at all.
  std::string field = "untouched";
  EXPECT_EQ(SingleKeyboardField(c.line, field), c.single) << "line \"" << c.line << "\"";
  if (c.single) {
    EXPECT_EQ(field, c.field) << "line \"" << c.line << "\"";
  }
}

// Unlike reading a file, any comma outside quotes makes the line fail, even a trailing one, and so
// does any text after a closing quote. An unclosed quote runs to the end of the line, and a quote
// inside a field is ordinary.
INSTANTIATE_TEST_SUITE_P(
    Lines, KeyboardFieldTest,
    testing::Values(KeyboardCase{"", true, ""}, KeyboardCase{"   ", true, ""},
                    KeyboardCase{"  abc  ", true, "abc"}, KeyboardCase{"a b", true, "a b"},
                    KeyboardCase{"a,b", false, ""}, KeyboardCase{"abc,", false, ""},
                    KeyboardCase{",", false, ""}, KeyboardCase{"\"a,b\"", true, "a,b"},
                    KeyboardCase{"  \" x \"  ", true, " x "}, KeyboardCase{"\"a\" x", false, ""},
                    KeyboardCase{"\"a\",b", false, ""},
                    KeyboardCase{"\"open, end", true, "open, end"},
                    KeyboardCase{"ab\"c", true, "ab\"c"}, KeyboardCase{"\"\"", true, ""}));

}  // namespace
}  // namespace fl
