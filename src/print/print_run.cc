// The print run reads the chosen list itself, with the version check of every
// load and a capacity refusal in its own words, keeps the previous report as
// a .BAK file, writes the new one whole and then hands it to the printer.
#include "print/print_run.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/number_format.h"
#include "print/print_questions.h"
#include "print/report_writer.h"
#include "store/data_file.h"

namespace fl {

namespace {

// The files of one list: the data file read, the report written, and the
// report's name as the command lines spell it.
struct ListFiles {
  const char* dataFile;
  const char* reportFile;
  const char* reportInCommands;
  const char* backupInCommands;
};

ListFiles FilesOf(ReportList list) {
  if (list == ReportList::Alphabetical) {
    return {kAlphaFileName, "ALPHAPRN.FLG", "alphaprn.flg", "alphaprn.bak"};
  }
  return {kExtenFileName, "EXTENPRN.FLG", "extenprn.flg", "extenprn.bak"};
}

void ShowOverMaximum(Console& console, const std::string& fileName, double count, float) {
  console.clearScreen();
  console.locate(7);
  console.beep();
  console.printText(fileName + " contains" + PrintForm(static_cast<float>(count)) +
                    "records -- more than your current maximum.");
  console.printText("Choose Configuration Setup from the menu to increase your maximum.");
  console.printText("");
  console.waitForEnter("Hit <Enter> ");
}

// The report replaces the old one only when it is complete. The creation date
// and time are taken once the file is open.
void WriteReportFile(Services& services, const ListFiles& files, const PrintChoices& choices,
                     const RecordList& records) {
  OutputFile out(services.files, files.reportFile);
  ReportContent content{choices.list,
                        records.names,
                        records.stamp,
                        choices.topMargin,
                        CreationDateText(services.console.dateText()),
                        CreationTimeText(services.console.timeText())};
  // Every block ends with a line end, which writeLine puts back.
  WriteReport(content, [&out](std::string_view block) {
    block.remove_suffix(2);
    out.writeLine(block);
  });
  out.close();
}

}  // namespace

void PrintRun(Services& services, const Settings& settings, RecordList& records) {
  std::optional<PrintChoices> choices = AskPrintChoices(services.console);
  if (!choices) return;
  PrintList(services, settings, records, *choices);
}

std::optional<std::string> PrintList(Services& services, const Settings& settings,
                                     RecordList& records, const PrintChoices& choices) {
  const ListFiles files = FilesOf(choices.list);
  if (LoadListFile(services, settings, records, files.dataFile, ShowOverMaximum) ==
      LoadOutcome::Refused) {
    return std::nullopt;
  }
  services.run(std::string("copy ") + files.reportInCommands + " " + files.backupInCommands);
  WriteReportFile(services, files, choices, records);
  records.names.clear();  // not needed any more: its memory goes back before the copies

  services.console.printText("");
  services.console.printText("");
  if (choices.toPrinter) services.run(std::string("copy ") + files.reportInCommands + " lpt1");
  return files.reportFile;
}

}  // namespace fl
