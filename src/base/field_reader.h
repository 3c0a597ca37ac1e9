// A file's fields read one after another, as every reader of the program's
// files takes them: texts, and numbers in print form. The rules themselves are
// those of field_rules.h.
#pragma once

#include <cstddef>
#include <string>

#include "base/field_rules.h"

namespace fl {

// Reads fields one after another from a text held in memory.
class FieldReader {
 public:
  explicit FieldReader(std::string text);
  // Not copied or moved: the scanner refers to the reader's own text. A
  // function can still return one (the copy is elided).
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  // Whether every field has been read.
  bool atEnd() const { return scanner_.atEnd(); }
  // The next field. Raises HostError 62 after the last one.
  std::string readField();
  // The next field as a number (a field that is no number reads as 0).
  // Raises HostError 62 after the last one.
  float readNumber();
  // How many fields have been read so far.
  std::size_t fieldsRead() const { return fieldsRead_; }

 private:
  std::string text_;
  FieldScanner scanner_;
  std::size_t fieldsRead_ = 0;
};

}  // namespace fl
