// Fault injection for the file services: the failure paths of every function
// (a full disk, a refused open) are tested on a real temporary folder with this
// wrapper in front of it.
#include "support/fault_files.h"

#include <algorithm>

#include "base/host_error.h"

namespace fl::test {
namespace {

// The four-iterator std::equal checks lengths first, so "a.zip" against "A.ZIP1" is false. Only
// 'a' to 'z' are folded, by subtracting 32 ('q', 113, becomes 'Q', 81); every other byte must
// match exactly.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    return up(x) == up(y);
  });
}

}  // namespace

// Forwards each write to the target writer while charging its bytes to the owner's shared disk
// room. The full_ flag is never reset, so a writer that once overflowed fails on every later call,
// even after clearFaults.
class FaultInjectingFiles::Writer : public FileWriter {
 public:
  Writer(FaultInjectingFiles& owner, std::unique_ptr<FileWriter> target, std::string name)
      : owner_(owner), target_(std::move(target)), name_(std::move(name)) {}

  // Example: room_ is 10 and 25 bytes arrive. Then fits is 10, so the first 10 bytes reach the
  // target, bytesWritten_ grows by 10 and room_ drops to 0. Because 10 < 25, the writer is marked
  // full and raises kDiskFull. An empty write never raises unless the writer is already full.
  void write(std::string_view bytes) override {
    if (full_) throw HostError(ErrorCode::kDiskFull);
    std::uintmax_t fits = owner_.room(bytes.size());
    if (fits > 0) {
      target_->write(bytes.substr(0, static_cast<std::size_t>(fits)));
      owner_.bytesWritten_ += fits;
      if (owner_.limited_) owner_.room_ -= fits;
    }
    if (fits < bytes.size()) {
      full_ = true;
      throw HostError(ErrorCode::kDiskFull);
    }
  }

  // The commit is recorded and checked against refusals before the full check, so count(Commit)
  // also counts commits that fail. A full writer never reaches the target's commit.
  void commit() override {
    owner_.enter(FileOperation::Commit, name_);
    if (full_) throw HostError(ErrorCode::kDiskFull);
    target_->commit();
  }

 private:
  FaultInjectingFiles& owner_;
  std::unique_ptr<FileWriter> target_;
  std::string name_;
  bool full_ = false;  // this writer met the full disk
};

// A stream that counts what is read from it against the owner's limit.
class FaultInjectingFiles::Stream : public ByteSource {
 public:
  Stream(FaultInjectingFiles& owner, std::unique_ptr<ByteSource> target)
      : owner_(owner), target_(std::move(target)) {}

  // All streams share readRoom_. A call made when it is already 0 raises readFailure_. Otherwise
  // the request is clipped: with readRoom_ 100 and room 4096, the target is asked for 100. Only
  // the bytes actually returned are subtracted.
  std::size_t read(char* buffer, std::size_t room) override {
    if (owner_.readsLimited_) {
      if (owner_.readRoom_ == 0) throw HostError(owner_.readFailure_);
      room = static_cast<std::size_t>(std::min<std::uintmax_t>(room, owner_.readRoom_));
    }
    std::size_t got = target_->read(buffer, room);
    if (owner_.readsLimited_) owner_.readRoom_ -= got;
    return got;
  }
  // Seeking is neither recorded nor charged against the read limit.
  void seek(std::uint64_t offset) override { target_->seek(offset); }

 private:
  FaultInjectingFiles& owner_;
  std::unique_ptr<ByteSource> target_;
};

FaultInjectingFiles::FaultInjectingFiles(HostFiles& target) : target_(target) {}

// Replaces any earlier room rather than adding to it; bytesWritten_ keeps counting from where it
// was.
void FaultInjectingFiles::diskFullAfter(std::uintmax_t bytes) {
  limited_ = true;
  room_ = bytes;
}

void FaultInjectingFiles::refuse(FileOperation operation, const std::string& name, ErrorCode code) {
  refusals_.push_back({operation, name, code});
}

void FaultInjectingFiles::failReadsAfter(std::uintmax_t bytes, ErrorCode code) {
  readsLimited_ = true;
  readRoom_ = bytes;
  readFailure_ = code;
}

// The call record, bytesWritten_ and the leftover room values stay as they are; only the switches
// and refusals are dropped.
void FaultInjectingFiles::clearFaults() {
  refusals_.clear();
  limited_ = false;
  readsLimited_ = false;
}

int FaultInjectingFiles::count(FileOperation operation) const {
  return static_cast<int>(std::count_if(
      calls_.begin(), calls_.end(), [&](const FileCall& c) { return c.operation == operation; }));
}

int FaultInjectingFiles::count(FileOperation operation, const std::string& name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const FileCall& c) {
    return c.operation == operation && SameIgnoringCase(c.name, name);
  }));
}

// The call is pushed before any refusal is checked, so refused calls still appear in calls() and
// count(). The first matching refusal, in the order added, decides the code.
void FaultInjectingFiles::enter(FileOperation operation, const std::string& name) {
  calls_.push_back({operation, name});
  for (const Refusal& refusal : refusals_) {
    if (refusal.operation == operation &&
        (refusal.name == "*" || SameIgnoringCase(refusal.name, name))) {
      throw HostError(refusal.code);
    }
  }
}

std::uintmax_t FaultInjectingFiles::room(std::uintmax_t wanted) const {
  return limited_ ? std::min(wanted, room_) : wanted;
}

std::string FaultInjectingFiles::readAll(const std::string& name) {
  enter(FileOperation::Read, name);
  return target_.readAll(name);
}

// The Read is recorded, and may be refused, before the target opens the file.
std::unique_ptr<ByteSource> FaultInjectingFiles::openStream(const std::string& name) {
  enter(FileOperation::Read, name);
  return std::make_unique<Stream>(*this, target_.openStream(name));
}

// The name is kept so that this writer's commit is recorded under the same name.
std::unique_ptr<FileWriter> FaultInjectingFiles::openWrite(const std::string& name) {
  enter(FileOperation::Write, name);
  return std::make_unique<Writer>(*this, target_.openWrite(name), name);
}

void FaultInjectingFiles::probe(const std::string& name) {
  enter(FileOperation::Probe, name);
  target_.probe(name);
}

void FaultInjectingFiles::deleteFile(const std::string& name) {
  enter(FileOperation::Delete, name);
  target_.deleteFile(name);
}

bool FaultInjectingFiles::exists(const std::string& name) {
  enter(FileOperation::Exists, name);
  return target_.exists(name);
}

std::vector<DirectoryEntry> FaultInjectingFiles::listDirectory(const std::string& path) {
  enter(FileOperation::List, path);
  return target_.listDirectory(path);
}

std::string FaultInjectingFiles::currentDirectoryText() {
  enter(FileOperation::CurrentDirectory, "");
  return target_.currentDirectoryText();
}

std::unique_ptr<FolderHold> FaultInjectingFiles::holdFolder(HoldWait wait) {
  enter(FileOperation::Hold, "");
  return target_.holdFolder(wait);
}

// Never recorded and never refused, unlike every other forwarded call.
bool FaultInjectingFiles::sameFile(const std::string& first, const std::string& second) {
  return target_.sameFile(first, second);
}

}  // namespace fl::test
