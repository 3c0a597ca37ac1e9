// fetchledger before it takes over a terminal: its options, the preparation of
// a folder for a first run (asked for, or offered to a newcomer), the shipped
// manual, and the refusal to run without a terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <set>
#include <variant>

#include "app/command_line.h"
#include "host/host_files.h"
#include "pseudo_terminal.h"
#include "support/app_fixture.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

ChildOutcome Fetchledger(std::vector<std::string> arguments, const fs::path& folder) {
  arguments.insert(arguments.begin(), BinaryPath("fetchledger"));
  return RunChild(arguments, ChildSetup().in(folder));
}

// Every action with the options that go with it, and the lines that are
// refused before anything is read (with the words of the reason).
TEST(CommandLine, OptionLinesAndWhatTheyAskFor) {
  struct Case {
    std::vector<std::string> arguments;
    std::string wrong;  // a part of the reason, empty when the line is right
    Action action = Action::RunMenu;
    std::string argument = "";
    std::vector<std::string> names = {};
    bool exten = false;
    int margin = 0;
    bool printer = false;
    bool wait = false;
  };
  const Case cases[] = {
      {{}, "", Action::RunMenu},
      {{"-h"}, "", Action::Help},
      {{"--version"}, "", Action::Version},
      {{"--init", "--wait"}, "", Action::Init, "", {}, false, 0, false, true},
      {{"--update"}, "", Action::Update},
      {{"--wait", "--update"}, "", Action::Update, "", {}, false, 0, false, true},
      {{"--search", "D*.ZIP"}, "", Action::Search, "D*.ZIP"},
      {{"--exten", "--search=-X*"}, "", Action::Search, "-X*", {}, true},
      {{"--search", "--exten"}, "", Action::Search, "--exten"},
      {{"--add", "A.ZIP", "B.ZIP"}, "", Action::Add, "", {"A.ZIP", "B.ZIP"}},
      {{"A.ZIP", "--add", "--", "-B.ZIP"}, "", Action::Add, "", {"A.ZIP", "-B.ZIP"}},
      {{"--print"}, "", Action::Print},
      {{"--print", "--exten", "--margin", "6", "--printer", "--wait"},
       "",
       Action::Print,
       "",
       {},
       true,
       6,
       true,
       true},
      {{"--margin=0", "--print"}, "", Action::Print},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"ALPHA.FLG"}, "unexpected argument ALPHA.FLG"},
      {{"--init", "--help"}, "cannot go together"},
      {{"--update", "--print"}, "cannot go together"},
      {{"--help", "--help"}, "--help goes alone"},
      {{"--search"}, "--search wants"},
      {{"--add"}, "--add wants the names"},
      {{"--print", "--margin", "7"}, "from 0 to 6"},
      {{"--print", "--margin"}, "from 0 to 6"},
      {{"--print", "--margin", "x"}, "from 0 to 6"},
      {{"--search", "A", "--margin", "1"}, "--margin goes with --print"},
      {{"--update", "--exten"}, "--exten goes with --search or --print"},
      {{"--add", "A.ZIP", "--printer"}, "--printer goes with --print"},
      {{"--search", "A", "--wait"}, "--wait goes with"},
      {{"--wait"}, "--wait goes with"},
      {{"--update=now"}, "--update takes no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    std::variant<CommandLine, std::string> parsed = ParseCommandLine(c.arguments);
    if (!c.wrong.empty()) {
      ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
      EXPECT_NE(std::get<std::string>(parsed).find(c.wrong), std::string::npos)
          << std::get<std::string>(parsed);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
    const CommandLine& line = std::get<CommandLine>(parsed);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.searchArgument, c.argument);
    EXPECT_EQ(line.names, c.names);
    EXPECT_EQ(line.extensionList, c.exten);
    EXPECT_EQ(line.topMargin, c.margin);
    EXPECT_EQ(line.toPrinter, c.printer);
    EXPECT_EQ(line.waitForFolder, c.wait);
  }
}

TEST(CommandLine, VersionAndHelp) {
  TempFolder work;
  ChildOutcome version = Fetchledger({"--version"}, work.path());
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, "Fetchledger 2.4\n");

  ChildOutcome help = Fetchledger({"--help"}, work.path());
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("--init"), std::string::npos) << help.out;

  ChildOutcome replayVersion = RunChild({BinaryPath("fetchledger-replay"), "--version"});
  EXPECT_EQ(replayVersion.exitStatus, 0);
  EXPECT_EQ(replayVersion.out, "fetchledger-replay (Fetchledger 2.4)\n");
  // The help is answered at once, without reading keys from standard input.
  ChildOutcome replayHelp =
      RunChild({BinaryPath("fetchledger-replay"), "--help"}, ChildSetup().in(work.path()));
  EXPECT_EQ(replayHelp.exitStatus, 0);
  EXPECT_EQ(replayHelp.out.rfind("Usage: fetchledger-replay [--keys FILE]", 0), 0u)
      << replayHelp.out;
  EXPECT_EQ(RunChild({BinaryPath("fetchledger-replay"), "--help", "--frames"}).exitStatus, 2);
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

// A folder the user may not write: --init names the file it could not write
// and why, in words, and exits with the status of a file error. (Run as an
// unprivileged user: permissions do not bind the superuser.)
TEST(CommandLine, InitThatCannotWriteNamesTheFileAndTheReason) {
  TempFolder work;
  const fs::path folder = work.sub("run");
  fs::permissions(work.path(), fs::perms::all);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  std::vector<std::string> command = {BinaryPath("fetchledger"), "--init"};
  if (::geteuid() == 0) {
    command.insert(command.begin(),
                   {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  ChildOutcome outcome = RunChild(command, ChildSetup().in(folder));
  EXPECT_EQ(outcome.exitStatus, 5);
  EXPECT_NE(outcome.err.find("fetchledger: SETUP.FLG: permission denied"), std::string::npos)
      << outcome.err;
  EXPECT_EQ(outcome.err.find("error code"), std::string::npos) << outcome.err;
  EXPECT_TRUE(fs::is_empty(folder));
}

// A newcomer who starts the program in a folder without SETUP.FLG is told so
// before the screen starts and offered the preparation; the answer is no
// unless typed.
TEST(FirstMinutes, WithoutSetupTheProgramOffersToPrepareTheFolderAndNoWritesNothing) {
  TempFolder work;
  PseudoTerminalRun run(work.path());
  ASSERT_TRUE(run.waitForOutput("(y/N) ")) << run.output();
  EXPECT_NE(run.output().find("There is no SETUP.FLG in " + work.path().string()),
            std::string::npos)
      << run.output();
  run.type("\r");
  int status = run.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 5);
  EXPECT_NE(run.output().find("fetchledger --init"), std::string::npos) << run.output();
  EXPECT_NE(run.output().find("in the folder that holds your catalogue"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(FirstMinutes, AYesPreparesTheFolderAsInitDoesAndStartsTheMenu) {
  TempFolder work;
  PseudoTerminalRun run(work.path());
  ASSERT_TRUE(run.waitForOutput("(y/N) ")) << run.output();
  run.type("y\r");
  ASSERT_TRUE(run.waitForOutput("Hit <Enter> to start Fetchledger: ")) << run.output();
  EXPECT_NE(run.output().find("SETUP.FLG written."), std::string::npos) << run.output();
  for (const char* name : {"SETUP.FLG", "ALPHA.FLG", "EXTEN.FLG", "FTLG24.DOC"}) {
    EXPECT_EQ(ReadBytes(work.path() / name), ReadBytes(ShippedFilePath(name))) << name;
  }
  std::size_t started = run.mark();
  run.type("\r");
  ASSERT_TRUE(run.waitForOutput("Enter choice:", started)) << run.outputSince(started);
  run.type("7");
  int status = run.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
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

// The options, environment variables and exit statuses that --help names are
// those that the manual page and the README name; the replay driver's options
// are in its own page and the README.
TEST(CommandLine, HelpReadmeAndManualPagesNameTheSameOptions) {
  TempFolder work;
  std::string help = Fetchledger({"--help"}, work.path()).out;
  std::string replayHelp = RunChild({BinaryPath("fetchledger-replay"), "--help"}).out;
  // The pages as text: roff's escaped hyphens are hyphens.
  auto page = [](const std::string& name) {
    std::string text = ReadBytes(std::string(FETCHLEDGER_SOURCE_DIR) + "/man/" + name);
    return std::regex_replace(text, std::regex("\\\\-"), "-");
  };
  std::string mainPage = page("fetchledger.1");
  std::string replayPage = page("fetchledger-replay.1");
  std::string readme = ReadBytes(std::string(FETCHLEDGER_SOURCE_DIR) + "/README.md");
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
  EXPECT_EQ(inHelp, (std::set<std::string>{
                        "--add", "--exten", "--help", "--init", "--margin", "--print", "--printer",
                        "--search", "--update", "--version", "--wait", "FETCHLEDGER_DRIVE_A",
                        "FETCHLEDGER_DRIVE_C", "FETCHLEDGER_DRIVE_X", "FETCHLEDGER_PRINTER"}));
  for (const std::string& name : inHelp) {
    EXPECT_NE(mainPage.find(name), std::string::npos) << name << " is not in fetchledger.1";
    EXPECT_NE(readme.find(name), std::string::npos) << name << " is not in the README";
  }
  std::set<std::string> inReplayHelp = names(replayHelp);
  EXPECT_EQ(inReplayHelp,
            (std::set<std::string>{"--clock", "--frames", "--help", "--keys", "--version"}));
  for (const std::string& name : inReplayHelp) {
    EXPECT_NE(replayPage.find(name), std::string::npos) << name << " is not in its page";
    EXPECT_NE(readme.find(name), std::string::npos) << name << " is not in the README";
  }
  // Every exit status of --help is in the page's EXIT STATUS section.
  std::string statuses = mainPage.substr(mainPage.find(".SH EXIT STATUS"));
  for (const char* status :
       {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n", "\n.B 3\n", "\n.B 4\n", "\n.B 5\n"}) {
    EXPECT_NE(statuses.find(status), std::string::npos) << status;
  }
}

}  // namespace
}  // namespace fl::test
