// The small path operations every part of the POSIX file services shares.
#include "host/posix_paths.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "base/host_error.h"
#include "host/errno_code.h"

namespace fl {

// An empty folder gives the name alone, and a folder already ending in '/' gets no second one:
// "a/" and "b" give "a/b", as do "a" and "b".
std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// stat follows links, so a dangling link or a missing path both give nothing.
std::optional<struct stat> StatOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st;
}

std::string FollowLinks(std::string path) {
  constexpr int kMostLinks = 40;
  // Each hop looks at the link itself with lstat. The walk stops at the first path that is no
  // link, or that lstat cannot see, so a final target not created yet is returned as it is.
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    // When lstat reports a size of 0, the buffer falls back to PATH_MAX. The result is then cut to
    // what readlink returned.
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
    ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) RaiseErrno(errno);
    link.resize(static_cast<std::size_t>(length));
    // A relative link is read against the folder holding the link: "/d/x" pointing to "y" becomes
    // "/d/y".
    if (link.empty() || link.front() != '/') {
      std::size_t slash = path.find_last_of('/');
      link = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
    }
    path = link;
  }
  throw HostError(ErrorCode::kPathFileAccess);
}

// realpath allocates the result with malloc, so it is copied and freed. Any failure returns the
// folder unchanged.
std::string CanonicalFolder(const std::string& folder) {
  char* resolved = ::realpath(folder.c_str(), nullptr);
  if (resolved == nullptr) return folder;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

}  // namespace fl
