// The lines of the printed report, each as plain text without its line end:
// the two header lines of a page, the record lines of a full page and of the
// last one, the footer with the creation date and time. Pages of 200 names in
// four columns of 50, numbered on across the pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/name_list.h"

namespace fl {

enum class ReportList { Alphabetical, Extension };

inline constexpr long kNamesPerReportPage = 200;
inline constexpr int kLinesPerReportColumn = 50;

// How many pages a list of count names takes; an empty list takes one.
long ReportPageCount(long count);

// The clock's "MM-DD-YYYY" as the footer shows it: "01-05-1994" -> "1-05-1994".
std::string CreationDateText(std::string_view clockDate);
// The clock's "HH:MM:SS" on the 12-hour clock without seconds: "00:15:42" ->
// "12:15 a.m.", "13:05:00" -> "1:05 p.m.".
std::string CreationTimeText(std::string_view clockTime);
// "This document was created on 1-05-1994 at 12:05 a.m."
std::string FooterLine(const std::string& creationDate, const std::string& creationTime);

// Header line 1: "Fetchledger 2.4", then "Page k of P" with its last digit in
// column 79 (from page 2 on a blank follows it).
std::string PageHeaderLine(long page, long pages);
// Header line 2: "1234 files in alphabetical list." with the date of the last
// entry ending in column 79.
std::string ListHeaderLine(long count, ReportList list, const std::string& lastEntryText);

// Where the four entries of a record line go on one page. Column 1's number
// starts in column 1; the others are written as numbers with their sign blank
// in signColumn. On a full page each name starts in nameColumn.
struct RecordColumns {
  int signColumn[4] = {0, 20, 41, 62};
  int nameColumn[4] = {4, 25, 46, 67};
  bool operator==(const RecordColumns&) const = default;
};

// The columns of the page holding records first to last: each name starts one
// blank after the widest number of its column, which gives the page-dependent
// columns 4/5/6, 25/26, 46/47 and 67/68 while numbers have up to four digits.
// Wider numbers push the next column to the right only where a twelve-character
// name would reach its number, and the fourth column moves left as far as
// needed (never onto the third column's name) to end a twelve-character name
// by column 80.
RecordColumns RecordColumnsFor(long first, long last);

// Line j (0-49) of a full page whose first record is first: records
// first + j, +50, +100 and +150, names aligned in their columns.
std::string FullPageLine(const NameList& names, long first, int line, const RecordColumns& columns);
// Line j of the last page: its records among first + j, +50, +100 and +150 up
// to count, each name right behind its number.
std::string LastPageLine(const NameList& names, long first, int line, const RecordColumns& columns);

}  // namespace fl
