// Column tests on single usage-log lines. The log is read by columns, never
// parsed: a line merely has to carry the right text in the right place.
#include "update/log_line.h"

#include "base/number_format.h"

namespace fl {

namespace {

constexpr std::size_t kEventColumn = 21;
constexpr std::size_t kNameColumn = 31;

// Whether the text stands at the given 1-based column.
bool TextAt(std::string_view line, std::size_t column, std::string_view text) {
  return line.size() >= column - 1 + text.size() && line.substr(column - 1, text.size()) == text;
}

// Three two-character column pairs joined, read as one number. Six digits,
// as every line Telix writes has them, are a whole number below a million,
// which a float holds exactly: they are added up at once, without the general
// reading of a number that every line of a long log would otherwise pay.
float PairsNumber(std::string_view line, std::size_t first) {
  const char digits[6] = {line[first - 1], line[first],     line[first + 2],
                          line[first + 3], line[first + 5], line[first + 6]};
  long value = 0;
  bool allDigits = true;
  for (char c : digits) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    allDigits = allDigits && digit <= 9;
    value = value * 10 + static_cast<long>(digit);
  }
  if (!allDigits) return LeadingNumber(std::string_view(digits, sizeof digits));
  return static_cast<float>(value);
}

}  // namespace

bool IsDownloadLine(std::string_view line) { return TextAt(line, kEventColumn, "Download"); }

bool IsFileLine(std::string_view line) { return TextAt(line, kEventColumn, "++ File"); }

bool IsCharsPerSecondLine(std::string_view line) {
  return TextAt(line, kEventColumn, "++ Chars per second");
}

bool HasLineStamp(std::string_view line) { return line.size() >= kStampedLength; }

LastEntryStamp LineStamp(std::string_view line) {
  return {PairsNumber(line, 1), PairsNumber(line, 11)};
}

std::string FileNameOf(std::string_view fileLine) {
  if (fileLine.size() < kNameColumn) return std::string();
  // A data file gives a name back without the blanks before it, so it is
  // stored without them.
  std::string name = WithoutPath(UpperCase(fileLine.substr(kNameColumn - 1)));
  name.erase(0, name.find_first_not_of(' '));
  return name;
}

std::string WithoutPath(std::string_view name) {
  if (name.size() < 2) return std::string(name);
  std::size_t slash = name.find_last_of('\\', name.size() - 2);
  if (slash == std::string_view::npos) return std::string(name);
  return std::string(name.substr(slash + 1));
}

}  // namespace fl
