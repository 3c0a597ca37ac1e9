// Reading and writing the data files ALPHA.FLG and EXTEN.FLG, and the scratch
// file TEMP.FLG that carries a manual entry's names to the extension list. A
// load refuses another version's file and a list larger than the capacity
// with a screen of its own; everything else that is wrong with a file is raised.
#include "store/data_file.h"

#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

#include "base/field_rules.h"
#include "base/host_error.h"
#include "base/number_format.h"
#include "base/version.h"

namespace fl {

namespace {

const std::string kHeader = std::string("Fetchledger v") + kVersionText;
constexpr const char* kAcceptedHeaderStart = "Fetchledger v2";  // every 2.x file
constexpr std::size_t kAcceptedHeaderLength = 14;
constexpr std::size_t kNameBlockBytes = 1 << 16;

// The count line of a damaged file is reported like a file that ends early
// rather than loaded as an empty list, which the next merge would write back
// without the names.
double ReadCount(FieldReader& reader) {
  std::optional<double> count = WholeRecordCount(reader.readField());
  if (!count) throw HostError(ErrorCode::kInputPastEnd);
  return *count;
}

LastEntryStamp ReadStamp(FieldReader& reader) {
  LastEntryStamp stamp;
  stamp.date = reader.readNumber();  // a line that holds no number reads as 0
  stamp.time = reader.readNumber();
  return stamp;
}

// Reads count names into the records, replacing those held. A name that would
// go beyond the room raises 9, as storing past the end of the list did.
void ReadNames(FieldReader& reader, double count, RecordList& records) {
  records.names.clear();
  try {
    for (long index = 0; index < count; ++index) {
      if (index >= records.room) throw HostError(ErrorCode::kSubscriptOutOfRange);
      records.names.push_back(reader.readField());
    }
  } catch (const std::bad_alloc&) {
    throw HostError(ErrorCode::kOutOfMemory);
  }
}

// A list of a hundred thousand names goes out in blocks of whole lines, each
// handed over without the line end of its last line, which writeLine adds: the
// same bytes as a line per name, without a call per name.
void WriteNames(OutputFile& out, const std::vector<std::string>& names) {
  std::string block(kNameBlockBytes, '\0');
  std::size_t used = 0;  // bytes of whole lines in the block, each with its line end
  std::string quoted;
  for (const std::string& name : names) {
    std::string_view text = name;
    // A name the field rules would cut or trim (only a converted old file
    // can hold one) goes between double quotes, so that it reads back whole.
    if (!name.empty() &&
        (name.front() == ' ' || name.back() == ' ' || name.find(',') != std::string::npos)) {
      quoted = FieldText(name);
      text = quoted;
    }
    const std::size_t line = text.size() + 2;
    if (used + line > block.size()) {
      if (used > 0) out.writeLine(std::string_view(block.data(), used - 2));
      used = 0;
      if (line > block.size()) block.resize(line);
    }
    std::memcpy(block.data() + used, text.data(), text.size());
    used += text.size();
    block[used++] = '\r';
    block[used++] = '\n';
  }
  if (used > 0) out.writeLine(std::string_view(block.data(), used - 2));
}

void ShowIncompatible(Console& console) {
  console.clearScreen();
  console.printText(std::string("The current data file is not compatible with version ") +
                    kVersionText + ".");
  console.printText("Select Configuration Setup from the main menu to");
  console.printText("configure the data file.");
  console.printText("");
  console.waitForEnter("Hit <Enter> ");
}

void ShowOverCapacity(Console& console, const std::string& fileName, double count, float capacity) {
  console.clearScreen();
  console.locate(7);
  console.beep();
  console.printText(fileName + " contains" + PrintForm(static_cast<float>(count)) + "records.");
  console.printText("Your current data file capacity is" + PrintForm(capacity) + "records.");
  console.printText("");
  console.printText("Choose Configuration Setup from the menu to increase the capacity.");
  console.printText("");
  console.waitForEnter("Hit <Enter> ");
}

}  // namespace

bool IsVersion2Header(const std::string& header) {
  return header.compare(0, kAcceptedHeaderLength, kAcceptedHeaderStart) == 0;
}

std::optional<double> WholeRecordCount(const std::string& field) {
  std::optional<float> value = ParseNumberField(field);
  bool blank = field.find_first_not_of(' ') == std::string::npos;
  if (blank || !value || *value < 0 || *value != std::floor(*value)) return std::nullopt;
  return *value;
}

LoadOutcome LoadListFile(Services& services, const Settings& settings, RecordList& records,
                         const std::string& fileName) {
  return LoadListFile(services, settings, records, fileName, ShowOverCapacity);
}

LoadOutcome LoadListFile(Services& services, const Settings& settings, RecordList& records,
                         const std::string& fileName, OverCapacityScreen overCapacity) {
  Console& console = services.console;
  FieldReader reader = services.files.openRead(fileName);
  if (!IsVersion2Header(reader.readField())) {
    ShowIncompatible(console);
    return LoadOutcome::Refused;
  }
  records.header = kHeader;

  LastEntryStamp stamp = ReadStamp(reader);
  double count = ReadCount(reader);
  if (count > settings.maxRecords) {
    overCapacity(console, fileName, count, settings.maxRecords);
    return LoadOutcome::Refused;
  }
  ReadNames(reader, count, records);
  records.stamp = stamp;
  return LoadOutcome::Loaded;
}

void WriteListFile(HostFiles& files, const std::string& fileName, LastEntryStamp stamp,
                   const RecordList& records) {
  OutputFile out(files, fileName);
  out.writeLine(kHeader);
  out.writeLine(stamp.date);
  out.writeLine(stamp.time);
  out.writeLine(static_cast<float>(records.count()));
  WriteNames(out, records.names);
  out.close();
}

bool NamesReadBackAsWritten(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!ReadsBackAsWritten(name)) return false;
  }
  return true;
}

LastEntryStamp ReadExtensionStamp(HostFiles& files) {
  FieldReader reader = files.openRead(kExtenFileName);
  reader.readField();  // the header is not checked here
  return ReadStamp(reader);
}

void RereadListFile(HostFiles& files, const std::string& fileName, RecordList& records) {
  FieldReader reader = files.openRead(fileName);
  std::string header = reader.readField();
  LastEntryStamp stamp = ReadStamp(reader);
  double count = ReadCount(reader);
  ReadNames(reader, count, records);
  records.header = header;
  records.stamp = stamp;
}

void WriteTempFile(HostFiles& files, const std::vector<std::string>& names) {
  OutputFile out(files, kTempFileName);
  for (const std::string& name : names) out.writeLine(name);
  out.close();
}

bool AppendTempFile(Services& services, RecordList& records, long count) {
  std::vector<std::string> typed;
  {
    FieldReader reader = services.files.openRead(kTempFileName);
    for (long i = 0; i < count; ++i) typed.push_back(reader.readField());
  }
  bool fits = records.count() + static_cast<long>(typed.size()) <= records.room;
  if (fits) records.names.insert(records.names.end(), typed.begin(), typed.end());
  services.run("del temp.flg");
  return fits;
}

}  // namespace fl
