// Translating DOS names into host paths. A name is checked for the characters
// DOS refused, split at its separators, and walked part by part through the
// folders, each part found in any letter case.
#include "host/dos_name_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "base/ascii_text.h"
#include "base/host_error.h"
#include "host/dos_path.h"
#include "host/posix_paths.h"

namespace fl {
namespace {

// Finds the entry of a folder that a component names: the exact spelling
// first, else the first entry that differs from it only in letter case.
// wantDirectory: only directories count.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& component,
                                     bool wantDirectory) {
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

}  // namespace

std::string Location::path() const { return Join(folder, leaf); }

DosNames::DosNames(const std::string& rootFolder) : root_(CanonicalFolder(rootFolder)) {}

// The mapped drive whose folder holds the program's folder (the most specific
// one when several do).
std::optional<DosNames::Drive> DosNames::driveHoldingRoot() const {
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

// Checks the characters and splits a DOS name into where it starts and its
// components. Raises 64 for a character DOS refuses, 76 for a drive that is
// not set up.
DosNames::SplitName DosNames::split(const std::string& name) const {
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

std::string DosNames::enterFolders(const SplitName& split, std::size_t count) const {
  std::string folder = split.start;
  for (std::size_t i = 0; i < count; ++i) {
    auto entry = FindEntry(folder, split.components[i], true);
    if (!entry) throw HostError(ErrorCode::kPathNotFound);
    folder = Join(folder, *entry);
  }
  return folder;
}

Location DosNames::locateFile(const std::string& name) const {
  SplitName parts = split(name);
  bool endsInSeparator = !name.empty() && (IsPathSeparator(name.back()) || name.back() == ':');
  if (parts.components.empty() || endsInSeparator) throw HostError(ErrorCode::kBadFileName);
  const std::string& last = parts.components.back();
  if (last.find_first_not_of(' ') == std::string::npos) throw HostError(ErrorCode::kBadFileName);
  Location at;
  at.folder = enterFolders(parts, parts.components.size() - 1);
  auto entry = FindEntry(at.folder, last, false);
  at.leaf = entry ? *entry : last;
  at.found = entry.has_value();
  if (at.found) {
    auto st = StatOf(at.path());
    at.isDirectory = st && S_ISDIR(st->st_mode);
  }
  return at;
}

std::string DosNames::locateDirectory(const std::string& path) const {
  if (path.empty()) return root_;
  SplitName parts = split(path);
  return enterFolders(parts, parts.components.size());
}

std::string DosNames::currentDirectoryText() const {
  auto drive = driveHoldingRoot();
  if (!drive) return root_;
  std::string rest = root_.substr(drive->folder.size());
  if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return std::string(1, drive->letter) + ":\\" + rest;
}

}  // namespace fl
