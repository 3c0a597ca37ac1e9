// What the tests of the executables share: temporary folders seeded with the
// shipped files, child processes started without a shell, and replay frames
// read back from the driver's output.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace fl::test {

inline std::string BinaryPath(const std::string& name) {
  return std::string(FETCHLEDGER_BINARY_DIR) + "/" + name;
}

inline std::string ShippedFilePath(const std::string& name) {
  return std::string(FETCHLEDGER_SOURCE_DIR) + "/data/" + name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Puts the shipped SETUP.FLG, ALPHA.FLG, EXTEN.FLG and TELIX.USE into a folder.
inline void SeedWithShippedFiles(const std::filesystem::path& folder) {
  for (const char* name : {"SETUP.FLG", "ALPHA.FLG", "EXTEN.FLG", "TELIX.USE"}) {
    std::filesystem::copy_file(ShippedFilePath(name), folder / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

struct ChildOutcome {
  int exitStatus = -1;  // the exit status, or -1 when a signal ended the child
  int signal = 0;       // the signal that ended it, else 0
  std::string out;
  std::string err;
};

struct ChildSetup {
  std::filesystem::path folder = ".";
  std::optional<std::filesystem::path> input;      // standard input; /dev/null when absent
  std::map<std::string, std::string> environment;  // added to (or replacing in) ours
  std::vector<std::string> unset;                  // removed from ours

  ChildSetup& in(const std::filesystem::path& f) {
    folder = f;
    return *this;
  }
  ChildSetup& readingFrom(const std::filesystem::path& f) {
    input = f;
    return *this;
  }
  ChildSetup& with(const std::string& name, const std::string& value) {
    environment[name] = value;
    return *this;
  }
  ChildSetup& without(const std::string& name) {
    unset.push_back(name);
    return *this;
  }
};

// The current environment with the setup's changes, as execve wants it.
inline std::vector<std::string> ChildEnvironment(const ChildSetup& setup) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text = *entry;
    std::string name = text.substr(0, text.find('='));
    bool dropped = setup.environment.count(name) > 0;
    for (const std::string& u : setup.unset) dropped = dropped || u == name;
    if (!dropped) result.push_back(text);
  }
  for (const auto& [name, value] : setup.environment) result.push_back(name + "=" + value);
  return result;
}

// Runs a program (found on PATH when the name has no slash) with its arguments,
// no shell involved, and collects what it writes.
inline ChildOutcome RunChild(const std::vector<std::string>& command,
                             const ChildSetup& setup = {}) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env = ChildEnvironment(setup);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string inputPath = setup.input ? setup.input->string() : "/dev/null";
  std::string folder = setup.folder.string();

  int outPipe[2], errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // dup2 clears close-on-exec on the copies only: a daemon the child leaves
    // behind (the tmux server) keeps none of the pipes open.
    int in = open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0 || chdir(folder.c_str()) != 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  ChildOutcome outcome;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&outcome.out, &outcome.err};
  int openPipes = 2;
  while (openPipes > 0) {
    if (poll(fds, 2, -1) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --openPipes;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

// Whether a program of that name is on PATH.
inline bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// One frame of the replay driver's output.
struct ReplayFrame {
  std::string header;              // "=== frame N wait=KIND cursor=R,C bells=B"
  std::vector<std::string> rows;   // 25 texts, trailing blanks removed
  std::vector<std::string> masks;  // 25 reverse masks
};

// Splits the driver's output into frames. Raises std::runtime_error when the
// output does not have the frame layout.
inline std::vector<ReplayFrame> ParseFrames(const std::string& output) {
  std::vector<std::string> lines;
  std::stringstream in(output);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  std::vector<ReplayFrame> frames;
  constexpr std::size_t kFrameLines = 1 + 25 + 1 + 25;
  for (std::size_t at = 0; at < lines.size(); at += kFrameLines) {
    if (at + kFrameLines > lines.size()) throw std::runtime_error("a frame is cut short");
    if (lines[at].rfind("=== frame ", 0) != 0)
      throw std::runtime_error("no frame header: " + lines[at]);
    if (lines[at + 26] != "--- reverse") throw std::runtime_error("no reverse marker");
    ReplayFrame frame;
    frame.header = lines[at];
    frame.rows.assign(lines.begin() + at + 1, lines.begin() + at + 26);
    frame.masks.assign(lines.begin() + at + 27, lines.begin() + at + kFrameLines);
    frames.push_back(frame);
  }
  return frames;
}

}  // namespace fl::test
