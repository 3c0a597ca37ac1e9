// Feeds a report to the printer command through a pipe while collecting what
// the command says, so that neither side can block the other, and a command
// that stops reading early cannot take the program down with SIGPIPE. The
// command is started, then pumped, then waited for, each step on its own.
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
#include <optional>
#include <sstream>

#include "host/unique_descriptor.h"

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
  IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
  IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

 private:
  struct sigaction saved_ {};
};

// How the command is started: its standard input from one pipe, its output
// and errors into another, and the signals the program handles or ignores
// back at their defaults, none blocked.
class SpawnSetup {
 public:
  SpawnSetup(int input, int output) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_adddup2(&actions_, input, 0);
    posix_spawn_file_actions_adddup2(&actions_, output, 1);
    posix_spawn_file_actions_adddup2(&actions_, output, 2);
    posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigmask(&attributes_, &noneBlocked);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// A command that runs, with the program's ends of its pipes.
struct StartedCommand {
  pid_t pid = 0;
  UniqueDescriptor input;   // the command's standard input
  UniqueDescriptor output;  // its standard output and errors
};

struct PipeEnds {
  UniqueDescriptor readEnd;
  UniqueDescriptor writeEnd;
};

// A pipe whose ends are closed on exec: the command gets only the copies that
// become its standard streams.
std::optional<PipeEnds> MakePipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  return PipeEnds{UniqueDescriptor(ends[0]), UniqueDescriptor(ends[1])};
}

// Starts the command directly (no command interpreter), searched on the PATH.
// Nothing, with the reason in failure, when it cannot be started.
std::optional<StartedCommand> StartCommand(const std::vector<std::string>& command,
                                           std::string& failure) {
  std::optional<PipeEnds> input = MakePipe();
  std::optional<PipeEnds> output = input ? MakePipe() : std::nullopt;
  if (!output) {
    failure = std::string("Cannot run the printer: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  SpawnSetup setup(input->readEnd.get(), output->writeEnd.get());
  StartedCommand started;
  int error = ::posix_spawnp(&started.pid, argv[0], setup.actions(), setup.attributes(),
                             argv.data(), environ);
  if (error != 0) {
    failure = "Cannot run " + command.front() + ": " + std::strerror(error);
    return std::nullopt;
  }
  // The command's own ends close here as the pipes go, so that its output
  // ends when the command does.
  started.input = std::move(input->writeEnd);
  started.output = std::move(output->readEnd);
  return started;
}

// Writes what the input pipe takes of the bytes left; closes it when all are
// written or the command stopped reading.
void FeedInput(UniqueDescriptor& input, std::string_view& bytes) {
  ssize_t written = ::write(input.get(), bytes.data(), bytes.size());
  if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  if (bytes.empty() || (written < 0 && errno != EAGAIN && errno != EINTR)) input.close();
}

// Reads what the command wrote; closes the pipe at its end.
void CollectOutput(UniqueDescriptor& output, std::string& messages) {
  char chunk[4096];
  ssize_t got = ::read(output.get(), chunk, sizeof chunk);
  if (got > 0) {
    messages.append(chunk, static_cast<std::size_t>(got));
  } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
    output.close();
  }
}

// Feeds the bytes to the command and collects what it says until both pipes
// are closed, waiting on both at once so that neither side blocks the other.
std::string PumpCommand(StartedCommand& command, std::string_view bytes) {
  std::string messages;
  ::fcntl(command.input.get(), F_SETFL, ::fcntl(command.input.get(), F_GETFL) | O_NONBLOCK);
  if (bytes.empty()) command.input.close();
  while (command.input.isOpen() || command.output.isOpen()) {
    struct pollfd waits[2];
    int count = 0;
    if (command.input.isOpen()) waits[count++] = {command.input.get(), POLLOUT, 0};
    if (command.output.isOpen()) waits[count++] = {command.output.get(), POLLIN, 0};
    if (::poll(waits, static_cast<nfds_t>(count), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < count; ++i) {
      if (waits[i].revents == 0) continue;
      if (waits[i].fd == command.input.get()) {
        FeedInput(command.input, bytes);
      } else {
        CollectOutput(command.output, messages);
      }
    }
  }
  command.input.close();
  command.output.close();
  return messages;
}

// Waits for the command to end; whether it exited with status 0.
bool WaitForCommand(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
  IgnoreBrokenPipe ignoreBrokenPipe;
  std::optional<StartedCommand> started = StartCommand(command, outcome.messages);
  if (!started) return outcome;
  outcome.messages = PumpCommand(*started, bytes);
  outcome.succeeded = WaitForCommand(started->pid);
  return outcome;
}

}  // namespace fl
