// A text held in memory as a source of bytes, for readers that take their
// input as a stream (the usage log in the tests and fuzz targets).
#include "base/byte_source.h"

#include <algorithm>
#include <cstring>

namespace fl {
namespace {

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string text) : text_(std::move(text)) {}

  std::size_t read(char* buffer, std::size_t room) override {
    std::size_t count = std::min(room, text_.size() - position_);
    std::memcpy(buffer, text_.data() + position_, count);
    position_ += count;
    return count;
  }

  void seek(std::uint64_t offset) override {
    position_ = static_cast<std::size_t>(std::min<std::uint64_t>(offset, text_.size()));
  }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<ByteSource> MakeMemorySource(std::string text) {
  return std::make_unique<MemorySource>(std::move(text));
}

}  // namespace fl
