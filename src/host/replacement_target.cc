// A rewrite puts a finished temporary file in place by renaming it, which the
// host allows wherever the folder may be written. The permissions of the file
// itself are checked here first, and a symbolic link is followed to its file.
#include "host/replacement_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "console/host_error.h"

namespace fl {

std::string replacementTarget(const std::string& path) {
  std::string target = path;
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // A link that leads nowhere has no file to write through; it is replaced.
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }
  // The effective user decides, as it does for an open: the superuser may
  // write every file.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
    throw HostError(ErrorCode::kPathFileAccess);
  }
  return target;
}

std::string temporaryPatternBeside(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  const std::string::size_type leaf = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, leaf) + "." + path.substr(leaf) + ".tmpXXXXXX";
}

}  // namespace fl
