// The print report of a catalogue of a million names: built in memory, to see
// the cost of the layout alone, and the whole print run on disk (the list
// read, the previous report copied to its back-up, the new one written and
// put in place), as the user waits for it after the margin question.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "print/print_run.h"
#include "print/report_writer.h"
#include "store/data_file.h"

namespace {

constexpr long kNames = 1000000;

std::vector<std::string> Catalogue() {
  std::mt19937 random(20261212);
  static const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  std::uniform_int_distribution<int> length(1, 8), letter(0, int(kLetters.size()) - 1);
  std::vector<std::string> names;
  names.reserve(kNames);
  for (long i = 0; i < kNames; ++i) {
    std::string name;
    for (int n = length(random); n > 0; --n) name += kLetters[letter(random)];
    names.push_back(name + ".ZIP");
  }
  return names;
}

const fl::LastEntryStamp kStamp{991231, 235959};

void BM_BuildReportInMemory(benchmark::State& state) {
  const std::vector<std::string> names = Catalogue();
  fl::ReportContent content{
      fl::ReportList::Alphabetical, names, kStamp, 0, "12-12-2026", "10:30 a.m."};
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    fl::WriteReport(content, [&bytes](std::string_view block) { bytes += block.size(); });
  }
  state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildReportInMemory)->Unit(benchmark::kMillisecond);

// A temporary folder for one benchmark, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() : path_((std::filesystem::temp_directory_path() / "fetchledger-bench-XXXXXX")) {
    std::string pattern = path_.string();
    made_ = mkdtemp(pattern.data()) != nullptr;
    path_ = pattern;
  }
  ~ScratchFolder() {
    if (made_) std::filesystem::remove_all(path_);
  }
  bool made() const { return made_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool made_ = false;
};

// Choice 6 after its questions, on the disk of this machine: list 1, disk only,
// no margin. A report from the run before is there to be backed up.
void BM_PrintRunOnDisk(benchmark::State& state) {
  ScratchFolder folder;
  if (!folder.made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::unique_ptr<fl::HostFiles> files = fl::MakePosixFiles(folder.path());
  std::unique_ptr<fl::HostShell> shell = fl::MakeBuiltinShell(*files);
  fl::RecordList list;
  list.names = Catalogue();
  fl::WriteListFile(*files, fl::kAlphaFileName, kStamp, list);
  fl::Settings settings;
  settings.maxRecords = static_cast<float>(kNames);
  fl::FixedClock clock(fl::DateTime{2026, 12, 12, 10, 30, 0});
  for (auto _ : state) {
    fl::ScriptedTerminal terminal("120");
    fl::Console console(terminal, clock);
    fl::Services services(console, *files, *shell);
    fl::RecordList records;
    records.makeRoom(kNames);
    fl::PrintRun(services, settings, records);
  }
  state.counters["report_bytes"] =
      static_cast<double>(std::filesystem::file_size(folder.path() / "ALPHAPRN.FLG"));
}
BENCHMARK(BM_PrintRunOnDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
