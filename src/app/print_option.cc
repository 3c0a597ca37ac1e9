// The print run without its three questions: the script's options are the
// answers, and the printer is handed the finished file directly, so that a
// printer that fails is reported to the script instead of on a screen.
#include "app/print_option.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/exit_status.h"
#include "host/printer_command.h"
#include "menu/list_sizing.h"
#include "print/print_run.h"
#include "store/data_file.h"

namespace fl {

namespace {

// The first line the printer command said, for standard error.
std::string FirstLine(const std::string& messages) {
  std::string line = messages.substr(0, messages.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

int SendToPrinterCommand(ScriptRun& run, const std::string& reportFile) {
  const std::vector<std::string> command = PrinterCommand();
  if (command.empty()) {
    run.complain("no printer is set up (set FETCHLEDGER_PRINTER); " + reportFile +
                 " is written but not printed");
    return kStatusFileError;
  }
  PrinterOutcome outcome = SendToPrinter(command, run.files().readAll(reportFile));
  if (outcome.succeeded) return kStatusDone;
  std::string said = FirstLine(outcome.messages);
  run.complain("the printer command " + command.front() + " did not print " + reportFile +
               (said.empty() ? "" : ": " + said));
  return kStatusFileError;
}

}  // namespace

int PrintOption(const CommandLine& line, const ScriptPlace& place) {
  ScriptRun run(place, "choice 6 of the menu");
  return run.guard([&] {
    std::unique_ptr<FolderHold> hold = run.holdFolder(line.waitForFolder);
    if (!hold) return kStatusFolderBusy;
    Settings settings = run.loadSettings();
    RecordList records;
    SizeLists(settings, records);
    const PrintChoices choices{
        .list = line.extensionList ? ReportList::Extension : ReportList::Alphabetical,
        .toPrinter = false,  // sent below, where its outcome can be told
        .topMargin = line.topMargin};
    std::optional<std::string> report = PrintList(run.services(), settings, records, choices);
    if (!report) {
      throw UserNeeded{IncompatibleLine(line.extensionList ? kExtenFileName : kAlphaFileName)};
    }
    run.say(*report);
    if (!line.toPrinter) return kStatusDone;
    hold.reset();  // the report is written; printing it only reads
    return SendToPrinterCommand(run, *report);
  });
}

}  // namespace fl
