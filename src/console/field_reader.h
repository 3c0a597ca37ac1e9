// The field rules shared by the keyboard and every file the program reads:
// blanks skipped, a comma or the line end closes a field, a leading double
// quote runs to the next one. Lines end with CR LF or LF; a trailing run of
// Ctrl-Z bytes ends the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

// Reads fields one after another from a text held in memory.
class FieldReader {
 public:
  explicit FieldReader(std::string text);

  // Whether every field has been read.
  bool atEnd() const;
  // The next field. Raises HostError 62 after the last one.
  std::string readField();
  // The next field as a number (a field that is no number reads as 0).
  // Raises HostError 62 after the last one.
  float readNumber();
  // How many fields have been read so far.
  std::size_t fieldsRead() const { return fieldsRead_; }

 private:
  std::string text_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;  // where the file ends (before a trailing Ctrl-Z run)
  std::size_t fieldsRead_ = 0;
  bool afterComma_ = false;  // the last field ended at a comma: one more follows on its line
};

// Splits one typed line by the field rules of the keyboard. Stores the single
// field and returns true; returns false when the line holds more than one field
// or text after a closing quote ("Redo from start").
bool singleKeyboardField(std::string_view line, std::string& field);

}  // namespace fl
