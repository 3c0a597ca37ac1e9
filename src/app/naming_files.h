// The folder's files for a run without a screen, which must say on standard
// error which file a failure concerned: the failures are the host's codes,
// which carry no name, so every file operation is noted as it begins.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host_files.h"

namespace fl {

class NamingFiles : public HostFiles {
 public:
  // REQUIRES: files outlives this object.
  explicit NamingFiles(HostFiles& files) : files_(files) {}

  // The file of the last operation begun (a read, a block of a stream, a
  // write, a probe, a delete): the one a failure raised now concerns. A file
  // read whole and then found to end early is still the last one begun.
  const std::string& concerned() const { return *concerned_; }

  std::string readAll(const std::string& name) override;
  std::unique_ptr<ByteSource> openStream(const std::string& name) override;
  std::unique_ptr<FileWriter> openWrite(const std::string& name) override;
  void probe(const std::string& name) override;
  void deleteFile(const std::string& name) override;
  bool exists(const std::string& name) override { return files_.exists(name); }
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override;
  std::string currentDirectoryText() override { return files_.currentDirectoryText(); }
  std::unique_ptr<FolderHold> holdFolder(HoldWait wait) override { return files_.holdFolder(wait); }
  bool sameFile(const std::string& first, const std::string& second) override {
    return files_.sameFile(first, second);
  }

 private:
  HostFiles& files_;
  // Shared with the writers and streams handed out, which note their own file
  // again at each write or read.
  std::shared_ptr<std::string> concerned_ = std::make_shared<std::string>();
};

}  // namespace fl
