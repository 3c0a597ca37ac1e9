// Reading and writing the data files ALPHA.FLG and EXTEN.FLG, and the scratch
// file TEMP.FLG that carries a manual entry's names to the extension list. A
// load refuses another version's file and a list larger than the capacity
// with a screen of its own; everything else that is wrong with a file is raised.
// A list file is read in one piece and its names are kept as places in it:
// lines that the field rules would read as they stand (the lines every write
// makes) are taken as they are, anything else goes through the rules.
#include "store/data_file.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include "base/ascii_text.h"
#include "base/field_rules.h"
#include "base/host_error.h"
#include "base/number_format.h"
#include "base/version.h"
#include "store/neighbour_sort.h"
#include "store/plain_lines.h"

namespace fl {

namespace {

const std::string kHeader = std::string("Fetchledger v") + kVersionText;
constexpr const char* kAcceptedHeaderStart = "Fetchledger v2";  // every 2.x file
constexpr std::size_t kAcceptedHeaderLength = 14;
// The first lines of a list file that hold its stamp are read from this many
// bytes at its start; a file whose stamp lines run longer is read whole.
constexpr std::size_t kStampBytes = 4096;
// A list file is made in this much memory at a time and handed over a buffer
// at a time: a list of a million names in a dozen writes, without a second
// copy of it in memory.
constexpr std::size_t kWriteBufferBytes = std::size_t{1} << 20;

// The fields of a list file held by the names' text, in order: first through
// the field rules, then, for the names, line by line where the lines are plain.
class ListFileReader {
 public:
  explicit ListFileReader(NameList& names) : names_(names), scanner_(names.text()) {}

  std::string_view field() {
    if (scanner_.atEnd()) throw HostError(ErrorCode::kInputPastEnd);
    FieldSpan span = scanner_.next();
    last_ = span;
    return std::string_view(names_.text()).substr(from_ + span.start, span.length);
  }
  float number() { return ParseNumberField(field()).value_or(0.0f); }

  LastEntryStamp stamp() {
    LastEntryStamp stamp;
    stamp.date = number();  // a line that holds no number reads as 0
    stamp.time = number();
    return stamp;
  }

  // The count line of a damaged file is reported like a file that ends early
  // rather than loaded as an empty list, which the next merge would write back
  // without the names.
  double count() {
    std::optional<double> count = WholeRecordCount(field());
    if (!count) throw HostError(ErrorCode::kInputPastEnd);
    return *count;
  }

  // Reads count names, which follow the count line: the plain lines as they
  // stand (noting how they stand in the order given), then, from the first line
  // that is not plain, every field through the rules. A name that would go
  // beyond the room raises 9, as storing past the end of the list did.
  void names(double count, long room, std::optional<SortOrder> order) {
    const std::string& text = names_.text();
    const std::size_t wanted =
        static_cast<std::size_t>(std::min(count, static_cast<double>(std::max(room, 0L))));
    try {
      std::size_t next = plainLineAfterField();
      if (next != std::string::npos) {
        next = TakePlainLines(names_, next, wanted, order);
        if (names_.size() < wanted) {
          from_ = next;
          scanner_ = FieldScanner(std::string_view(text).substr(from_));
        }
      }
      while (names_.size() < wanted) {
        std::string_view name = field();
        names_.pushBackFromText(from_ + last_.start, last_.length, ReadsBackAsWritten(name));
      }
    } catch (const std::bad_alloc&) {
      throw HostError(ErrorCode::kOutOfMemory);
    }
    if (count > static_cast<double>(wanted)) throw HostError(ErrorCode::kSubscriptOutOfRange);
  }

 private:
  // Where the line after the last field read begins, when that field ends its
  // line with CR LF (blanks may stand between); npos otherwise, and the fields
  // go on through the rules from where they are.
  std::size_t plainLineAfterField() {
    const std::string& text = names_.text();
    std::size_t at = from_ + last_.start + last_.length;
    while (at < text.size() && text[at] == ' ') ++at;
    if (at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n') return at + 2;
    return std::string::npos;
  }

  NameList& names_;
  FieldScanner scanner_;
  std::size_t from_ = 0;  // where the text the scanner cuts begins in the names' text
  FieldSpan last_;        // the last field read, in the scanner's text
};

// The order a list file keeps its names in.
SortOrder OrderOfListFile(const std::string& fileName) {
  return SameIgnoringCase(fileName, kExtenFileName) ? SortOrder::ByExtension
                                                    : SortOrder::Alphabetical;
}

// Takes the file's text for the records' names: the names held before are
// dropped first, so that two lists are never held at once.
void ReadIntoRecords(HostFiles& files, const std::string& fileName, RecordList& records) {
  records.names.clear();
  records.names.holdText(files.readAll(fileName));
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

bool IsVersion2Header(std::string_view header) {
  return header.substr(0, kAcceptedHeaderLength) == kAcceptedHeaderStart;
}

std::optional<double> WholeRecordCount(std::string_view field) {
  std::optional<float> value = ParseNumberField(field);
  bool blank = field.find_first_not_of(' ') == std::string_view::npos;
  if (blank || !value || *value < 0 || *value != std::floor(*value)) return std::nullopt;
  return *value;
}

namespace {

LoadOutcome Load(Services& services, const Settings& settings, RecordList& records,
                 const std::string& fileName, OverCapacityScreen overCapacity,
                 std::optional<SortOrder> noteOrder) {
  Console& console = services.console;
  ReadIntoRecords(services.files, fileName, records);
  ListFileReader reader(records.names);
  if (!IsVersion2Header(reader.field())) {
    services.beforeAsking(QuestionKind::ListOfAnotherVersion, fileName);
    ShowIncompatible(console);
    return LoadOutcome::Refused;
  }
  records.header = kHeader;

  LastEntryStamp stamp = reader.stamp();
  double count = reader.count();
  if (count > settings.maxRecords) {
    services.beforeAsking(QuestionKind::ListBeyondCapacity, fileName);
    overCapacity(console, fileName, count, settings.maxRecords);
    return LoadOutcome::Refused;
  }
  reader.names(count, records.room, noteOrder);
  records.stamp = stamp;
  return LoadOutcome::Loaded;
}

}  // namespace

LoadOutcome LoadListFile(Services& services, const Settings& settings, RecordList& records,
                         const std::string& fileName) {
  return Load(services, settings, records, fileName, ShowOverCapacity, std::nullopt);
}

LoadOutcome LoadListFile(Services& services, const Settings& settings, RecordList& records,
                         const std::string& fileName, OverCapacityScreen overCapacity) {
  return Load(services, settings, records, fileName, overCapacity, std::nullopt);
}

LoadOutcome LoadListFileToMerge(Services& services, const Settings& settings, RecordList& records,
                                const std::string& fileName) {
  return Load(services, settings, records, fileName, ShowOverCapacity, OrderOfListFile(fileName));
}

void WriteListFile(HostFiles& files, const std::string& fileName, LastEntryStamp stamp,
                   const RecordList& records) {
  std::string head = kHeader + "\r\n";
  for (float number : {stamp.date, stamp.time, static_cast<float>(records.count())}) {
    head += PrintForm(number);
    head += "\r\n";
  }
  std::unique_ptr<FileWriter> out = files.openWrite(fileName);
  records.names.writeText(head, kWriteBufferBytes,
                          [&out](std::string_view bytes) { out->write(bytes); });
  out->commit();
}

bool ReadsBackFromListFile(std::string_view name) {
  if (ReadsBackAsWritten(name)) return true;
  // Otherwise it holds a comma or blanks at its edges, and is written between
  // quotes, which give it back whole unless it holds a quote or what ends a
  // line or the file.
  return name.find_first_of("\"\r\n\x1a") == std::string_view::npos;
}

bool NamesReadBackFromListFile(const NameList& names) {
  if (names.allPlain()) return true;
  for (std::string_view name : names) {
    if (!ReadsBackFromListFile(name)) return false;
  }
  return true;
}

LastEntryStamp ReadExtensionStamp(HostFiles& files) {
  std::string start = files.readStart(kExtenFileName, kStampBytes);
  // The three lines are known to be whole when a byte that no rule drops
  // follows them; otherwise the file is read whole.
  std::size_t lineEnds = 0;
  std::size_t at = 0;
  for (; at < start.size() && lineEnds < 3; ++at) {
    if (start[at] == '\n' ||
        (start[at] == '\r' && (at + 1 == start.size() || start[at + 1] != '\n'))) {
      ++lineEnds;
    }
  }
  if (start.size() == kStampBytes &&
      (lineEnds < 3 || start.find_first_not_of("\r\n\x1a", at) == std::string::npos)) {
    start = files.readAll(kExtenFileName);
  }
  FieldReader reader(std::move(start));
  reader.readField();  // the header is not checked here
  LastEntryStamp stamp;
  stamp.date = reader.readNumber();
  stamp.time = reader.readNumber();
  return stamp;
}

void RereadListFile(HostFiles& files, const std::string& fileName, RecordList& records) {
  ReadIntoRecords(files, fileName, records);
  ListFileReader reader(records.names);
  std::string header(reader.field());
  LastEntryStamp stamp = reader.stamp();
  double count = reader.count();
  reader.names(count, records.room, std::nullopt);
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
  if (fits) {
    for (const std::string& name : typed) records.names.pushBack(name);
  }
  services.run("del temp.flg");
  return fits;
}

}  // namespace fl
