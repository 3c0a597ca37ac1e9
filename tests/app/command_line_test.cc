// fetchledger before it takes over a terminal: its options, the preparation of
// a folder for a first run, and the refusal to run without a terminal.
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

ChildOutcome fetchledger(std::vector<std::string> arguments, const fs::path& folder) {
  arguments.insert(arguments.begin(), binaryPath("fetchledger"));
  return runChild(arguments, ChildSetup().in(folder));
}

TEST(CommandLine, VersionAndHelp) {
  TempFolder work;
  ChildOutcome version = fetchledger({"--version"}, work.path());
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, "Fetchledger 2.4\n");

  ChildOutcome help = fetchledger({"--help"}, work.path());
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("--init"), std::string::npos) << help.out;
  EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(CommandLine, WrongArgumentsAreRefused) {
  TempFolder work;
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--frobnicate"}, {"ALPHA.FLG"}, {"--init", "--help"}}) {
    ChildOutcome outcome = fetchledger(arguments, work.path());
    EXPECT_EQ(outcome.exitStatus, 2) << arguments[0];
    EXPECT_NE(outcome.err.find("--help"), std::string::npos) << outcome.err;
  }
  EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(CommandLine, WithoutATerminalItSaysSoAndExitsTwo) {
  TempFolder work;
  seedWithShippedFiles(work.path());
  std::string setupBefore = readBytes(work.path() / "SETUP.FLG");
  // Standard input is /dev/null and standard output a pipe.
  ChildOutcome outcome = fetchledger({}, work.path());
  EXPECT_EQ(outcome.exitStatus, 2);
  EXPECT_NE(outcome.err.find("needs a terminal"), std::string::npos) << outcome.err;
  EXPECT_TRUE(outcome.out.empty());
  EXPECT_EQ(readBytes(work.path() / "SETUP.FLG"), setupBefore);
}

TEST(CommandLine, InitWritesTheShippedFilesIntoAnEmptyFolder) {
  TempFolder work;
  ChildOutcome outcome = fetchledger({"--init"}, work.path());
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
  for (const char* name : {"SETUP.FLG", "ALPHA.FLG", "EXTEN.FLG"}) {
    ASSERT_TRUE(fs::exists(work.path() / name)) << name;
    EXPECT_EQ(readBytes(work.path() / name), readBytes(shippedFilePath(name))) << name;
    EXPECT_NE(outcome.out.find(std::string(name) + " written."), std::string::npos) << outcome.out;
  }
  // The sample usage log is not the user's: it is never put in place.
  EXPECT_FALSE(fs::exists(work.path() / "TELIX.USE"));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(work.path())) ++entries;
  EXPECT_EQ(entries, 3);
}

TEST(CommandLine, InitNeverReplacesAFileInAnyLetterCase) {
  TempFolder work;
  writeBytes(work.path() / "setup.flg",
             "MY.USE\r\n\r\n 100 \r\n 50 \r\nDISABLED\r\nNO\r\nno\r\n 3 \r\n");
  writeBytes(work.path() / "Alpha.Flg",
             "Fetchledger v2.4\r\n 930415 \r\n 103340 \r\n 1 \r\nA.ZIP\r\n");
  ChildOutcome outcome = fetchledger({"--init"}, work.path());
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;

  EXPECT_EQ(readBytes(work.path() / "setup.flg"),
            "MY.USE\r\n\r\n 100 \r\n 50 \r\nDISABLED\r\nNO\r\nno\r\n 3 \r\n");
  EXPECT_EQ(readBytes(work.path() / "Alpha.Flg"),
            "Fetchledger v2.4\r\n 930415 \r\n 103340 \r\n 1 \r\nA.ZIP\r\n");
  EXPECT_FALSE(fs::exists(work.path() / "SETUP.FLG"));
  EXPECT_FALSE(fs::exists(work.path() / "ALPHA.FLG"));
  EXPECT_EQ(readBytes(work.path() / "EXTEN.FLG"), readBytes(shippedFilePath("EXTEN.FLG")));
  EXPECT_NE(outcome.out.find("SETUP.FLG is already here"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("ALPHA.FLG is already here"), std::string::npos) << outcome.out;
}

}  // namespace
}  // namespace fl::test
