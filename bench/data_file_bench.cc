// Writing and reading a data file of 100,000 names: in memory, to see the cost
// of the format alone, and on disk, where every write ends in an fsync and a
// rename as it does for each chunk of an update run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "host/host_files.h"
#include "store/data_file.h"

namespace {

constexpr std::size_t kNames = 100000;

// Files held in memory: a write replaces the contents on commit.
class MemoryFiles : public fl::HostFiles {
 public:
  std::string readAll(const std::string& name) override {
    auto found = files_.find(name);
    if (found == files_.end()) throw fl::HostError(fl::ErrorCode::kFileNotFound);
    return found->second;
  }
  std::unique_ptr<fl::FileWriter> openWrite(const std::string& name) override {
    return std::make_unique<Writer>(files_[name]);
  }
  void probe(const std::string&) override {}
  void deleteFile(const std::string& name) override { files_.erase(name); }
  bool exists(const std::string& name) override { return files_.count(name) > 0; }
  std::vector<fl::DirectoryEntry> listDirectory(const std::string&) override { return {}; }
  std::string currentDirectoryText() override { return "C:\\TELIX"; }
  // No other copy of the program sees these files: the folder is always free.
  std::unique_ptr<fl::FolderHold> holdFolder(fl::HoldWait) override {
    return std::make_unique<fl::FolderHold>();
  }

 private:
  class Writer : public fl::FileWriter {
   public:
    explicit Writer(std::string& target) : target_(target) {}
    void write(std::string_view bytes) override { contents_.append(bytes); }
    void commit() override { target_.swap(contents_); }

   private:
    std::string& target_;
    std::string contents_;
  };
  std::map<std::string, std::string> files_;
};

fl::RecordList RecordList() {
  std::mt19937 random(20261212);
  static const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  std::uniform_int_distribution<int> length(3, 8), letter(0, int(kLetters.size()) - 1);
  fl::RecordList records;
  records.room = static_cast<long>(kNames);
  for (std::size_t i = 0; i < kNames; ++i) {
    std::string name;
    for (int n = length(random); n > 0; --n) name += kLetters[letter(random)];
    records.names.pushBack(name + ".ZIP");
  }
  return records;
}

const fl::LastEntryStamp kStamp{991231, 235959};

void BM_WriteListFileInMemory(benchmark::State& state) {
  MemoryFiles files;
  const fl::RecordList records = RecordList();
  for (auto _ : state) fl::WriteListFile(files, "ALPHA.FLG", kStamp, records);
}
BENCHMARK(BM_WriteListFileInMemory)->Unit(benchmark::kMicrosecond);

void BM_RereadListFileInMemory(benchmark::State& state) {
  MemoryFiles files;
  fl::WriteListFile(files, "ALPHA.FLG", kStamp, RecordList());
  fl::RecordList records;
  records.room = static_cast<long>(kNames);
  for (auto _ : state) {
    fl::RereadListFile(files, "ALPHA.FLG", records);
    benchmark::DoNotOptimize(records.names.size());
  }
}
BENCHMARK(BM_RereadListFileInMemory)->Unit(benchmark::kMicrosecond);

// On the disk of this machine, in a temporary folder: what one chunk's write
// costs an update run, fsync and rename included.
void BM_WriteListFileOnDisk(benchmark::State& state) {
  std::string folder =
      (std::filesystem::temp_directory_path() / "fetchledger-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    std::unique_ptr<fl::HostFiles> files = fl::MakePosixFiles(folder);
    const fl::RecordList records = RecordList();
    for (auto _ : state) fl::WriteListFile(*files, "ALPHA.FLG", kStamp, records);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteListFileOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
