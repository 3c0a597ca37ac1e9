// The conversion of an old data file of 100,000 names on the disk of this
// machine: reading the old file, writing ALPHA.FLG (fsync and rename) and the
// copy to EXTEN.FLG, with back-ups of both lists on and off. It grows with the
// number of names and nothing else.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "config/old_file_conversion.h"
#include "console/clock.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "settings/settings.h"
#include "store/services.h"

namespace {

// An old data file: a first line, the count, and names NAME000001.ZIP ...
std::string OldDataFile(long count) {
  std::string text = "FTLG data file\r\n " + std::to_string(count) + " \r\n";
  char name[32];
  for (long i = 1; i <= count; ++i) {
    std::snprintf(name, sizeof name, "N%07ld.ZIP\r\n", i);
    text += name;
  }
  return text;
}

void BM_ConvertOldDataFile(benchmark::State& state) {
  const long count = state.range(0);
  const bool backups = state.range(1) != 0;
  std::string folder =
      (std::filesystem::temp_directory_path() / "fetchledger-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::ofstream(folder + "/FTLG.FLG", std::ios::binary) << OldDataFile(count);
  std::ofstream(folder + "/ALPHA.FLG", std::ios::binary)
      << "Fetchledger v2.4\r\n 0 \r\n 0 \r\n 0 \r\n";
  std::ofstream(folder + "/EXTEN.FLG", std::ios::binary)
      << "Fetchledger v2.4\r\n 0 \r\n 0 \r\n 0 \r\n";
  {
    fl::Settings settings;
    settings.maxRecords = static_cast<float>(count);
    settings.backupBeforeUpdate = backups;
    settings.askBackupName = false;
    std::unique_ptr<fl::HostFiles> files = fl::MakePosixFiles(folder);
    std::unique_ptr<fl::HostShell> shell = fl::MakeBuiltinShell(*files);
    fl::FixedClock clock(fl::DateTime{1993, 4, 15, 12, 0, 0});
    for (auto _ : state) {
      fl::ScriptedTerminal terminal("\r");  // Enter: the default old file
      fl::Console console(terminal, clock);
      fl::Services services(console, *files, *shell);
      fl::ConvertOldDataFile(services, settings);
    }
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ConvertOldDataFile)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
