// The program's files on a Unix host: DOS names (backslashes, drive letters,
// any letter case) are translated into paths below the program's folder, and a
// rewritten file is put in place by renaming a finished temporary file over it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "base/ascii_text.h"
#include "base/host_error.h"
#include "host/dos_path.h"
#include "host/host_files.h"

namespace fl {
namespace {

ErrorCode CodeForErrno(int error) {
  switch (error) {
    case ENOENT:
      return ErrorCode::kFileNotFound;
    case ENOTDIR:
      return ErrorCode::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return ErrorCode::kPathFileAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorCode::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return ErrorCode::kBadFileName;
    case ENOMEM:
      return ErrorCode::kOutOfMemory;
    case EIO:
      return ErrorCode::kDeviceIo;  // as the original run-time numbered a device I/O error
    default:
      return ErrorCode::kPathFileAccess;
  }
}

[[noreturn]] void RaiseErrno(int error) { throw HostError(CodeForErrno(error)); }

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::optional<struct stat> StatOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st;
}

// The path a chain of symbolic links starting at `path` leads to (the path
// itself when it is no link); the last one may name a file not there yet.
// Raises 75 for a chain that goes round.
std::string FollowLinks(std::string path) {
  constexpr int kMostLinks = 40;
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
    ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) RaiseErrno(errno);
    link.resize(static_cast<std::size_t>(length));
    if (link.empty() || link.front() != '/') {
      std::size_t slash = path.find_last_of('/');
      link = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
    }
    path = link;
  }
  throw HostError(ErrorCode::kPathFileAccess);
}

std::string CanonicalFolder(const std::string& folder) {
  char* resolved = ::realpath(folder.c_str(), nullptr);
  if (resolved == nullptr) return folder;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

mode_t ModeForNewFiles() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Where a name leads: the folder that holds the entry, and the entry's name on
// disk (or the name as given when there is no such entry yet).
struct Location {
  std::string folder;
  std::string leaf;
  bool found = false;
  bool isDirectory = false;
  std::string path() const { return Join(folder, leaf); }
};

// The temporary files of the writes in progress, where a signal handler can
// reach them: a fixed table of plain character arrays, each slot marked in use
// only once its path is complete.
struct WriteInProgress {
  volatile std::sig_atomic_t inUse = 0;
  char path[PATH_MAX] = {};
};
WriteInProgress writesInProgress[16];

int RememberWriteInProgress(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < 16; ++slot) {
    if (writesInProgress[slot].inUse) continue;
    std::memcpy(writesInProgress[slot].path, path.c_str(), path.size() + 1);
    writesInProgress[slot].inUse = 1;
    return slot;
  }
  return -1;  // more writes at once than the table holds: that one is not cleaned up
}

void ForgetWriteInProgress(int slot) {
  if (slot >= 0) writesInProgress[slot].inUse = 0;
}

// A file being written under a temporary name beside the one it replaces.
class PosixFileWriter : public FileWriter {
 public:
  PosixFileWriter(int fd, std::string temporaryPath, std::string finalPath)
      : fd_(fd),
        temporaryPath_(std::move(temporaryPath)),
        finalPath_(std::move(finalPath)),
        slot_(RememberWriteInProgress(temporaryPath_)) {}

  ~PosixFileWriter() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temporaryPath_.c_str());
    ForgetWriteInProgress(slot_);
  }

  void write(std::string_view bytes) override {
    checkUsable();
    if (buffer_.size() + bytes.size() > kBufferSize) {
      flushBuffer();
      if (bytes.size() >= kBufferSize) {
        writeOut(bytes);
        return;
      }
    }
    buffer_.append(bytes);
  }

  void commit() override {
    if (committed_) return;
    checkUsable();
    flushBuffer();
    // The data must be on the disk before the new name points at it; a full
    // disk that the file system only notices now is reported here too.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) fail(errno);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fail(errno);
    if (::rename(temporaryPath_.c_str(), finalPath_.c_str()) != 0) fail(errno);
    committed_ = true;
  }

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;

  void checkUsable() {
    if (failed_) throw HostError(failure_);
    if (fd_ < 0) throw HostError(ErrorCode::kBadFileNameOrNumber);
  }

  [[noreturn]] void fail(int error) {
    failure_ = CodeForErrno(error);
    failed_ = true;
    throw HostError(failure_);
  }

  void flushBuffer() {
    if (buffer_.empty()) return;
    writeOut(buffer_);
    buffer_.clear();
  }

  void writeOut(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        fail(errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  int fd_;
  std::string temporaryPath_;
  std::string finalPath_;
  std::string buffer_;
  bool committed_ = false;
  bool failed_ = false;
  ErrorCode failure_ =
      ErrorCode::kDeviceIo;  // the code of the first failure; the writer is dead after it
  int slot_;                 // in the table of writes in progress, or -1
};

class PosixFiles : public HostFiles {
 public:
  explicit PosixFiles(const std::string& rootFolder)
      : root_(CanonicalFolder(rootFolder)), newFileMode_(ModeForNewFiles()) {}

  std::string readAll(const std::string& name) override {
    return readStart(name, std::numeric_limits<std::size_t>::max());
  }

  std::string readStart(const std::string& name, std::size_t bytes) override {
    Location at = locateFile(name);
    if (!at.found) throw HostError(ErrorCode::kFileNotFound);
    int fd = ::open(at.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) RaiseErrno(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      ::close(fd);
      throw HostError(ErrorCode::kPathFileAccess);
    }
    std::string contents;
    try {
      // Read in place up to the size the file had when opened, then go on in
      // chunks only if it has grown since.
      contents.resize(std::min(static_cast<std::size_t>(st.st_size), bytes));
      std::size_t filled = 0;
      char more[1 << 16];
      while (filled < bytes) {
        bool inPlace = filled < contents.size();
        ssize_t got = inPlace ? ::read(fd, contents.data() + filled, contents.size() - filled)
                              : ::read(fd, more, std::min(sizeof more, bytes - filled));
        if (got < 0) {
          if (errno == EINTR) continue;
          int error = errno;
          ::close(fd);
          RaiseErrno(error);
        }
        if (got == 0) break;
        if (!inPlace) contents.append(more, static_cast<std::size_t>(got));
        filled += static_cast<std::size_t>(got);
      }
      contents.resize(filled);
    } catch (const std::bad_alloc&) {
      ::close(fd);
      throw HostError(ErrorCode::kOutOfMemory);
    }
    ::close(fd);
    return contents;
  }

  std::unique_ptr<FileWriter> openWrite(const std::string& name) override {
    Location at = locateFile(name);
    if (at.isDirectory) throw HostError(ErrorCode::kPathFileAccess);
    // The new contents go where the entry's links lead, and only into a file
    // the user may write: a read-only list stays as it is.
    std::string target = FollowLinks(at.path());
    mode_t mode = newFileMode_;
    if (auto st = StatOf(target)) {
      if (S_ISDIR(st->st_mode)) throw HostError(ErrorCode::kPathFileAccess);
      if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) RaiseErrno(errno);
      mode = st->st_mode & 07777;
    }
    std::size_t slash = target.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    std::string leaf = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = Join(folder, "." + leaf + ".tmpXXXXXX");
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) RaiseErrno(errno);
    ::fchmod(fd, mode);
    return std::make_unique<PosixFileWriter>(fd, pattern, target);
  }

  void probe(const std::string& name) override {
    Location at = locateFile(name);
    int fd = ::open(at.path().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) RaiseErrno(errno);
    ::close(fd);
  }

  void deleteFile(const std::string& name) override {
    Location at = locateFile(name);
    if (!at.found) throw HostError(ErrorCode::kFileNotFound);
    if (at.isDirectory) throw HostError(ErrorCode::kPathFileAccess);
    if (::unlink(at.path().c_str()) != 0) RaiseErrno(errno);
  }

  bool exists(const std::string& name) override {
    try {
      Location at = locateFile(name);
      return at.found && !at.isDirectory;
    } catch (const HostError&) {
      return false;
    }
  }

  std::vector<DirectoryEntry> listDirectory(const std::string& path) override {
    std::string folder = locateDirectory(path);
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

  std::string currentDirectoryText() override {
    auto drive = driveHoldingRoot();
    if (!drive) return root_;
    std::string rest = root_.substr(drive->folder.size());
    if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    std::replace(rest.begin(), rest.end(), '/', '\\');
    return std::string(1, drive->letter) + ":\\" + rest;
  }

  bool sameFile(const std::string& first, const std::string& second) override {
    try {
      Location a = locateFile(first);
      Location b = locateFile(second);
      if (!a.found || !b.found) return false;
      auto sa = StatOf(a.path());
      auto sb = StatOf(b.path());
      return sa && sb && sa->st_dev == sb->st_dev && sa->st_ino == sb->st_ino;
    } catch (const HostError&) {
      return false;
    }
  }

 private:
  struct Drive {
    char letter;
    std::string folder;  // canonical
  };

  // The mapped drive whose folder holds the program's folder (the most
  // specific one when several do).
  std::optional<Drive> driveHoldingRoot() const {
    std::optional<Drive> best;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      auto folder = DriveFolder(letter);
      if (!folder) continue;
      std::string mapped = CanonicalFolder(*folder);
      while (mapped.size() > 1 && mapped.back() == '/') mapped.pop_back();
      bool inside = root_ == mapped ||
                    (root_.size() > mapped.size() && root_.compare(0, mapped.size(), mapped) == 0 &&
                     (mapped == "/" || root_[mapped.size()] == '/'));
      if (inside && (!best || mapped.size() > best->folder.size())) best = Drive{letter, mapped};
    }
    return best;
  }

  struct SplitName {
    std::string start;                    // host folder the name starts from
    std::vector<std::string> components;  // what follows, separators dropped
  };

  // Checks the characters and splits a DOS name into where it starts and its
  // components. Raises 64 for a character DOS refuses, 76 for a drive that is
  // not set up.
  SplitName split(const std::string& name) const {
    for (unsigned char c : name) {
      if (IsBadNameCharacter(c)) throw HostError(ErrorCode::kBadFileName);
    }
    SplitName result;
    std::string_view rest = name;
    if (HasDriveLetter(rest)) {
      auto folder = DriveFolder(rest[0]);
      if (!folder) throw HostError(ErrorCode::kPathNotFound);
      result.start = *folder;
      rest.remove_prefix(2);
    } else if (!rest.empty() && rest.front() == '/') {
      result.start = "/";  // a host path
    } else if (!rest.empty() && rest.front() == '\\') {
      // The root of the current drive: the mapped drive the program's folder
      // lies in, else the host's root.
      auto drive = driveHoldingRoot();
      result.start = drive ? drive->folder : "/";
    } else {
      result.start = root_;
    }
    for (std::string_view part : PathParts(rest)) result.components.emplace_back(part);
    return result;
  }

  // Finds the entry of a folder that a component names: the exact spelling
  // first, else the first entry that differs from it only in letter case.
  // wantDirectory: only directories count.
  static std::optional<std::string> findEntry(const std::string& folder,
                                              const std::string& component, bool wantDirectory) {
    if (component == "." || component == "..") {
      auto st = StatOf(Join(folder, component));
      if (st && (!wantDirectory || S_ISDIR(st->st_mode))) return component;
      return std::nullopt;
    }
    if (auto st = StatOf(Join(folder, component))) {
      if (!wantDirectory || S_ISDIR(st->st_mode)) return component;
    } else if (errno == ENAMETOOLONG) {
      throw HostError(ErrorCode::kBadFileName);
    }
    std::optional<std::string> best;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return std::nullopt;
    while (struct dirent* item = ::readdir(dir)) {
      std::string_view candidate = item->d_name;
      if (candidate == component || !SameIgnoringCase(candidate, component)) continue;
      if (best && candidate >= *best) continue;
      if (wantDirectory) {
        struct stat st;
        if (::fstatat(::dirfd(dir), item->d_name, &st, 0) != 0 || !S_ISDIR(st.st_mode)) continue;
      }
      best = std::string(candidate);
    }
    ::closedir(dir);
    return best;
  }

  std::string enterFolders(const SplitName& split, std::size_t count) const {
    std::string folder = split.start;
    for (std::size_t i = 0; i < count; ++i) {
      auto entry = findEntry(folder, split.components[i], true);
      if (!entry) throw HostError(ErrorCode::kPathNotFound);
      folder = Join(folder, *entry);
    }
    return folder;
  }

  // Resolves a file name. Raises 64 (bad name, or no file name at all) and 76
  // (a folder on the way is missing).
  Location locateFile(const std::string& name) const {
    SplitName parts = split(name);
    bool endsInSeparator = !name.empty() && (IsPathSeparator(name.back()) || name.back() == ':');
    if (parts.components.empty() || endsInSeparator) throw HostError(ErrorCode::kBadFileName);
    const std::string& last = parts.components.back();
    if (last.find_first_not_of(' ') == std::string::npos) throw HostError(ErrorCode::kBadFileName);
    Location at;
    at.folder = enterFolders(parts, parts.components.size() - 1);
    auto entry = findEntry(at.folder, last, false);
    at.leaf = entry ? *entry : last;
    at.found = entry.has_value();
    if (at.found) {
      auto st = StatOf(at.path());
      at.isDirectory = st && S_ISDIR(st->st_mode);
    }
    return at;
  }

  // Resolves a folder name; empty is the program's folder. Raises 64, 76.
  std::string locateDirectory(const std::string& path) const {
    if (path.empty()) return root_;
    SplitName parts = split(path);
    return enterFolders(parts, parts.components.size());
  }

  std::string root_;
  mode_t newFileMode_;
};

}  // namespace

void DiscardWritesInProgress() noexcept {
  for (WriteInProgress& write : writesInProgress) {
    if (write.inUse) ::unlink(write.path);
  }
}

std::unique_ptr<HostFiles> MakePosixFiles(const std::string& rootFolder) {
  return std::make_unique<PosixFiles>(rootFolder);
}

}  // namespace fl
