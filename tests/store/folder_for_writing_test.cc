// Taking the folder for a writing function while another copy holds it: on the
// screen the user is told at once below what is shown; a run without a user
// waits for the folder instead.
#include "store/folder_for_writing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/on_screen.h"

namespace fl::test {
namespace {

TEST(FolderForWriting, AnotherCopyIsToldAtOnceBelowTheScreen) {
  StepOnScreen s("x");
  s.console.printText("Some question? 3");
  auto otherCopy = MakePosixFiles(s.folder().path());
  auto held = otherCopy->holdFolder(HoldWait::No);
  ASSERT_NE(held, nullptr);

  EXPECT_EQ(HoldFolderForWriting(s.services()), nullptr);
  EXPECT_EQ(s.rows(1, 5), (std::vector<std::string>{"Some question? 3", "",
                                                    "Another copy of Fetchledger is working "
                                                    "in this folder.",
                                                    "", "Hit any key:"}));
  EXPECT_EQ(s.bells(), 1);
  EXPECT_EQ(s.keysLeft(), 0u);

  held.reset();
  EXPECT_NE(HoldFolderForWriting(s.services()), nullptr);
}

TEST(FolderForWriting, ARunWithoutAUserWaitsForTheFolder) {
  StepOnScreen s;
  auto otherCopy = MakePosixFiles(s.folder().path());
  auto held = otherCopy->holdFolder(HoldWait::No);
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    held.reset();
  });
  EXPECT_NE(HoldFolderForWriting(s.services(), HoldWait::UntilFree), nullptr);
  letGo.join();
  EXPECT_EQ(s.text().find("Another copy"), std::string::npos);
  EXPECT_EQ(s.bells(), 0);
}

}  // namespace
}  // namespace fl::test
