// Number forms as the screens and files show them, and the two ways text is
// read back as a number. Tables of values with the forms the old console gave.
#include "base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

namespace fl {
namespace {

// print is the form with a leading minus or blank for the sign and one trailing blank.
struct FormCase {
  float value;
  const char* print;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << "print form \"" << c.print << "\""; }

class PrintFormTest : public testing::TestWithParam<FormCase> {};

// TextForm must equal the print form with only its trailing blank removed, so the leading sign
// position stays: TextForm(1) is " 1".
TEST_P(PrintFormTest, MatchesTheConsole) {
  const FormCase& c = GetParam();
  EXPECT_EQ(PrintForm(c.value), c.print);
  // The text form is the print form without its trailing blank.
  std::string text = c.print;
  text.pop_back();
  EXPECT_EQ(TextForm(c.value), text);
}

// Seven significant digits are kept, with rounding: 1234567.8 shows as 1234568, and 12345678
// switches to 1.234568E+07. Whole numbers up to 9999999 show without an exponent. Fractions drop
// the leading zero (.5), and -0 prints like 0. 1e-7 still prints in plain form, but 1e-8 and 1/300
// use E with a sign and two exponent digits.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PrintFormTest,
    testing::Values(FormCase{0.0f, " 0 "}, FormCase{-0.0f, " 0 "}, FormCase{1.0f, " 1 "},
                    FormCase{1000.0f, " 1000 "}, FormCase{81.0f, " 81 "},
                    FormCase{930415.0f, " 930415 "}, FormCase{1000000.0f, " 1000000 "},
                    FormCase{9999999.0f, " 9999999 "}, FormCase{-3.0f, "-3 "},
                    FormCase{0.5f, " .5 "}, FormCase{-0.25f, "-.25 "}, FormCase{2.5f, " 2.5 "},
                    FormCase{123.456f, " 123.456 "}, FormCase{1.0f / 3.0f, " .3333333 "},
                    FormCase{2.0f / 3.0f, " .6666667 "}, FormCase{1e-7f, " .0000001 "},
                    FormCase{1e-8f, " 1E-08 "}, FormCase{1.0f / 300.0f, " 3.333333E-03 "},
                    FormCase{1.5e-10f, " 1.5E-10 "}, FormCase{10000000.0f, " 1E+07 "},
                    FormCase{12345678.0f, " 1.234568E+07 "},
                    FormCase{-12345678.0f, "-1.234568E+07 "}, FormCase{1.5e20f, " 1.5E+20 "},
                    FormCase{1234567.8f, " 1234568 "}, FormCase{0.12345678f, " .1234568 "}));

// CountText puts no blank on either side and does not round to seven digits: 12345678 stays whole,
// while PrintForm gives 1.234568E+07.
TEST(CountText, WholeCountsHaveNoBlanks) {
  EXPECT_EQ(CountText(81), "81");
  EXPECT_EQ(CountText(0), "0");
  EXPECT_EQ(CountText(-5), "-5");
  EXPECT_EQ(CountText(1000000), "1000000");
  EXPECT_EQ(CountText(12345678), "12345678");
  EXPECT_EQ(CountText(0.5), ".5");
}

// An empty value means the field must be rejected as not a number.
struct FieldCase {
  const char* field;
  std::optional<float> value;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << "field \"" << c.field << "\""; }

class ParseNumberFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(ParseNumberFieldTest, ReadsWholeFieldsOnly) {
  const FieldCase& c = GetParam();
  std::optional<float> got = ParseNumberField(c.field);
  // ASSERT stops the case before dereferencing got when it is empty, which would be undefined.
  ASSERT_EQ(got.has_value(), c.value.has_value()) << "field \"" << c.field << "\"";
  if (c.value) {
    EXPECT_FLOAT_EQ(*got, *c.value) << "field \"" << c.field << "\"";
  }
}

// Empty or all-blank fields count as 0. D works as an exponent letter like E, "1e" with no
// exponent digits reads as 1, and 1e-60 underflows to 0, while 1e50 is rejected. Inner blanks,
// commas, a hex prefix, a doubled sign and quotes make the field fail.
INSTANTIATE_TEST_SUITE_P(Fields, ParseNumberFieldTest,
                         testing::Values(
                             // Empty answers are zero.
                             FieldCase{"", 0.0f}, FieldCase{"   ", 0.0f},
                             // Numbers with sign, point, fraction and exponent; blanks around them.
                             FieldCase{"1000", 1000.0f}, FieldCase{" 1000 ", 1000.0f},
                             FieldCase{"-3", -3.0f}, FieldCase{"+4", 4.0f}, FieldCase{".5", 0.5f},
                             FieldCase{"5.", 5.0f}, FieldCase{"-.25", -0.25f},
                             FieldCase{"1E3", 1000.0f}, FieldCase{"1.5e-2", 0.015f},
                             FieldCase{"2D2", 200.0f}, FieldCase{"1e", 1.0f},
                             FieldCase{"007", 7.0f}, FieldCase{"1e-60", 0.0f},
                             // Not numbers.
                             FieldCase{"abc", std::nullopt}, FieldCase{"12abc", std::nullopt},
                             FieldCase{"1 2", std::nullopt}, FieldCase{"-", std::nullopt},
                             FieldCase{".", std::nullopt}, FieldCase{"1,2", std::nullopt},
                             FieldCase{"0x10", std::nullopt}, FieldCase{"1e50", std::nullopt},
                             FieldCase{"--1", std::nullopt}, FieldCase{"\"5\"", std::nullopt}));

TEST(ParseNumberField, ReadsBackEveryPrintForm) {
  for (float v : {0.0f, 1000.0f, -3.0f, 0.5f, 123.456f, 1.0f / 3.0f, 930415.0f, 1e-7f, 12345678.0f,
                  1.0f / 300.0f}) {
    std::optional<float> back = ParseNumberField(PrintForm(v));
    ASSERT_TRUE(back.has_value()) << PrintForm(v);
    // Seven significant digits survive the round trip.
    EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f) << PrintForm(v);
  }
}

struct LeadingCase {
  const char* text;
  float value;
};
void PrintTo(const LeadingCase& c, std::ostream* os) { *os << "text \"" << c.text << "\""; }

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

// LeadingNumber reads as far as the text can continue a number and never fails. Blanks between
// digits are skipped ("93 04 15" gives 930415), and a letter, a second point or a minus after
// digits stops it. Text with no number gives 0.
TEST_P(LeadingNumberTest, ReadsAsMuchAsCanBeANumber) {
  EXPECT_FLOAT_EQ(LeadingNumber(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    testing::Values(LeadingCase{"930415", 930415.0f}, LeadingCase{"93 04 15", 930415.0f},
                    LeadingCase{"010415", 10415.0f}, LeadingCase{"143005", 143005.0f},
                    LeadingCase{"xxxxxx", 0.0f}, LeadingCase{"", 0.0f}, LeadingCase{"   ", 0.0f},
                    LeadingCase{"12ab", 12.0f}, LeadingCase{"12-34", 12.0f},
                    LeadingCase{"  -5", -5.0f}, LeadingCase{"1.5.3", 1.5f},
                    LeadingCase{"1e3x", 1000.0f}, LeadingCase{"9-0-1", 9.0f}));

}  // namespace
}  // namespace fl
