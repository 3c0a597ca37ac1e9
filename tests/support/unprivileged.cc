// A forked child that drops root before it runs the body, and a pipe that
// brings the body's answer back to the test.
#include "support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace fl::test {
namespace {

// Runs a test body in a forked child and brings back the text it returns through a pipe; when the
// tests run as root, the folder tree is first handed to kNobody and the child gives up root before
// the body runs. Every failure to set up, change user or end normally becomes a text starting
// "child failed". kNobody serves as both user and group id.
constexpr uid_t kNobody = 65534;

// lchown changes links themselves, not their targets; failures are ignored.
void HandOver(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  (void)::lchown(folder.c_str(), kNobody, kNobody);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    (void)::lchown(entry.path().c_str(), kNobody, kNobody);
  }
}

// Groups go first and the user id last, because after setresuid the process can no longer change
// its groups.
bool DropRoot() {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0;
}

}  // namespace

std::string AsUnprivilegedUser(const std::filesystem::path& folder,
                               const std::function<std::string()>& body) {
  const bool root = ::geteuid() == 0;
  if (root) HandOver(folder);
  int fds[2];
  if (::pipe(fds) != 0) return "child failed: no pipe";
  // Flushes pending stdio output so it is not written twice, once by each process.
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child < 0) return "child failed: no fork";
  if (child == 0) {
    ::close(fds[0]);
    std::string answer = (!root || DropRoot()) ? body() : "child failed: cannot give up root";
    const char* at = answer.data();
    std::size_t left = answer.size();
    // Short writes are resumed; a failed write stops sending, and the parent then receives only
    // part of the answer.
    while (left > 0) {
      ssize_t written = ::write(fds[1], at, left);
      if (written <= 0) break;
      at += written;
      left -= static_cast<std::size_t>(written);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string answer;
  char buffer[4096];
  ssize_t got;
  // End of file comes only once the child exits, because the parent closed its own write end
  // beforehand.
  while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) {
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Both a signal and a nonzero exit count as failure, whatever text arrived.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: it did not end well";
  return answer;
}

}  // namespace fl::test
