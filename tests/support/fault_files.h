// A HostFiles that forwards to another one and can fail the way a real disk
// does: full after a number of bytes, refusing to open certain names, or
// failing a read part-way. It records every call, so that tests can also check
// what was read and written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "host/host_files.h"

namespace fl::test {

enum class FileOperation {
  Read,              // readAll, and openStream: every open for reading
  Write,             // openWrite
  Commit,            // FileWriter::commit (recorded under the name given to openWrite)
  Probe,             // probe
  Delete,            // deleteFile
  Exists,            // exists
  List,              // listDirectory
  CurrentDirectory,  // currentDirectoryText (recorded with an empty name)
  Hold,              // holdFolder (recorded with an empty name)
};

struct FileCall {
  FileOperation operation;
  std::string name;  // as the caller passed it
};

class FaultInjectingFiles : public HostFiles {
 public:
  // REQUIRES: target outlives this object and every writer it hands out.
  explicit FaultInjectingFiles(HostFiles& target);

  // From now on the disk takes only this many more bytes, counted over all
  // writers: the write that goes beyond writes what fits, then raises 61; the
  // commit of every writer that met the limit raises 61 and leaves the old
  // file as it was.
  void diskFullAfter(std::uintmax_t bytes);
  // Every later call of the operation on a name equal to `name` without regard
  // to case ("*": on any name) raises `code` without reaching the target.
  void refuse(FileOperation operation, const std::string& name, ErrorCode code);
  // From now on the streams handed out fail with `code` once this many bytes
  // have been read from them, counted over all of them.
  void failReadsAfter(std::uintmax_t bytes, ErrorCode code);
  // Takes back every fault set so far (the disk is no longer full).
  void clearFaults();

  // Every call so far, in order.
  const std::vector<FileCall>& calls() const { return calls_; }
  int count(FileOperation operation) const;
  // Calls of the operation on the name, compared without regard to case.
  int count(FileOperation operation, const std::string& name) const;
  // Bytes that reached the target's writers.
  std::uintmax_t bytesWritten() const { return bytesWritten_; }

  std::string readAll(const std::string& name) override;
  std::unique_ptr<ByteSource> openStream(const std::string& name) override;
  std::unique_ptr<FileWriter> openWrite(const std::string& name) override;
  void probe(const std::string& name) override;
  void deleteFile(const std::string& name) override;
  bool exists(const std::string& name) override;
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override;
  std::string currentDirectoryText() override;
  std::unique_ptr<FolderHold> holdFolder(HoldWait wait) override;
  bool sameFile(const std::string& first, const std::string& second) override;

 private:
  class Writer;
  class Stream;
  struct Refusal {
    FileOperation operation;
    std::string name;
    ErrorCode code;
  };

  // Records the call and raises the refusal that applies to it, if any.
  void enter(FileOperation operation, const std::string& name);
  // How many of `wanted` bytes still fit on the disk.
  std::uintmax_t room(std::uintmax_t wanted) const;

  HostFiles& target_;
  std::vector<FileCall> calls_;
  std::vector<Refusal> refusals_;
  bool limited_ = false;
  std::uintmax_t room_ = 0;  // bytes the disk still takes, when limited_
  std::uintmax_t bytesWritten_ = 0;
  bool readsLimited_ = false;
  std::uintmax_t readRoom_ = 0;  // bytes the streams still give, when readsLimited_
  ErrorCode readFailure_ = ErrorCode::kDeviceIo;
};

}  // namespace fl::test
