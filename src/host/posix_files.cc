// The program's files on a Unix host: DOS names (backslashes, drive letters,
// any letter case) are translated into paths below the program's folder, only
// ordinary files are read or written, and a rewritten file is put in place by
// renaming a finished temporary file over it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/host_error.h"
#include "host/atomic_writer.h"
#include "host/dos_name_lookup.h"
#include "host/errno_code.h"
#include "host/folder_lock.h"
#include "host/host_files.h"
#include "host/ordinary_file.h"
#include "host/posix_paths.h"

namespace fl {
namespace {

mode_t ModeForNewFiles() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

class PosixFiles : public HostFiles {
 public:
  explicit PosixFiles(const std::string& rootFolder)
      : names_(rootFolder), lock_(names_.root()), newFileMode_(ModeForNewFiles()) {}

  std::string readAll(const std::string& name) override {
    return ReadWholeFile(openForReading(name));
  }

  std::unique_ptr<ByteSource> openStream(const std::string& name) override {
    return MakeFileSource(openForReading(name));
  }

  std::unique_ptr<FileWriter> openWrite(const std::string& name) override {
    Location at = names_.locateFile(name);
    if (at.isDirectory) throw HostError(ErrorCode::kPathFileAccess);
    // The new contents go where the entry's links lead, only over an ordinary
    // file, and only into one the user may write: a read-only list stays as it
    // is.
    std::string target = FollowLinks(at.path());
    mode_t mode = newFileMode_;
    if (auto st = StatOf(target)) {
      if (!S_ISREG(st->st_mode)) throw HostError(ErrorCode::kPathFileAccess);
      if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) RaiseErrno(errno);
      mode = st->st_mode & 07777;
    }
    return StartReplacing(target, mode);
  }

  void probe(const std::string& name) override {
    Location at = names_.locateFile(name);
    try {
      OpenOrdinaryFile(at.path(), O_RDWR | O_CREAT, ErrorCode::kPathFileAccess);
    } catch (const HostError& error) {
      // A name that cannot be made (a link into a folder that is not there)
      // is refused like any other that cannot be written.
      if (error.code() == ErrorCode::kFileNotFound) throw HostError(ErrorCode::kPathFileAccess);
      throw;
    }
  }

  void deleteFile(const std::string& name) override {
    Location at = names_.locateFile(name);
    if (!at.found) throw HostError(ErrorCode::kFileNotFound);
    if (at.isDirectory) throw HostError(ErrorCode::kPathFileAccess);
    if (::unlink(at.path().c_str()) != 0) RaiseErrno(errno);
  }

  bool exists(const std::string& name) override {
    try {
      Location at = names_.locateFile(name);
      return at.found && !at.isDirectory;
    } catch (const HostError&) {
      return false;
    }
  }

  std::vector<DirectoryEntry> listDirectory(const std::string& path) override {
    std::string folder = names_.locateDirectory(path);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
      int error = errno;
      throw HostError(error == ENOENT ? ErrorCode::kPathNotFound : CodeForErrno(error));
    }
    std::vector<DirectoryEntry> entries;
    while (struct dirent* item = ::readdir(dir)) {
      std::string name = item->d_name;
      if (name == "." || name == "..") continue;
      DirectoryEntry entry;
      entry.name = name;
      struct stat st;
      if (::fstatat(::dirfd(dir), item->d_name, &st, 0) == 0 ||
          ::fstatat(::dirfd(dir), item->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        entry.isDirectory = S_ISDIR(st.st_mode);
        entry.size = entry.isDirectory ? 0 : static_cast<std::uintmax_t>(st.st_size);
        entry.modified = static_cast<long long>(st.st_mtime);
      }
      entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return entries;
  }

  std::string currentDirectoryText() override { return names_.currentDirectoryText(); }

  std::unique_ptr<FolderHold> holdFolder(HoldWait wait) override { return lock_.hold(wait); }

  bool sameFile(const std::string& first, const std::string& second) override {
    try {
      Location a = names_.locateFile(first);
      Location b = names_.locateFile(second);
      if (!a.found || !b.found) return false;
      auto sa = StatOf(a.path());
      auto sb = StatOf(b.path());
      return sa && sb && sa->st_dev == sb->st_dev && sa->st_ino == sb->st_ino;
    } catch (const HostError&) {
      return false;
    }
  }

 private:
  // An existing ordinary file opened for reading; anything else the name may
  // lead to counts as missing.
  OrdinaryFile openForReading(const std::string& name) {
    Location at = names_.locateFile(name);
    if (!at.found) throw HostError(ErrorCode::kFileNotFound);
    return OpenOrdinaryFile(at.path(), O_RDONLY, ErrorCode::kFileNotFound);
  }

  DosNames names_;
  FolderLock lock_;
  mode_t newFileMode_;
};

}  // namespace

std::unique_ptr<HostFiles> MakePosixFiles(const std::string& rootFolder) {
  return std::make_unique<PosixFiles>(rootFolder);
}

}  // namespace fl
