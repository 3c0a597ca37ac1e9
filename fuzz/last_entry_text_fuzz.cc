// Any stamp, however odd (negative, fractional, huge, not a number), gives a
// date-of-last-entry text and never a crash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "store/last_entry_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 * sizeof(float)) return 0;
  fl::LastEntryStamp stamp;
  std::memcpy(&stamp.date, data, sizeof(float));
  std::memcpy(&stamp.time, data + sizeof(float), sizeof(float));
  std::string text = fl::LastEntryText(stamp);
  if (text.rfind("Date of last entry: ", 0) != 0 || text.size() > 80) __builtin_trap();
  return 0;
}
