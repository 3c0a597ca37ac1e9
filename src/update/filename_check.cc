// The rename dialog for names from the usage log that cannot be recorded as
// they stand: too long for a data file, or holding a comma or opening with a
// double quote, which the data file would read back as something else.
#include "update/filename_check.h"

#include "base/ascii_text.h"
#include "base/field_reader.h"
#include "update/log_line.h"

namespace fl {

namespace {

constexpr std::size_t kLongestName = 12;

// A comma would split the name into two records when the list is read back,
// and a double quote would be taken for the start of a quoted field.
bool Unstorable(const std::string& name) {
  return name.find(',') != std::string::npos || name.find('"') != std::string::npos;
}

// Reads a typed name. The line is taken as it stands, so that a comma inside
// quotes is seen and refused rather than quietly read as part of a field.
std::string AskName(Console& console, std::string_view prompt) {
  std::string typed = console.inputRawLine(prompt);
  if (Unstorable(typed)) return typed;
  std::string field;
  SingleKeyboardField(typed, field);  // drops the blanks around it
  return UpperCase(field);
}

}  // namespace

std::string FilenameCheck(Console& console, std::string name,
                          const std::function<void(const std::string&)>& beforeAsking) {
  // A name from the log may hold a quote inside it (it reads back as it is),
  // but not a comma: a log line given in quotes can carry one, and the list
  // would read it back as two names.
  bool fits = name.size() <= kLongestName && name.find(',') == std::string::npos &&
              (name.empty() || name.front() != '"');
  if (fits) return name;
  if (beforeAsking) beforeAsking(name);

  console.beep();
  console.printText("");
  bool typed = false;  // the name is a typed answer, no longer the one from the log
  for (;;) {
    if (name.size() > kLongestName && !(typed && Unstorable(name))) {
      console.printText("");
      console.printText(name + " is too long to be a filename.");
      console.printText("");
      name = AskName(console, "Please rename it: ");
    } else if (name.empty() || Unstorable(name)) {
      name = AskName(console, "That's not a filename.  Try again: ");
    } else {
      break;
    }
    typed = true;
  }
  console.printText("");
  console.printText("Thank you very much.");
  return name;
}

}  // namespace fl
