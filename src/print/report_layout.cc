// The report's lines as text, column by column. Numbers are whole record
// numbers and counts, written with exact Digits ("as digits", or with a sign
// blank and a trailing blank "as a number"), so that the columns can be counted
// from the digits alone.
#include "print/report_layout.h"

#include <algorithm>

#include "base/version.h"

namespace fl {

namespace {

constexpr int kLastColumn = 80;
constexpr int kNameWidth = 12;
constexpr int kNominalSignColumns[4] = {0, 20, 41, 62};

std::string Digits(long value) { return std::to_string(value); }
// The number as a number: " 51 ".
std::string AsNumber(long value) { return " " + Digits(value) + " "; }
// The number's text: " 51", whose length places the page numbers.
int TextLength(long value) { return static_cast<int>(Digits(value).size()) + 1; }

// Blanks up to column - 1, so that the next character falls in the column. A
// line already past it goes on where it is.
void PadTo(std::string& line, int column) {
  if (static_cast<int>(line.size()) < column - 1) line.resize(column - 1, ' ');
}

}  // namespace

long ReportPageCount(long count) {
  if (count <= 0) return 1;
  return (count + kNamesPerReportPage - 1) / kNamesPerReportPage;
}

std::string CreationDateText(std::string_view clockDate) {
  std::string date(clockDate);
  if (!date.empty() && date.front() == '0') date.erase(0, 1);
  return date;
}

std::string CreationTimeText(std::string_view clockTime) {
  const std::string hour(clockTime.substr(0, 2));
  const std::string minutes(clockTime.substr(2, 3));  // ":mm"
  const int value = std::stoi(hour);
  const char* half = value < 12 ? " a.m." : " p.m.";
  std::string shown = hour;
  if (value == 0) shown = "12";
  if (value > 12) shown = Digits(value - 12);
  if (shown.front() == '0') shown.erase(0, 1);
  return shown + minutes + half;
}

std::string FooterLine(const std::string& creationDate, const std::string& creationTime) {
  return "This document was created on " + creationDate + " at " + creationTime;
}

std::string PageHeaderLine(long page, long pages) {
  std::string line = std::string("Fetchledger ") + kVersionText;
  if (pages == 1) {
    PadTo(line, 69);
    line += "Page 1 of 1";
  } else if (page == 1) {
    PadTo(line, 71 - TextLength(pages));
    line += "Page 1 of " + Digits(pages);
  } else {
    PadTo(line, 73 - TextLength(pages) - TextLength(page));
    line += "Page" + AsNumber(page) + "of" + AsNumber(pages);
  }
  return line;
}

std::string ListHeaderLine(long count, ReportList list, const std::string& lastEntryText) {
  std::string line = Digits(count) + " files in " +
                     (list == ReportList::Alphabetical ? "alphabetical list." : "extension list.");
  PadTo(line, kLastColumn - static_cast<int>(lastEntryText.size()));
  return line + lastEntryText;
}

RecordColumns RecordColumnsFor(long first, long last) {
  // The widest number of each column is its last one on the page.
  int widths[4];
  for (int c = 0; c < 4; ++c) {
    long widest = std::min(first + (c + 1) * kLinesPerReportColumn - 1, last);
    widths[c] = static_cast<int>(Digits(std::max(widest, 1L)).size());
  }
  RecordColumns columns;
  columns.signColumn[0] = 0;
  columns.nameColumn[0] = 1 + widths[0] + 1;
  for (int c = 1; c < 4; ++c) {
    columns.signColumn[c] =
        std::max(kNominalSignColumns[c], columns.nameColumn[c - 1] + kNameWidth);
    columns.nameColumn[c] = columns.signColumn[c] + widths[c] + 2;
  }
  const int overflow = columns.nameColumn[3] + kNameWidth - 1 - kLastColumn;
  if (overflow > 0) {
    columns.signColumn[3] =
        std::max(columns.nameColumn[2] + kNameWidth, columns.signColumn[3] - overflow);
    columns.nameColumn[3] = columns.signColumn[3] + widths[3] + 2;
  }
  return columns;
}

std::string FullPageLine(const NameList& names, long first, int line,
                         const RecordColumns& columns) {
  const long record = first + line;
  std::string text = Digits(record);
  PadTo(text, columns.nameColumn[0]);
  text += names[record - 1];
  for (int c = 1; c < 4; ++c) {
    const long number = record + c * kLinesPerReportColumn;
    PadTo(text, columns.signColumn[c]);
    text += AsNumber(number);
    PadTo(text, columns.nameColumn[c]);
    text += names[number - 1];
  }
  return text;
}

std::string LastPageLine(const NameList& names, long first, int line,
                         const RecordColumns& columns) {
  const long count = static_cast<long>(names.size());
  const long record = first + line;
  std::string text = Digits(record) + " ";
  text += names[record - 1];
  for (int c = 1; c < 4; ++c) {
    const long number = record + c * kLinesPerReportColumn;
    if (number > count) break;
    PadTo(text, columns.signColumn[c]);
    text += AsNumber(number);
    text += names[number - 1];
  }
  return text;
}

}  // namespace fl
