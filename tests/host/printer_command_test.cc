// The printer command run directly: the report goes in on its standard input
// while what it says comes back, in both directions at once (a command that
// echoes more than a pipe holds must not stall), a command that cannot start
// or fails says so, and no descriptor outlives a run.
#include "host/printer_command.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "host/unique_descriptor.h"

namespace fl {
namespace {

// How many descriptors the process holds open now.
int OpenDescriptors() {
  int count = 0;
  if (DIR* folder = ::opendir("/proc/self/fd")) {
    while (::readdir(folder) != nullptr) ++count;
    ::closedir(folder);
  }
  return count;
}

bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

std::string Report(std::size_t lines) {
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) text += "NAME" + std::to_string(i) + ".ZIP\r\n";
  return text;
}

TEST(SendToPrinter, FeedsAndCollectsAtOnceWhateverTheSizes) {
  struct Case {
    const char* what;
    std::vector<std::string> command;
    std::string bytes;
    std::string messages;
    bool succeeded;
  } cases[] = {
      // Far more than a pipe holds, sent back while it is still being fed.
      {"an echo of a long report", {"cat"}, Report(60000), Report(60000), true},
      {"an empty report", {"cat"}, "", "", true},
      {"a command that stops reading early", {"head", "-c", "9"}, Report(60000), "NAME0.ZIP", true},
      {"a command that fails", {"false"}, Report(10), "", false},
  };
  for (const Case& c : cases) {
    const int before = OpenDescriptors();
    PrinterOutcome outcome = SendToPrinter(c.command, c.bytes);
    EXPECT_EQ(outcome.messages, c.messages) << c.what;
    EXPECT_EQ(outcome.succeeded, c.succeeded) << c.what;
    EXPECT_EQ(OpenDescriptors(), before) << c.what;
  }
}

TEST(SendToPrinter, WhatTheCommandSaysOnItsErrorStreamIsCollectedToo) {
  PrinterOutcome outcome = SendToPrinter({"ls", "/no/such/folder"}, Report(10));
  EXPECT_FALSE(outcome.succeeded);
  EXPECT_NE(outcome.messages.find("/no/such/folder"), std::string::npos) << outcome.messages;
}

TEST(SendToPrinter, ACommandThatCannotStartSaysWhy) {
  const int before = OpenDescriptors();
  PrinterOutcome outcome = SendToPrinter({"no-such-printer-command"}, Report(10));
  EXPECT_FALSE(outcome.succeeded);
  EXPECT_EQ(outcome.messages.rfind("Cannot run no-such-printer-command: ", 0), 0u)
      << outcome.messages;
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(UniqueDescriptor, ClosesOnceWhenItGoesOrIsClosed) {
  int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  {
    UniqueDescriptor held(fd);
    UniqueDescriptor moved = std::move(held);
    EXPECT_FALSE(held.isOpen());
    EXPECT_EQ(moved.get(), fd);
    EXPECT_TRUE(IsOpen(fd));
  }
  EXPECT_FALSE(IsOpen(fd));

  UniqueDescriptor early(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  const int number = early.get();
  early.close();
  EXPECT_FALSE(IsOpen(number));
  EXPECT_EQ(early.get(), -1);
  early.close();  // a second close does nothing

  // Taking another descriptor closes the one held before.
  UniqueDescriptor target(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  const int replaced = target.get();
  target = UniqueDescriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  EXPECT_NE(target.get(), replaced);
  EXPECT_FALSE(IsOpen(replaced));
  EXPECT_TRUE(IsOpen(target.get()));
}

}  // namespace
}  // namespace fl
