// fetchledger: the program on the real terminal, in the current directory;
// with an option, one of its functions without a screen, for scripts.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/add_option.h"
#include "app/command_line.h"
#include "app/curses_terminal.h"
#include "app/exit_status.h"
#include "app/init_option.h"
#include "app/print_option.h"
#include "app/script_run.h"
#include "app/script_text.h"
#include "app/search_option.h"
#include "app/terminal_locale.h"
#include "app/update_option.h"
#include "base/version.h"
#include "console/clock.h"
#include "console/console.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "menu/program.h"

namespace {

int RunOnTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr,
                 "fetchledger needs a terminal: start it in a terminal window of at least\n"
                 "80 columns by 25 rows (fetchledger-replay runs it without one).\n");
    return fl::kStatusWrongOption;
  }
  {
    // A newcomer's folder: offered the preparation before the screen starts.
    auto folder = fl::MakePosixFiles(".");
    if (std::optional<int> status = fl::OfferToPrepare(*folder, std::cin, std::cout, std::cerr)) {
      return *status;
    }
  }
  // The locale of the environment, or UTF-8 where the terminal shows it.
  fl::ChooseTerminalLocale();
  std::unique_ptr<fl::CursesTerminal> terminal;
  try {
    terminal = std::make_unique<fl::CursesTerminal>();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fetchledger needs a terminal it can draw on: %s.\n", error.what());
    return fl::kStatusWrongOption;
  }
  std::string failure;
  int status = 1;
  try {
    fl::SystemClock clock;
    fl::Console console(*terminal, clock);
    auto files = fl::MakePosixFiles(".");
    auto shell = fl::MakeBuiltinShell(*files);
    status = fl::RunProgram(console, *files, *shell);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Hands the terminal back (when the program's end has not done so already)
  // before anything is written to it.
  terminal.reset();
  if (!failure.empty()) {
    std::fprintf(stderr, "fetchledger: %s\n", failure.c_str());
    return 1;
  }
  return status;
}

// One of the menu's functions without a screen, in the current folder.
int RunScripted(const fl::CommandLine& line) {
  auto folder = fl::MakePosixFiles(".");
  fl::SystemClock clock;
  const fl::ScriptPlace place{*folder, clock, std::cout, std::cerr, fl::LocaleIsUtf8()};
  switch (line.action) {
    case fl::Action::Search:
      return fl::SearchOption(line, place);
    case fl::Action::Print:
      return fl::PrintOption(line, place);
    case fl::Action::Update:
      return fl::UpdateOption(line, place);
    case fl::Action::Add:
      return fl::AddOption(line, place);
    default:
      break;
  }
  return fl::kStatusWrongOption;
}

}  // namespace

int main(int argc, char** argv) {
  std::variant<fl::CommandLine, std::string> parsed =
      fl::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::string* wrong = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "fetchledger: %s; see fetchledger --help\n", wrong->c_str());
    return fl::kStatusWrongOption;
  }
  const fl::CommandLine& line = std::get<fl::CommandLine>(parsed);
  switch (line.action) {
    case fl::Action::RunMenu:
      return RunOnTerminal();
    case fl::Action::Help:
      std::fputs(fl::HelpText(), stdout);
      return fl::kStatusDone;
    case fl::Action::Version:
      std::printf("Fetchledger %s\n", fl::kVersionText);
      return fl::kStatusDone;
    case fl::Action::Init: {
      auto folder = fl::MakePosixFiles(".");
      return fl::InitOption(*folder, line.waitForFolder, std::cout, std::cerr);
    }
    default:
      return RunScripted(line);
  }
}
