// fetchledger run on a pseudo-terminal of the test's own, as a user's shell
// would start it: for the tests of what the program leaves the terminal in,
// and of what an ending signal leaves on disk.
#pragma once

#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/app_fixture.h"

namespace fl::test {

namespace fs = std::filesystem;

// Waits for a condition that the program brings about by itself (drawing,
// ending); gives up after a while so that a fault fails instead of hanging.
inline bool Eventually(const std::function<bool()>& condition) {
  for (int attempt = 0; attempt < 300; ++attempt) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// fetchledger on a pseudo-terminal of the test's own, so that the terminal's
// settings can be read back after the program has ended. The session's first
// process stands for the user's shell: it starts fetchledger as a foreground
// job of its own (so that Ctrl-Z can stop it) and ends as the job ended.
class PseudoTerminalRun {
 public:
  // The program's environment is ours with TERM set and `locale`'s changes.
  explicit PseudoTerminalRun(const fs::path& folder, const std::string& terminalType = "xterm",
                             ChildSetup locale = ChildSetup().with("LANG", "C.UTF-8")) {
    std::string program = BinaryPath("fetchledger");
    std::string place = folder.string();
    std::vector<std::string> env = ChildEnvironment(locale.with("TERM", terminalType));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {program.data(), nullptr};
    int jobPipe[2];
    if (pipe(jobPipe) != 0) throw std::runtime_error("pipe failed");
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    leader_ = forkpty(&master_, nullptr, nullptr, &size);
    if (leader_ < 0) throw std::runtime_error("forkpty failed");
    if (leader_ == 0) {
      pid_t job = fork();
      if (job == 0) {
        setpgid(0, 0);
        ::signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(STDIN_FILENO, getpid());
        ::signal(SIGTTOU, SIG_DFL);
        if (chdir(place.c_str()) != 0) _exit(126);
        execve(argv[0], argv, envp.data());
        _exit(127);
      }
      setpgid(job, job);
      ssize_t sent = write(jobPipe[1], &job, sizeof job);
      (void)sent;
      int status = 0;
      while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
      }
      if (WIFSIGNALED(status)) {
        ::signal(WTERMSIG(status), SIG_DFL);
        kill(getpid(), WTERMSIG(status));
      }
      _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 125);
    }
    close(jobPipe[1]);
    if (read(jobPipe[0], &job_, sizeof job_) != sizeof job_) job_ = -1;
    close(jobPipe[0]);
  }
  ~PseudoTerminalRun() {
    if (!ended_) {
      if (job_ > 0) kill(job_, SIGKILL);
      kill(leader_, SIGKILL);
      waitpid(leader_, nullptr, 0);
    }
    close(master_);
  }
  PseudoTerminalRun(const PseudoTerminalRun&) = delete;
  PseudoTerminalRun& operator=(const PseudoTerminalRun&) = delete;

  // Reads what the program writes until the text has appeared (after a mark).
  bool waitForOutput(const std::string& text, std::size_t mark = 0) {
    return Eventually([&] {
      drain(0);
      return output_.find(text, mark) != std::string::npos;
    });
  }
  void type(const std::string& bytes) {
    ssize_t written = write(master_, bytes.data(), bytes.size());
    (void)written;
  }
  // Sends a signal to fetchledger itself.
  void signal(int number) { kill(job_, number); }
  // Where the output stands now, to look at what follows it.
  std::size_t mark() const { return output_.size(); }
  std::string outputSince(std::size_t mark) const { return output_.substr(mark); }
  const std::string& output() const { return output_; }
  // Waits until fetchledger has stopped itself (Ctrl-Z).
  bool waitForStop() {
    return Eventually([&] {
      drain(0);
      std::string stat = ReadBytes("/proc/" + std::to_string(job_) + "/stat");
      std::size_t afterName = stat.rfind(") ");
      return afterName != std::string::npos && stat.compare(afterName + 2, 1, "T") == 0;
    });
  }
  // Waits for the end, reading on so that the program is never blocked writing.
  // The status is fetchledger's, as the session's first process passes it on.
  int wait() {
    int status = 0;
    bool done = Eventually([&] {
      drain(0);
      return waitpid(leader_, &status, WNOHANG) == leader_;
    });
    if (!done) return -1;
    ended_ = true;
    return status;
  }
  termios settings() const {
    termios t{};
    tcgetattr(master_, &t);
    return t;
  }

 private:
  void drain(int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    while (poll(&fd, 1, timeoutMs) > 0 && (fd.revents & POLLIN)) {
      char buffer[4096];
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  int master_ = -1;
  pid_t leader_ = -1;
  pid_t job_ = -1;
  bool ended_ = false;
  std::string output_;
};

}  // namespace fl::test
