// Any bytes as the usage log, read chunk by chunk as an update pass reads it
// (the first byte sets the buffer size), with every rename answered from a
// script: a pass must end, each chunk within the buffer, every name taken a
// name a data file can hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/byte_source.h"
#include "base/field_reader.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "update/log_reader.h"
#include "update/usage_log.h"

namespace {

// Whether a data file gives the name back as it was written, with another
// name after it (a Ctrl-Z the name ends with would end a file only when the
// name is the file's last).
bool readsBackInAList(const std::string& name) {
  fl::FieldReader reader(name + "\r\nNEXT.ZIP\r\n");
  return reader.readField() == name && reader.readField() == "NEXT.ZIP" && reader.atEnd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const long bufferLines = 10 + data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // The log read a few bytes at a time, so that fields meet the ends of blocks.
  fl::UsageLog log(fl::MakeMemorySource(text), 1 + data[0] % 7);

  std::string answers;
  for (int i = 0; i < 64; ++i)
    answers += "\r\"A,B\"\rTOO-LONG-A-NAME\rNEW" + std::to_string(i) + "\r";
  fl::ScriptedTerminal terminal(answers);
  fl::FixedClock clock(fl::DateTime{});
  fl::Console console(terminal, clock);

  fl::LastEntryStamp stamp{float(data[0] % 2 ? 930101 : 0), 0};
  fl::ReaderState state;
  // Every chunk moves on by at least one field of the log, or ends the pass.
  std::size_t fieldCount = 0;
  for (fl::FieldReader fields(text); !fields.atEnd(); fields.readField()) ++fieldCount;
  const std::size_t mostChunks = fieldCount + 2;
  try {
    for (std::size_t chunks = 0;; ++chunks) {
      if (chunks > mostChunks) __builtin_trap();  // the pass does not end
      fl::LogChunk chunk = fl::ReadLogChunk(console, log, stamp, state, bufferLines);
      if (static_cast<long>(chunk.lines.size()) > bufferLines) __builtin_trap();
      fl::ChunkNames found = fl::ScanLogChunk(console, chunk, state);
      if (found.names.size() > 150) __builtin_trap();
      for (const std::string& name : found.names) {
        if (name.empty() || name.size() > 12 || !readsBackInAList(name)) __builtin_trap();
      }
      if (!found.names.empty()) stamp = found.stampToWrite;
      if (chunk.logEnd && !found.capped) break;
    }
  } catch (const fl::ScriptExhausted&) {
  }
  return 0;
}
