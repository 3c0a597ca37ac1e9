// The Telix usage log as the reader sees it: a sequence of fields cut once by
// the field rules (a line with a comma arrives as two or more), each with the
// date and time numbers that the chunk search compares with a list's stamp.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/record_list.h"

namespace fl {

class UsageLog {
 public:
  // Splits the whole text once, in time proportional to its size. Any bytes
  // are accepted (NUL, binary noise, lines of any length, a missing final line
  // end, an empty text).
  explicit UsageLog(std::string text);

  std::size_t fieldCount() const { return fields_.size(); }
  // The field's text, exactly as the field rules deliver it.
  // REQUIRES: index < fieldCount(). Valid while the log lives.
  std::string_view field(std::size_t index) const {
    return std::string_view(text_.data() + fields_[index].start, fields_[index].length);
  }
  // The line date and time numbers of a field: its own columns when it has 22
  // characters or more, else those of the field before it (0 and 0 before the
  // first such field). REQUIRES: index < fieldCount().
  LastEntryStamp stampOf(std::size_t index) const {
    return {fields_[index].date, fields_[index].time};
  }

 private:
  struct Field {
    std::size_t start;
    std::size_t length;
    float date;
    float time;
  };
  std::string text_;
  std::vector<Field> fields_;
};

}  // namespace fl
