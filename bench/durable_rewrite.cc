// The least a durable update of the lists can do, as a reference for the
// whole-run benchmark: read each list once, then write it COUNT times to a
// file beside it as the program replaces a file (a temporary file written in
// one piece, forced to the disk, renamed over the old one). With --growing the
// rounds write a growing part of each list, as the chunks of a first import
// rewrote a growing list.
//   fetchledger-bench-rewrite [--growing] COUNT FILE...
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool WriteDurably(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  bool ok = ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok && ::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool growing = argc > 1 && std::string(argv[1]) == "--growing";
  const int first = growing ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: %s [--growing] COUNT FILE...\n", argv[0]);
    return 2;
  }
  const int count = std::atoi(argv[first]);
  std::vector<std::string> contents;
  for (int i = first + 1; i < argc; ++i) {
    std::string& bytes = contents.emplace_back();
    int fd = ::open(argv[i], O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      std::perror(argv[i]);
      return 1;
    }
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    for (ssize_t got;
         done < bytes.size() && (got = ::read(fd, bytes.data() + done, bytes.size() - done)) > 0;) {
      done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(done);
  }
  for (int round = 0; round < count; ++round) {
    for (int i = first + 1; i < argc; ++i) {
      const std::string& all = contents[static_cast<std::size_t>(i - first - 1)];
      const std::size_t size = growing ? all.size() * static_cast<std::size_t>(round + 1) /
                                             static_cast<std::size_t>(count)
                                       : all.size();
      if (!WriteDurably(std::string(argv[i]) + ".rewritten", all.substr(0, size))) {
        std::perror(argv[i]);
        return 1;
      }
    }
  }
  return 0;
}
