// The program's view of a file as a handle: read through the field rules, or
// written one value per line with CR LF, whatever HostFiles stands behind it.
#include "host/host_files.h"

#include "base/host_error.h"
#include "base/number_format.h"

namespace fl {

FieldReader HostFiles::openRead(const std::string& name) { return FieldReader(readAll(name)); }

// Files that are only known whole (held in memory) stream from a copy.
std::unique_ptr<ByteSource> HostFiles::openStream(const std::string& name) {
  return MakeMemorySource(readAll(name));
}

std::string HostFiles::readStart(const std::string& name, std::size_t bytes) {
  std::unique_ptr<ByteSource> source = openStream(name);
  std::string start(bytes, '\0');
  std::size_t filled = 0;
  while (filled < bytes) {
    std::size_t got = source->read(start.data() + filled, bytes - filled);
    if (got == 0) break;
    filled += got;
  }
  start.resize(filled);
  return start;
}

OutputFile::OutputFile(HostFiles& files, const std::string& name)
    : writer_(files.openWrite(name)) {}

void OutputFile::writeLine(std::string_view text) {
  if (!writer_) throw HostError(ErrorCode::kBadFileNameOrNumber);
  std::string line;
  line.reserve(text.size() + 2);
  line.append(text);
  line.append("\r\n");
  writer_->write(line);
}

void OutputFile::writeLine(float value) { writeLine(PrintForm(value)); }

void OutputFile::close() {
  if (!writer_) return;
  // Whether it succeeds or fails, the handle is closed afterwards; a failed
  // one leaves the old file as it was.
  std::unique_ptr<FileWriter> writer = std::move(writer_);
  writer->commit();
}

}  // namespace fl
