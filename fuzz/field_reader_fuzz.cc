// Any bytes through the field rules: the reader of every file, the usage log's
// stream (read in blocks of a few bytes) and the keyboard's single field must
// agree and never fail but by 62.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_source.h"
#include "base/field_reader.h"
#include "base/field_rules.h"
#include "base/host_error.h"
#include "base/number_format.h"
#include "update/usage_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fl::FieldReader reader(text);
  std::vector<std::string> fields;
  while (!reader.atEnd()) fields.push_back(reader.readField());
  try {
    reader.readField();
    __builtin_trap();  // past the last field must raise
  } catch (const fl::HostError& error) {
    if (error.code() != fl::ErrorCode::kInputPastEnd) __builtin_trap();
  }

  for (std::size_t block : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 16}) {
    fl::UsageLog log(fl::MakeMemorySource(text), block);
    for (const std::string& field : fields) {
      if (log.atEnd() || log.next().text != field) __builtin_trap();
    }
    if (!log.atEnd()) __builtin_trap();
  }

  // Every field as a number, and as a typed line.
  for (const std::string& field : fields) {
    fl::ParseNumberField(field);
    fl::LeadingNumber(field);
    std::string typed;
    if (fl::SingleKeyboardField(field, typed) && typed.size() > field.size()) __builtin_trap();
    // A value written as a field reads back as itself whenever the rules say so.
    if (fl::ReadsBackAsWritten(field)) {
      fl::FieldReader back(field + "\r\n");
      if (back.readField() != field || !back.atEnd()) __builtin_trap();
    }
  }
  return 0;
}
