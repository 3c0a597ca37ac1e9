// fetchledger before it takes over a terminal: its options, the preparation of
// a folder for a first run, the shipped manual, and the refusal to run without
// a terminal.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "host/host_files.h"
#include "support/app_fixture.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

ChildOutcome Fetchledger(std::vector<std::string> arguments, const fs::path& folder) {
  arguments.insert(arguments.begin(), BinaryPath("fetchledger"));
  return RunChild(arguments, ChildSetup().in(folder));
}

TEST(CommandLine, VersionAndHelp) {
  TempFolder work;
  ChildOutcome version = Fetchledger({"--version"}, work.path());
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, "Fetchledger 2.4\n");

  ChildOutcome help = Fetchledger({"--help"}, work.path());
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("--init"), std::string::npos) << help.out;
  EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(CommandLine, WrongArgumentsAreRefused) {
  TempFolder work;
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--frobnicate"}, {"ALPHA.FLG"}, {"--init", "--help"}}) {
    ChildOutcome outcome = Fetchledger(arguments, work.path());
    EXPECT_EQ(outcome.exitStatus, 2) << arguments[0];
    EXPECT_NE(outcome.err.find("--help"), std::string::npos) << outcome.err;
  }
  EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(CommandLine, WithoutATerminalItSaysSoAndExitsTwo) {
  TempFolder work;
  SeedWithShippedFiles(work.path());
  std::string setupBefore = ReadBytes(work.path() / "SETUP.FLG");
  // Standard input is /dev/null and standard output a pipe.
  ChildOutcome outcome = Fetchledger({}, work.path());
  EXPECT_EQ(outcome.exitStatus, 2);
  EXPECT_NE(outcome.err.find("needs a terminal"), std::string::npos) << outcome.err;
  EXPECT_TRUE(outcome.out.empty());
  EXPECT_EQ(ReadBytes(work.path() / "SETUP.FLG"), setupBefore);
}

TEST(CommandLine, InitWritesTheShippedFilesIntoAnEmptyFolder) {
  TempFolder work;
  ChildOutcome outcome = Fetchledger({"--init"}, work.path());
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
  for (const char* name : {"SETUP.FLG", "ALPHA.FLG", "EXTEN.FLG", "FTLG24.DOC"}) {
    ASSERT_TRUE(fs::exists(work.path() / name)) << name;
    EXPECT_EQ(ReadBytes(work.path() / name), ReadBytes(ShippedFilePath(name))) << name;
    EXPECT_NE(outcome.out.find(std::string(name) + " written."), std::string::npos) << outcome.out;
  }
  // The sample usage log is not the user's: it is never put in place.
  EXPECT_FALSE(fs::exists(work.path() / "TELIX.USE"));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(work.path())) ++entries;
  EXPECT_EQ(entries, 4);
}

TEST(CommandLine, InitNeverReplacesAFileInAnyLetterCase) {
  TempFolder work;
  WriteBytes(work.path() / "setup.flg",
             "MY.USE\r\n\r\n 100 \r\n 50 \r\nDISABLED\r\nNO\r\nno\r\n 3 \r\n");
  WriteBytes(work.path() / "Alpha.Flg",
             "Fetchledger v2.4\r\n 930415 \r\n 103340 \r\n 1 \r\nA.ZIP\r\n");
  WriteBytes(work.path() / "ftlg24.doc", "My own notes.\r\n");
  ChildOutcome outcome = Fetchledger({"--init"}, work.path());
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;

  EXPECT_EQ(ReadBytes(work.path() / "setup.flg"),
            "MY.USE\r\n\r\n 100 \r\n 50 \r\nDISABLED\r\nNO\r\nno\r\n 3 \r\n");
  EXPECT_EQ(ReadBytes(work.path() / "Alpha.Flg"),
            "Fetchledger v2.4\r\n 930415 \r\n 103340 \r\n 1 \r\nA.ZIP\r\n");
  EXPECT_EQ(ReadBytes(work.path() / "ftlg24.doc"), "My own notes.\r\n");
  EXPECT_FALSE(fs::exists(work.path() / "SETUP.FLG"));
  EXPECT_FALSE(fs::exists(work.path() / "ALPHA.FLG"));
  EXPECT_FALSE(fs::exists(work.path() / "FTLG24.DOC"));
  EXPECT_EQ(ReadBytes(work.path() / "EXTEN.FLG"), ReadBytes(ShippedFilePath("EXTEN.FLG")));
  EXPECT_NE(outcome.out.find("SETUP.FLG is already here"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("ALPHA.FLG is already here"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("FTLG24.DOC is already here"), std::string::npos) << outcome.out;
}

// Another copy at work in the folder: --init writes nothing and says so.
TEST(CommandLine, InitWaitsItsTurnBehindAnotherCopy) {
  TempFolder work;
  auto otherCopy = MakePosixFiles(work.path());
  std::unique_ptr<FolderHold> hold = otherCopy->holdFolder(HoldWait::No);
  ASSERT_NE(hold, nullptr);
  ChildOutcome busy = Fetchledger({"--init"}, work.path());
  EXPECT_EQ(busy.exitStatus, 4);
  EXPECT_NE(busy.err.find("another copy of Fetchledger is working in this folder"),
            std::string::npos)
      << busy.err;
  EXPECT_TRUE(fs::is_empty(work.path()));

  hold.reset();
  EXPECT_EQ(Fetchledger({"--init"}, work.path()).exitStatus, 0);
  EXPECT_TRUE(fs::exists(work.path() / "SETUP.FLG"));
}

// The manual the error reports point to is a DOS text file: CR LF after every
// line, no line wider than the 80-column screen leaves room for, no tabs; and
// it opens with the forms of the three files the fatal error report names.
TEST(ShippedManual, IsAPlainDosTextFileThatOpensWithTheFormsOfTheThreeFiles) {
  std::string manual = ReadBytes(ShippedFilePath("FTLG24.DOC"));
  ASSERT_FALSE(manual.empty());
  ASSERT_EQ(manual.substr(manual.size() - 2), "\r\n");
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < manual.size();) {
    std::size_t end = manual.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(manual.substr(start, end - start));
    start = end + 2;
  }
  int firstSection = -1;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
    EXPECT_LE(line.size(), 79u);
    EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos);
    for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << static_cast<int>(c);
    if (firstSection < 0 && std::regex_match(line, std::regex("1\\.  [A-Z].*"))) {
      firstSection = i;
    }
  }
  ASSERT_GE(firstSection, 0) << "no section 1";
  EXPECT_EQ(lines[firstSection], "1.  THE THREE FILES: SETUP.FLG, ALPHA.FLG AND EXTEN.FLG");
  // Section 1 gives each file's lines and an example before anything else.
  auto at = [&](const std::string& text) {
    for (int i = firstSection; i < static_cast<int>(lines.size()); ++i) {
      if (lines[i].find(text) != std::string::npos) return i;
    }
    return static_cast<int>(lines.size());
  };
  int gettingStarted = at("2.  GETTING STARTED");
  EXPECT_LT(at("1.1  SETUP.FLG"), gettingStarted);
  EXPECT_LT(at("1.2  ALPHA.FLG and EXTEN.FLG"), gettingStarted);
  // The shipped settings, as they are, stand in it as the example.
  std::string setup = ReadBytes(ShippedFilePath("SETUP.FLG"));
  std::string example;
  for (std::size_t start = 0; start < setup.size();) {
    std::size_t end = setup.find("\r\n", start);
    example += "     " + setup.substr(start, end - start);
    while (!example.empty() && example.back() == ' ') example.pop_back();
    example += "\r\n";
    start = end + 2;
  }
  std::size_t shown = manual.find(example);
  EXPECT_NE(shown, std::string::npos) << example;
  EXPECT_LT(shown, manual.find("2.  GETTING STARTED"));
}

// The options and environment variables that --help names are those that the
// manual page and the README name.
TEST(CommandLine, HelpReadmeAndManualPageNameTheSameOptions) {
  TempFolder work;
  std::string help = Fetchledger({"--help"}, work.path()).out;
  std::string page = ReadBytes(std::string(FETCHLEDGER_SOURCE_DIR) + "/man/fetchledger.1");
  std::string readme = ReadBytes(std::string(FETCHLEDGER_SOURCE_DIR) + "/README.md");
  // The page as text: roff's escaped hyphens are hyphens.
  page = std::regex_replace(page, std::regex("\\\\-"), "-");
  auto names = [](const std::string& text) {
    std::set<std::string> found;
    std::regex name("--[a-z]+|FETCHLEDGER_[A-Z_]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it) {
      found.insert(it->str());
    }
    return found;
  };
  std::set<std::string> inHelp = names(help);
  EXPECT_EQ(inHelp, (std::set<std::string>{"--help", "--init", "--version", "FETCHLEDGER_DRIVE_A",
                                           "FETCHLEDGER_DRIVE_C", "FETCHLEDGER_DRIVE_X",
                                           "FETCHLEDGER_PRINTER"}));
  for (const std::string& name : inHelp) {
    EXPECT_NE(page.find(name), std::string::npos) << name << " is not in the manual page";
    EXPECT_NE(readme.find(name), std::string::npos) << name << " is not in the README";
  }
  for (const char* option : {"--keys", "--clock", "--frames"}) {
    EXPECT_NE(page.find(option), std::string::npos) << option;
    EXPECT_NE(readme.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace fl::test
