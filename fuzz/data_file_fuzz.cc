// Any bytes as ALPHA.FLG: the load, the display's re-read and the extension
// stamp read either refuse, raise a HostError, or give a list that writes and
// loads back as itself whenever its names read back as written; a load for a
// merge notes the order every name compared with the one before would give.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "fuzz/memory_files.h"
#include "host/host_shell.h"
#include "settings/settings.h"
#include "store/data_file.h"
#include "store/neighbour_sort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fl::fuzz::MemoryFiles files;
  files.put("ALPHA.FLG", text);
  files.put("EXTEN.FLG", text);
  fl::ScriptedTerminal terminal("\r\r\r");
  fl::FixedClock clock(fl::DateTime{});
  fl::Console console(terminal, clock);
  auto shell = fl::MakeBuiltinShell(files);
  fl::Services services(console, files, *shell);
  fl::Settings settings;
  settings.maxRecords = 5000;

  fl::RecordList records;
  records.makeRoom(5000);
  try {
    if (fl::LoadListFile(services, settings, records, fl::kAlphaFileName) ==
        fl::LoadOutcome::Loaded) {
      if (records.count() > 5000) __builtin_trap();
      if (fl::NamesReadBackFromListFile(records.names)) {
        fl::RecordList written = records;
        fl::WriteListFile(files, "ALPHA.FLG", records.stamp, records);
        fl::LoadListFile(services, settings, records, fl::kAlphaFileName);
        if (records.names != written.names) __builtin_trap();
      }
    }
  } catch (const fl::HostError&) {
  } catch (const fl::ScriptExhausted&) {
  }
  try {
    if (fl::LoadListFileToMerge(services, settings, records, fl::kExtenFileName) ==
            fl::LoadOutcome::Loaded &&
        records.names.knownOrder()) {
      // It is what comparing the names it covers one by one gives.
      const fl::RecordedOrder known = records.names.knownOrder()->found;
      auto first = records.names.begin();
      std::vector<std::string> covered;
      for (std::size_t i = 0; i < records.names.knownOrder()->count; ++i)
        covered.emplace_back(*first++);
      const fl::NameList copy(covered);
      const fl::RecordedOrder examined = fl::ExamineRecorded(copy, fl::SortOrder::ByExtension);
      if (known.inOrder != examined.inOrder) __builtin_trap();
      if (known.inOrder && known.withoutRepeats != examined.withoutRepeats) __builtin_trap();
    }
  } catch (const fl::HostError&) {
  } catch (const fl::ScriptExhausted&) {
  }
  try {
    fl::RecordList again;
    again.makeRoom(5000);
    fl::RereadListFile(files, "EXTEN.FLG", again);
  } catch (const fl::HostError&) {
  }
  try {
    fl::ReadExtensionStamp(files);
  } catch (const fl::HostError&) {
  }
  return 0;
}
