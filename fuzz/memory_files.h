// Files held in memory for the fuzz targets: what a target puts in is what the
// program reads, and what the program writes replaces it on commit, without a
// disk to slow every input down. Names match without regard to case.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ascii_text.h"
#include "base/host_error.h"
#include "host/host_files.h"

namespace fl::fuzz {

class MemoryFiles : public HostFiles {
 public:
  void put(const std::string& name, std::string contents) { files_[UpperCase(name)] = contents; }

  std::string readAll(const std::string& name) override {
    auto found = files_.find(UpperCase(name));
    if (found == files_.end()) throw HostError(ErrorCode::kFileNotFound);
    return found->second;
  }
  std::unique_ptr<FileWriter> openWrite(const std::string& name) override {
    return std::make_unique<Writer>(files_[UpperCase(name)]);
  }
  void probe(const std::string& name) override { files_.try_emplace(UpperCase(name)); }
  void deleteFile(const std::string& name) override {
    if (files_.erase(UpperCase(name)) == 0) throw HostError(ErrorCode::kFileNotFound);
  }
  bool exists(const std::string& name) override { return files_.count(UpperCase(name)) > 0; }
  std::vector<DirectoryEntry> listDirectory(const std::string&) override {
    std::vector<DirectoryEntry> entries;
    for (const auto& [name, contents] : files_)
      entries.push_back({name, false, contents.size(), 0});
    return entries;
  }
  std::string currentDirectoryText() override { return "C:\\FUZZ"; }
  // No other copy of the program sees these files: the folder is always free.
  std::unique_ptr<FolderHold> holdFolder(HoldWait) override {
    return std::make_unique<FolderHold>();
  }

 private:
  class Writer : public FileWriter {
   public:
    explicit Writer(std::string& target) : target_(target) {}
    void write(std::string_view bytes) override { written_.append(bytes); }
    void commit() override { target_ = written_; }

   private:
    std::string& target_;
    std::string written_;
  };

  std::map<std::string, std::string> files_;
};

}  // namespace fl::fuzz
