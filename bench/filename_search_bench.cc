// The filename search over a catalogue of 1,000,000 names: loading ALPHA.FLG
// as the menu does before a search, the marking pass of each kind of search
// (counting the records found and keeping the first page of them),
// and a whole search from the typed argument to its first page of results,
// both over the list as loaded from its file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "search/filename_search.h"
#include "search/match_marks.h"
#include "settings/settings.h"
#include "store/data_file.h"

namespace {

constexpr std::uint32_t kNames = 1000000;

// A one-to-one mixing of 32-bit numbers whose every digit depends on every
// bit of the input (the finaliser of MurmurHash3).
std::uint32_t Mixed(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

// Distinct names of a seven-character stem and one of eight extensions, in
// alphabetical order. The stems spread evenly over the alphabet, so that three
// leading characters find about twenty names and "*.ZIP" an eighth of them.
const std::vector<std::string>& Catalogue() {
  static const std::vector<std::string> names = [] {
    static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const char* kExtensions[] = {"ZIP", "ARJ", "GIF", "TXT", "EXE", "LZH", "ARC", "DOC"};
    std::vector<std::string> list;
    list.reserve(kNames);
    for (std::uint32_t i = 0; i < kNames; ++i) {
      std::uint32_t scrambled = Mixed(i);
      std::string name;
      for (int n = 0; n < 7; ++n, scrambled /= 36) name += kAlphabet[scrambled % 36];
      list.push_back(name + "." + kExtensions[i % 8]);
    }
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
  }();
  return names;
}

fl::Settings SearchSettings() {
  fl::Settings settings;
  settings.usageLogName = "TELIX.USE";
  settings.maxRecords = static_cast<float>(kNames);
  settings.logBufferLines = 500;
  settings.matchLength = 8;
  return settings;
}

// A folder holding ALPHA.FLG with the catalogue, removed at the end.
class CatalogueFolder {
 public:
  CatalogueFolder() {
    path_ = (std::filesystem::temp_directory_path() / "fetchledger-bench-XXXXXX").string();
    if (mkdtemp(path_.data()) == nullptr) path_.clear();
    if (ok()) {
      files_ = fl::MakePosixFiles(path_);
      fl::RecordList records;
      records.names = Catalogue();
      fl::WriteListFile(*files_, fl::kAlphaFileName, {991231, 235959}, records);
    }
  }
  ~CatalogueFolder() {
    files_.reset();
    if (ok()) std::filesystem::remove_all(path_);
  }
  bool ok() const { return !path_.empty(); }
  fl::HostFiles& files() { return *files_; }

 private:
  std::string path_;
  std::unique_ptr<fl::HostFiles> files_;
};

// The catalogue as the menu loads it from ALPHA.FLG before a search.
class LoadedCatalogue {
 public:
  LoadedCatalogue() {
    if (!folder_.ok()) return;
    fl::ScriptedTerminal terminal("");
    fl::FixedClock clock({1993, 4, 15, 12, 0, 0});
    fl::Console console(terminal, clock);
    auto shell = fl::MakeBuiltinShell(folder_.files());
    fl::Services services(console, folder_.files(), *shell);
    records_.makeRoom(static_cast<long>(kNames));
    loaded_ = fl::LoadListFile(services, SearchSettings(), records_, fl::kAlphaFileName) ==
              fl::LoadOutcome::Loaded;
  }
  bool ok() const { return loaded_; }
  fl::HostFiles& files() { return folder_.files(); }
  fl::RecordList& records() { return records_; }

 private:
  CatalogueFolder folder_;
  fl::RecordList records_;
  bool loaded_ = false;
};

// The arguments of the benchmarks, one of each kind of search.
struct Kind {
  const char* label;
  std::string argument;
  float matchLength;
};
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> list = {
      {"whole name", Catalogue()[kNames / 2], 8},
      {"leading characters", "ABC", 3},
      {"asterisk alone", "*", 8},
      {"extension", "*.ZIP", 8},
      {"pattern", "AB*.ZIP", 8},
  };
  return list;
}

void BM_LoadAlphaList(benchmark::State& state) {
  CatalogueFolder folder;
  if (!folder.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  fl::ScriptedTerminal terminal("");
  fl::FixedClock clock({1993, 4, 15, 12, 0, 0});
  fl::Console console(terminal, clock);
  auto shell = fl::MakeBuiltinShell(folder.files());
  fl::Services services(console, folder.files(), *shell);
  const fl::Settings settings = SearchSettings();
  for (auto _ : state) {
    fl::RecordList records;
    records.makeRoom(static_cast<long>(settings.maxRecords));
    fl::LoadListFile(services, settings, records, fl::kAlphaFileName);
    benchmark::DoNotOptimize(records.names.size());
  }
  state.SetItemsProcessed(state.iterations() * Catalogue().size());
}
BENCHMARK(BM_LoadAlphaList)->Unit(benchmark::kMillisecond);

void BM_MarkMatches(benchmark::State& state) {
  const Kind& kind = Kinds()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(kind.label);
  const fl::SearchPattern pattern = *fl::ScanWildcards(kind.argument);
  std::size_t found = 0;
  LoadedCatalogue catalogue;
  if (!catalogue.ok()) {
    state.SkipWithError("the catalogue was not loaded");
    return;
  }
  const fl::NameList& names = catalogue.records().names;
  for (auto _ : state) {
    fl::MatchMarks marks(names, pattern, kind.matchLength);
    found = marks.count();
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
  state.SetItemsProcessed(state.iterations() * Catalogue().size());
}
BENCHMARK(BM_MarkMatches)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// From the argument typed on the search screen to the first page of results
// drawn and waiting for its key: title, marking, the 80 names (or the end of
// a shorter list).
void BM_SearchToFirstPage(benchmark::State& state) {
  const Kind& kind = Kinds()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(kind.label);
  LoadedCatalogue catalogue;
  if (!catalogue.ok()) {
    state.SkipWithError("the catalogue was not loaded");
    return;
  }
  fl::RecordList& records = catalogue.records();
  fl::FixedClock clock({1993, 4, 15, 12, 0, 0});
  auto shell = fl::MakeBuiltinShell(catalogue.files());
  for (auto _ : state) {
    fl::ScriptedTerminal terminal(kind.argument + "\r");
    fl::Console console(terminal, clock);
    fl::Services services(console, catalogue.files(), *shell);
    fl::Settings settings = SearchSettings();
    settings.matchLength = kind.matchLength;
    try {
      fl::FilenameSearch(services, settings, records);
    } catch (const fl::ScriptExhausted&) {
      // The first page waits for its key: the search was shown.
    }
    benchmark::DoNotOptimize(console.screen());
  }
}
BENCHMARK(BM_SearchToFirstPage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
