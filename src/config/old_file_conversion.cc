// The conversion of an old data file. Nothing is written before every name
// has been read, so an old file that is short or damaged leaves both lists as
// they were.
#include "config/old_file_conversion.h"

#include <optional>
#include <string>

#include "base/field_reader.h"
#include "base/host_error.h"
#include "base/number_format.h"
#include "base/version.h"
#include "config/conversion_backups.h"
#include "config/old_file_question.h"
#include "store/data_file.h"
#include "store/failure_dialog.h"
#include "store/record_list.h"

namespace fl {
namespace {

// Beyond this no list could be held; the capacity is reported as out of memory.
constexpr float kLargestRoom = 2e9f;

// The old file's contents. A file that is missing or whose name the system
// refuses is reported and asked for again, as often as it takes; nothing when
// the user aborts there.
std::optional<std::string> ReadOldFile(Services& services, std::string name) {
  for (;;) {
    try {
      return services.files.readAll(name);
    } catch (const HostError& error) {
      if (!ReportsFileNotFound(error.code()) && !IsBadFileName(error.code())) throw;
      std::optional<std::string> next = AskOldFileAfterFailure(services, error.code());
      if (!next) return std::nullopt;
      name = *next;
    }
  }
}

void MakeRoomFor(RecordList& records, float maxRecords) {
  if (!(maxRecords <= kLargestRoom)) throw HostError(ErrorCode::kOutOfMemory);
  records.makeRoom(static_cast<long>(maxRecords));
}

void AlreadyCompatible(Console& console) {
  console.clearScreen();
  console.locate(4, 1);
  console.printText(std::string("This data file is already compatible with version ") +
                    kVersionText + "!");
  console.printText("");
  console.waitForEnter("Hit <Enter> ");
}

void TooManyRecords(Console& console, double count) {
  const std::string countForm = PrintForm(static_cast<float>(count));
  console.clearScreen();
  console.locate(4, 1);
  console.printText("The old data file has" + countForm +
                    "records, more than the current maximum.");
  console.printText("Go back and allow for at least" + countForm + "records.");
  console.printText("");
  console.waitForEnter("Hit <Enter> ");
}

ConversionEnd Convert(Services& services, const Settings& settings) {
  Console& console = services.console;
  std::optional<std::string> oldFileName = AskOldFileName(console);
  if (!oldFileName) return ConversionEnd::BackToSetup;

  RecordList records;  // made afresh for every conversion
  MakeRoomFor(records, settings.maxRecords);
  std::optional<std::string> contents = ReadOldFile(services, *oldFileName);
  if (!contents) return ConversionEnd::MainMenu;
  FieldReader reader(std::move(*contents));
  const std::string firstLine = reader.readField();
  const std::string countLine = reader.readField();
  if (IsVersion2Header(firstLine)) {
    AlreadyCompatible(console);
    return ConversionEnd::BackToSetup;
  }
  // A count that is no whole number would be written into a list file that
  // could never be loaded again.
  std::optional<double> count = WholeRecordCount(countLine);
  if (!count) throw HostError(ErrorCode::kInputPastEnd);
  if (*count > settings.maxRecords) {
    TooManyRecords(console, *count);
    return ConversionEnd::BackToSetup;
  }
  for (double read = 0; read < *count; ++read) records.names.pushBack(reader.readField());

  BackUpBeforeConversion(services, settings);
  WriteListFile(services.files, kAlphaFileName, LastEntryStamp{0, 0}, records);
  services.run(std::string("copy ") + kAlphaFileName + " " + kExtenFileName);
  return ConversionEnd::BackToSetup;
}

}  // namespace

ConversionEnd ConvertOldDataFile(Services& services, const Settings& settings) {
  ReportOpeningScope opening(services, kConversionReportOpening);
  return Convert(services, settings);
}

}  // namespace fl
