// Pages of 66 lines from one header to the next: two header lines and an empty
// line, 50 record lines, an empty line, the footer and 11 empty lines. The last
// page ends after 6 empty lines instead; page breaks are line ends alone, so
// that the file goes to a printer unchanged.
#include "print/report_writer.h"

#include <algorithm>

#include "store/last_entry_text.h"

namespace fl {

namespace {

constexpr int kEmptyLinesAfterFullPage = 11;
constexpr int kEmptyLinesAfterLastPage = 6;

void AddLine(std::string& block, std::string_view line) {
  block += line;
  block += "\r\n";
}

void AddEmptyLines(std::string& block, int count) {
  for (int i = 0; i < count; ++i) block += "\r\n";
}

}  // namespace

void WriteReport(const ReportContent& content, const std::function<void(std::string_view)>& write) {
  const NameList& names = content.names;
  const long count = static_cast<long>(names.size());
  const long pages = ReportPageCount(count);
  const std::string lastEntry = LastEntryText(content.stamp);
  const std::string listHeader = ListHeaderLine(count, content.list, lastEntry);
  const std::string footer = FooterLine(content.creationDate, content.creationTime);

  std::string block;
  for (long page = 1; page <= pages; ++page) {
    block.clear();
    if (page == 1) AddEmptyLines(block, content.topMargin);
    AddLine(block, PageHeaderLine(page, pages));
    AddLine(block, listHeader);
    AddEmptyLines(block, 1);

    const long first = (page - 1) * kNamesPerReportPage + 1;
    const long last = std::min(page * kNamesPerReportPage, count);
    const RecordColumns columns = RecordColumnsFor(first, last);
    if (page < pages) {
      for (int line = 0; line < kLinesPerReportColumn; ++line) {
        AddLine(block, FullPageLine(names, first, line, columns));
      }
    } else {
      const long lines = std::min<long>(last - first + 1, kLinesPerReportColumn);
      for (int line = 0; line < lines; ++line) {
        AddLine(block, LastPageLine(names, first, line, columns));
      }
    }

    AddEmptyLines(block, 1);
    AddLine(block, footer);
    AddEmptyLines(block, page < pages ? kEmptyLinesAfterFullPage : kEmptyLinesAfterLastPage);
    write(block);
  }
}

}  // namespace fl
