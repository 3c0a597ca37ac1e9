// Every operation notes its file first and then hands the call on unchanged,
// so the folder behaves exactly as it does for the menu.
#include "app/naming_files.h"

namespace fl {

namespace {

// Records its file's name in the shared string before each write and commit. If the wrapped writer
// raises, the string names this file, even when other files were touched after it was opened.
class NamingWriter : public FileWriter {
 public:
  NamingWriter(std::unique_ptr<FileWriter> writer, std::string name,
               std::shared_ptr<std::string> concerned)
      : writer_(std::move(writer)), name_(std::move(name)), concerned_(std::move(concerned)) {}
  void write(std::string_view bytes) override {
    *concerned_ = name_;
    writer_->write(bytes);
  }
  void commit() override {
    *concerned_ = name_;
    writer_->commit();
  }

 private:
  std::unique_ptr<FileWriter> writer_;
  std::string name_;
  // Shared with NamingFiles and with each wrapper it hands out. The shared pointer keeps the
  // string alive as long as any of them holds it.
  std::shared_ptr<std::string> concerned_;
};

// Does for reads and seeks what NamingWriter does for writes.
class NamingSource : public ByteSource {
 public:
  NamingSource(std::unique_ptr<ByteSource> source, std::string name,
               std::shared_ptr<std::string> concerned)
      : source_(std::move(source)), name_(std::move(name)), concerned_(std::move(concerned)) {}
  std::size_t read(char* buffer, std::size_t room) override {
    *concerned_ = name_;
    return source_->read(buffer, room);
  }
  void seek(std::uint64_t offset) override {
    *concerned_ = name_;
    source_->seek(offset);
  }

 private:
  std::unique_ptr<ByteSource> source_;
  std::string name_;
  std::shared_ptr<std::string> concerned_;
};

}  // namespace

// The name is set before the call, so it is still recorded when the call raises.
std::string NamingFiles::readAll(const std::string& name) {
  *concerned_ = name;
  return files_.readAll(name);
}

std::unique_ptr<ByteSource> NamingFiles::openStream(const std::string& name) {
  *concerned_ = name;
  // Setting the name before opening covers a failed open. The wrapper sets it again on each read.
  return std::make_unique<NamingSource>(files_.openStream(name), name, concerned_);
}

std::unique_ptr<FileWriter> NamingFiles::openWrite(const std::string& name) {
  *concerned_ = name;
  return std::make_unique<NamingWriter>(files_.openWrite(name), name, concerned_);
}

void NamingFiles::probe(const std::string& name) {
  *concerned_ = name;
  files_.probe(name);
}

void NamingFiles::deleteFile(const std::string& name) {
  *concerned_ = name;
  files_.deleteFile(name);
}

// Records the directory path where the other calls record a file name.
std::vector<DirectoryEntry> NamingFiles::listDirectory(const std::string& path) {
  *concerned_ = path;
  return files_.listDirectory(path);
}

}  // namespace fl
