// The whole report in the order it is printed: the top margin, then page after
// page with their headers, record lines and footers. Each page is built once
// and handed on as one block, so that a list of a million names is written in
// a few thousand writes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/report_layout.h"
#include "store/record_list.h"

namespace fl {

struct ReportContent {
  ReportList list = ReportList::Alphabetical;
  const NameList& names;
  LastEntryStamp stamp;
  int topMargin = 0;         // empty lines before the first header, 0 to 6
  std::string creationDate;  // as the footer shows it ("1-05-1994")
  std::string creationTime;  // as the footer shows it ("12:05 a.m.")
};

// Hands the report to write in blocks of whole lines, each line ended by CR LF;
// the blocks joined are the report. Raises what write raises.
void WriteReport(const ReportContent& content, const std::function<void(std::string_view)>& write);

}  // namespace fl
