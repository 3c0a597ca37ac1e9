// The report's lines one by one, counted column by column. Expected lines are
// assembled from (column, text) pairs, so that every case says in which column
// each number and name begins, independently of how the code pads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/report_layout.h"

namespace fl {
namespace {

// A line built by placing texts at 1-based columns, blanks between them.
class Line {
 public:
  // Pads the line with blanks up to column - 1 and appends the text there, so chained calls must
  // go left to right. For example, Line().at(1, "1").at(4, "N1.ZIP") gives "1  N1.ZIP": the text
  // "1" is padded to three characters before the name is added. The expectation reports a text
  // that starts where an earlier one has not yet ended.
  Line& at(int column, const std::string& text) {
    EXPECT_LE(static_cast<int>(text_.size()), column - 1) << "texts overlap at " << column;
    text_.resize(column - 1, ' ');
    text_ += text;
    return *this;
  }
  // Lets a Line stand in a std::string field of the case tables. Where EXPECT_EQ could not convert
  // it by itself, the tests wrap it in std::string(...).
  operator std::string() const { return text_; }

 private:
  std::string text_;
};

// Names "N1.ZIP" ... "N<count>.ZIP", whose lengths show where each name begins.
std::vector<std::string> NumberedNames(long count) {
  std::vector<std::string> names;
  // Each name is "N", the number and ".ZIP", so "N1.ZIP" has 6 characters and "N1000.ZIP" has 9. A
  // name's length shows how wide its number is, and whether the next column stays put.
  for (long i = 1; i <= count; ++i) names.push_back("N" + std::to_string(i) + ".ZIP");
  return names;
}

// 200 records fill a page, and the count is rounded up, so 201 takes 2 pages and 1001 takes 6
// (1001 / 200 = 5.005). No records still gives one page.
TEST(ReportPages, TwoHundredNamesToAPageAndOnePageForAnEmptyList) {
  const struct {
    long count, pages;
  } cases[] = {{0, 1},   {1, 1},    {200, 1},   {201, 2},    {400, 2},
               {401, 3}, {1001, 6}, {9999, 50}, {12000, 60}, {1000000, 5000}};
  // Streaming the count names the failing case, because the loop hides which element it is.
  for (const auto& c : cases) EXPECT_EQ(ReportPageCount(c.count), c.pages) << c.count;
}

// The clock text is MM-DD-YYYY. The day keeps its leading zero, as "10-01-2026" shows, while
// "09-30-2000" loses the month's.
TEST(ReportFooter, CreationDateDropsALeadingZeroOfTheMonthOnly) {
  const struct {
    const char* clock;
    const char* shown;
  } cases[] = {{"01-05-1994", "1-05-1994"},
               {"12-10-1993", "12-10-1993"},
               {"10-01-2026", "10-01-2026"},
               {"09-30-2000", "9-30-2000"}};
  for (const auto& c : cases) EXPECT_EQ(CreationDateText(c.clock), c.shown) << c.clock;
}

// Hour 00 becomes 12 a.m. and hour 12 becomes p.m. Hours above 12 lose twelve, so 13:05 gives 1:05
// p.m. Seconds are dropped rather than rounded, so 11:59:59 stays 11:59 a.m.
TEST(ReportFooter, CreationTimeOnTheTwelveHourClockWithoutSeconds) {
  const struct {
    const char* clock;
    const char* shown;
  } cases[] = {{"00:00:00", "12:00 a.m."}, {"00:15:42", "12:15 a.m."}, {"01:00:00", "1:00 a.m."},
               {"09:30:59", "9:30 a.m."},  {"10:05:00", "10:05 a.m."}, {"11:59:59", "11:59 a.m."},
               {"12:00:00", "12:00 p.m."}, {"12:40:00", "12:40 p.m."}, {"13:05:00", "1:05 p.m."},
               {"20:00:00", "8:00 p.m."},  {"22:10:00", "10:10 p.m."}, {"23:59:59", "11:59 p.m."}};
  for (const auto& c : cases) EXPECT_EQ(CreationTimeText(c.clock), c.shown) << c.clock;
}

TEST(ReportFooter, SaysWhenTheDocumentWasCreated) {
  EXPECT_EQ(FooterLine(CreationDateText("01-05-1994"), CreationTimeText("00:05:00")),
            "This document was created on 1-05-1994 at 12:05 a.m.");
}

// "Page 1 of N" ends exactly in column 79. From page 2 on, the expected text carries one trailing
// blank in column 80, so the start column moves left by one for each extra digit, as 67 for page
// 10 of 60 shows.
TEST(ReportHeader, PageNumbersEndInColumn79) {
  const struct {
    long page, pages;
    std::string line;
  } cases[] = {
      {1, 1, Line().at(1, "Fetchledger 2.4").at(69, "Page 1 of 1")},
      {1, 3, Line().at(1, "Fetchledger 2.4").at(69, "Page 1 of 3")},
      {1, 60, Line().at(1, "Fetchledger 2.4").at(68, "Page 1 of 60")},
      {2, 2, Line().at(1, "Fetchledger 2.4").at(69, "Page 2 of 2 ")},
      {9, 60, Line().at(1, "Fetchledger 2.4").at(68, "Page 9 of 60 ")},
      {10, 60, Line().at(1, "Fetchledger 2.4").at(67, "Page 10 of 60 ")},
      {5000, 5000, Line().at(1, "Fetchledger 2.4").at(63, "Page 5000 of 5000 ")},
  };
  for (const auto& c : cases) {
    std::string line = PageHeaderLine(c.page, c.pages);
    EXPECT_EQ(line, c.line) << c.page << " of " << c.pages;
    // find_last_not_of gives a 0-based index, so 78 is column 79.
    EXPECT_EQ(line.find_last_not_of(' '), 78u) << c.page << " of " << c.pages;
  }
}

// The date text ends in column 79 whatever its length. The usual 41-character text starts at 39
// (39 + 41 - 1 = 79), and the 39-character one starts at 41.
TEST(ReportHeader, CountAndListWithTheDateOfLastEntryEndingInColumn79) {
  const std::string lastEntry = "Date of last entry: 12-10-93 at 1:45 p.m.";
  EXPECT_EQ(ListHeaderLine(1234, ReportList::Alphabetical, lastEntry),
            std::string(Line().at(1, "1234 files in alphabetical list.").at(39, lastEntry)));
  EXPECT_EQ(ListHeaderLine(0, ReportList::Extension, lastEntry),
            std::string(Line().at(1, "0 files in extension list.").at(39, lastEntry)));
  EXPECT_EQ(ListHeaderLine(7, ReportList::Alphabetical, "Date of last entry: - 0-0 at 12:00 a.m."),
            std::string(Line()
                            .at(1, "7 files in alphabetical list.")
                            .at(41, "Date of last entry: - 0-0 at 12:00 a.m.")));
}

// The filename columns of a full page by its page number, for lists whose
// numbers have up to four digits.
RecordColumns FourDigitTable(long page) {
  // Where a name starts depends on the widest number in its column. Only the name columns are
  // filled in here.
  RecordColumns columns;
  // Page 1's first column holds records 1 to 50, two digits and a blank, so its names start at 4.
  // Pages 2 to 5 reach three digits (up to 850), so 5. From page 6, whose first record is 1001,
  // the column is 6.
  const int c1 = page == 1 ? 4 : page <= 5 ? 5 : 6;
  const int c2 = page <= 5 ? 25 : 26;
  const int c3 = page <= 5 ? 46 : 47;
  // The fourth column widens a page before the others. Page 5 holds records 801 to 1000, so that
  // column runs from 951 to 1000 and ends in a four-digit number.
  const int c4 = page <= 4 ? 67 : 68;
  const int names[4] = {c1, c2, c3, c4};
  std::copy(names, names + 4, columns.nameColumn);
  return columns;
}

// Pages 1 to 49 end with record 9800, so no number has more than four digits. Page 50 brings
// record 10000.
TEST(ReportColumns, FullPagesUpToFourDigitsFollowThePageNumber) {
  for (long page = 1; page <= 49; ++page) {
    const long first = (page - 1) * 200 + 1;
    EXPECT_EQ(RecordColumnsFor(first, first + 199), FourDigitTable(page)) << "page " << page;
  }
}

// Each page's records run from (page - 1) * 200 + 1 upward in four columns of 50, so page 50 holds
// 9801 to 10000. Page 5001 starts at record 1000001.
TEST(ReportColumns, FiveAndSixDigitNumbersKeepOneBlankBeforeTheirNames) {
  const struct {
    long page;
    RecordColumns columns;
  } cases[] = {
      // Record 10000 stands at the foot of the fourth column.
      {50, {{0, 20, 41, 62}, {6, 26, 47, 69}}},
      {51, {{0, 20, 41, 62}, {7, 27, 48, 69}}},
      {499, {{0, 20, 41, 62}, {7, 27, 48, 69}}},
      // Record 100000 at the foot of the fourth column: its number moves one
      // column left so that a twelve-character name still ends in column 80.
      {500, {{0, 20, 41, 61}, {7, 27, 48, 69}}},
      {501, {{0, 20, 41, 61}, {8, 28, 49, 69}}},
      // Seven digits cannot fit four columns into 80: nothing touches.
      {5001, {{0, 21, 42, 63}, {9, 30, 51, 72}}},
  };
  for (const auto& c : cases) {
    const long first = (c.page - 1) * 200 + 1;
    EXPECT_EQ(RecordColumnsFor(first, first + 199), c.columns) << "page " << c.page;
  }
}

TEST(ReportRecordLines, FullPageLinesAlignTheNamesOfEachColumn) {
  const std::vector<std::string> names = NumberedNames(12000);
  const struct {
    long first;
    int line;
    std::string text;
  } cases[] = {
      {1, 0,
       Line()
           .at(1, "1")
           .at(4, "N1.ZIP")
           .at(20, " 51 ")
           .at(25, "N51.ZIP")
           .at(41, " 101 ")
           .at(46, "N101.ZIP")
           .at(62, " 151 ")
           .at(67, "N151.ZIP")},
      {201, 0,
       Line()
           .at(1, "201")
           .at(5, "N201.ZIP")
           .at(20, " 251 ")
           .at(25, "N251.ZIP")
           .at(41, " 301 ")
           .at(46, "N301.ZIP")
           .at(62, " 351 ")
           .at(67, "N351.ZIP")},
      {801, 49,
       Line()
           .at(1, "850")
           .at(5, "N850.ZIP")
           .at(20, " 900 ")
           .at(25, "N900.ZIP")
           .at(41, " 950 ")
           .at(46, "N950.ZIP")
           .at(62, " 1000 ")
           .at(68, "N1000.ZIP")},
      {1001, 0,
       Line()
           .at(1, "1001")
           .at(6, "N1001.ZIP")
           .at(20, " 1051 ")
           .at(26, "N1051.ZIP")
           .at(41, " 1101 ")
           .at(47, "N1101.ZIP")
           .at(62, " 1151 ")
           .at(68, "N1151.ZIP")},
      {10001, 0,
       Line()
           .at(1, "10001")
           .at(7, "N10001.ZIP")
           .at(20, " 10051 ")
           .at(27, "N10051.ZIP")
           .at(41, " 10101 ")
           .at(48, "N10101.ZIP")
           .at(62, " 10151 ")
           .at(69, "N10151.ZIP")},
  };
  for (const auto& c : cases) {
    // The columns come from the whole page, not from the line. On the page from 801, every
    // fourth-column name is therefore placed at 68, because record 1000 sits at that column's
    // foot.
    RecordColumns columns = RecordColumnsFor(c.first, c.first + 199);
    EXPECT_EQ(FullPageLine(names, c.first, c.line, columns), c.text)
        << "record " << c.first + c.line;
  }
}

// The fourth number's blank moves from column 62 to 61, so its twelve-character name starts at 69
// and ends in column 80 (69 + 12 - 1).
TEST(ReportRecordLines, TwelveCharacterNamesOfSixDigitRecordsEndInColumn80) {
  std::vector<std::string> names(100200, "ABCDEFGH.ZIP");
  RecordColumns columns = RecordColumnsFor(100001, 100200);
  EXPECT_EQ(FullPageLine(names, 100001, 49, columns), std::string(Line()
                                                                      .at(1, "100050")
                                                                      .at(8, "ABCDEFGH.ZIP")
                                                                      .at(20, " 100100 ")
                                                                      .at(28, "ABCDEFGH.ZIP")
                                                                      .at(41, " 100150 ")
                                                                      .at(49, "ABCDEFGH.ZIP")
                                                                      .at(61, " 100200 ")
                                                                      .at(69, "ABCDEFGH.ZIP")));
}

TEST(ReportRecordLines, TheLastPageWritesEachNameRightBehindItsNumber) {
  const struct {
    long count, first;
    int line;
    std::string text;
  } cases[] = {
      {37, 1, 0, "1 N1.ZIP"},
      {37, 1, 36, "37 N37.ZIP"},
      {201, 201, 0, "201 N201.ZIP"},
      {75, 1, 0, Line().at(1, "1 N1.ZIP").at(20, " 51 N51.ZIP")},
      {75, 1, 24, Line().at(1, "25 N25.ZIP").at(20, " 75 N75.ZIP")},
      {75, 1, 25, "26 N26.ZIP"},
      {120, 1, 19, Line().at(1, "20 N20.ZIP").at(20, " 70 N70.ZIP").at(41, " 120 N120.ZIP")},
      {120, 1, 20, Line().at(1, "21 N21.ZIP").at(20, " 71 N71.ZIP")},
      {200, 1, 0,
       Line()
           .at(1, "1 N1.ZIP")
           .at(20, " 51 N51.ZIP")
           .at(41, " 101 N101.ZIP")
           .at(62, " 151 N151.ZIP")},
      {200, 1, 49,
       Line()
           .at(1, "50 N50.ZIP")
           .at(20, " 100 N100.ZIP")
           .at(41, " 150 N150.ZIP")
           .at(62, " 200 N200.ZIP")},
      {1160, 1001, 9,
       Line()
           .at(1, "1010 N1010.ZIP")
           .at(20, " 1060 N1060.ZIP")
           .at(41, " 1110 N1110.ZIP")
           .at(62, " 1160 N1160.ZIP")},
      {10150, 10001, 0,
       Line().at(1, "10001 N10001.ZIP").at(20, " 10051 N10051.ZIP").at(41, " 10101 N10101.ZIP")},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> names = NumberedNames(c.count);
    // The second argument is the last record number, and on the last page that is the list's
    // count.
    RecordColumns columns = RecordColumnsFor(c.first, c.count);
    EXPECT_EQ(LastPageLine(names, c.first, c.line, columns), c.text)
        << c.count << " records, line " << c.line;
  }
}

// The fourth entry starts at 61, so " 100200 ABCDEFGH.ZIP", which is 20 characters, ends in column
// 80.
TEST(ReportRecordLines, SixDigitLastPagesKeepTwelveCharacterNamesWithinColumn80) {
  std::vector<std::string> names(100200, "ABCDEFGH.ZIP");
  RecordColumns columns = RecordColumnsFor(100001, 100200);
  EXPECT_EQ(LastPageLine(names, 100001, 49, columns),
            std::string(Line()
                            .at(1, "100050 ABCDEFGH.ZIP")
                            .at(20, " 100100 ABCDEFGH.ZIP")
                            .at(41, " 100150 ABCDEFGH.ZIP")
                            .at(61, " 100200 ABCDEFGH.ZIP")));
}

}  // namespace
}  // namespace fl
