// Feeds a report to the printer command through a pipe while collecting what
// the command says, so that neither side can block the other, and a command
// that stops reading early cannot take the program down with SIGPIPE.
#include "host/printer_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace fl {
namespace {

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::stringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) folder = ".";
    if (::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Closes a descriptor once, marking it closed.
void CloseOnce(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// SIGPIPE is ignored while the pipe is fed; a closed pipe then shows as EPIPE.
class IgnoreBrokenPipe {
 public:
  IgnoreBrokenPipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &saved_);
  }
  ~IgnoreBrokenPipe() { ::sigaction(SIGPIPE, &saved_, nullptr); }

 private:
  struct sigaction saved_ {};
};

}  // namespace

std::vector<std::string> PrinterCommand() {
  std::vector<std::string> words;
  if (const char* setting = std::getenv("FETCHLEDGER_PRINTER")) {
    std::istringstream text(setting);
    std::string word;
    while (text >> word) words.push_back(word);
  }
  if (words.empty() && OnPath("lp")) words.push_back("lp");
  return words;
}

PrinterOutcome SendToPrinter(const std::vector<std::string>& command, std::string_view bytes) {
  PrinterOutcome outcome;
  int input[2];
  int output[2];
  if (::pipe2(input, O_CLOEXEC) != 0) {
    outcome.messages = std::string("Cannot run the printer: ") + std::strerror(errno);
    return outcome;
  }
  if (::pipe2(output, O_CLOEXEC) != 0) {
    outcome.messages = std::string("Cannot run the printer: ") + std::strerror(errno);
    ::close(input[0]);
    ::close(input[1]);
    return outcome;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_adddup2(&actions, output[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGHUP);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  posix_spawnattr_setsigmask(&attributes, &noneBlocked);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  IgnoreBrokenPipe ignoreBrokenPipe;
  pid_t child = 0;
  int error = ::posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(input[0]);
  ::close(output[1]);
  int toChild = input[1];
  int fromChild = output[0];
  if (error != 0) {
    CloseOnce(toChild);
    CloseOnce(fromChild);
    outcome.messages = "Cannot run " + command.front() + ": " + std::strerror(error);
    return outcome;
  }

  ::fcntl(toChild, F_SETFL, ::fcntl(toChild, F_GETFL) | O_NONBLOCK);
  if (bytes.empty()) CloseOnce(toChild);
  while (toChild >= 0 || fromChild >= 0) {
    struct pollfd waits[2];
    int count = 0;
    if (toChild >= 0) waits[count++] = {toChild, POLLOUT, 0};
    if (fromChild >= 0) waits[count++] = {fromChild, POLLIN, 0};
    if (::poll(waits, static_cast<nfds_t>(count), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < count; ++i) {
      if (waits[i].revents == 0) continue;
      if (waits[i].fd == toChild) {
        ssize_t written = ::write(toChild, bytes.data(), bytes.size());
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        bool done = bytes.empty() || (written < 0 && errno != EAGAIN && errno != EINTR);
        if (done) CloseOnce(toChild);
      } else {
        char chunk[4096];
        ssize_t got = ::read(fromChild, chunk, sizeof chunk);
        if (got > 0) {
          outcome.messages.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
          CloseOnce(fromChild);
        }
      }
    }
  }
  CloseOnce(toChild);
  CloseOnce(fromChild);

  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  outcome.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

}  // namespace fl
