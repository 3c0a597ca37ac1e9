// Sizing the lists as the menu pass always did, so that a capacity the
// machine cannot hold is reported as "Out of memory." before any work starts.
#include "menu/list_sizing.h"

#include <string>
#include <vector>

#include "base/host_error.h"

namespace fl {
namespace {

// The log line buffer is the reader's own; sizing it here only finds out, as the
// menu pass always did, whether memory suffices for the configured number of lines.
void CheckLogBufferRoom(float logBufferLines) {
  if (logBufferLines > 1e8f) throw HostError(ErrorCode::kOutOfMemory);
  std::vector<std::string> room;
  room.reserve(static_cast<std::size_t>(logBufferLines) + 2);
}

}  // namespace

void SizeLists(const Settings& settings, RecordList& records) {
  if (settings.maxRecords > 2e9f) throw HostError(ErrorCode::kOutOfMemory);
  records.makeRoom(static_cast<long>(settings.maxRecords));
  CheckLogBufferRoom(settings.logBufferLines);
}

}  // namespace fl
