// fetchledger: the program on the real terminal, in the current directory.
// Also prepares a folder for a first run (--init).
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/curses_terminal.h"
#include "app/init_folder.h"
#include "app/terminal_locale.h"
#include "base/host_error.h"
#include "base/version.h"
#include "console/clock.h"
#include "console/console.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "menu/program.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr int kFolderBusyStatus = 4;

constexpr char kHelp[] =
    "Usage: fetchledger [--init | --help | --version]\n"
    "\n"
    "Keeps a catalogue of the files downloaded with Telix: reads the Telix usage\n"
    "log and keeps the names in ALPHA.FLG and EXTEN.FLG, with the settings in\n"
    "SETUP.FLG, all in the current folder, on a text screen of 80 columns by 25\n"
    "rows. The user's manual, FTLG24.DOC, describes every screen.\n"
    "\n"
    "  --init        put the shipped SETUP.FLG, empty ALPHA.FLG and EXTEN.FLG and\n"
    "                the manual FTLG24.DOC into the current folder where they are\n"
    "                missing (never over a file, in any letter case)\n"
    "  --help, -h    show this text\n"
    "  --version     show the version\n"
    "\n"
    "Environment:\n"
    "  FETCHLEDGER_DRIVE_A, FETCHLEDGER_DRIVE_C, ...\n"
    "                the folder that a DOS drive letter stands for in paths\n"
    "                (FETCHLEDGER_DRIVE_X for the drive X:)\n"
    "  FETCHLEDGER_PRINTER\n"
    "                the command that prints a report, split into words, with\n"
    "                the report on its standard input (lp when not set)\n"
    "  LANG, LC_ALL, LC_CTYPE\n"
    "                the locale; without a UTF-8 one the terminal is asked\n"
    "                whether it shows UTF-8, for the characters above 127\n"
    "\n"
    "Exit status: 0 after Quit, 1 after a fatal error, 2 for a wrong option or\n"
    "without a terminal, 4 when --init finds another copy at work in the folder.\n"
    "See Fetchledger(1).\n";

// Where the shipped files are: the installed copy (where the build put it, or
// beside this executable when the installation was moved), else the source tree's.
std::unique_ptr<fl::HostFiles> ShippedFiles() {
  std::vector<std::string> folders = {FETCHLEDGER_DATA_DIR};
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back((self.parent_path().parent_path() / "share/fetchledger").string());
  for (const std::string& folder : folders) {
    auto installed = fl::MakePosixFiles(folder);
    if (installed->exists("SETUP.FLG")) return installed;
  }
  return fl::MakePosixFiles(FETCHLEDGER_SOURCE_DATA_DIR);
}

int InitCurrentFolder() {
  try {
    auto folder = fl::MakePosixFiles(".");
    auto shipped = ShippedFiles();
    std::optional<std::vector<std::string>> report = fl::InitFolder(*folder, *shipped);
    if (!report) {
      std::fprintf(stderr,
                   "fetchledger: another copy of Fetchledger is working in this folder; "
                   "nothing was written.\n");
      return kFolderBusyStatus;
    }
    for (const std::string& line : *report) std::printf("%s\n", line.c_str());
    return 0;
  } catch (const fl::HostError& error) {
    std::fprintf(stderr, "fetchledger: the folder could not be prepared (%s).\n", error.what());
    return 1;
  }
}

int RunOnTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr,
                 "fetchledger needs a terminal: start it in a terminal window of at least\n"
                 "80 columns by 25 rows (fetchledger-replay runs it without one).\n");
    return kUsageStatus;
  }
  // The locale of the environment, or UTF-8 where the terminal shows it.
  fl::ChooseTerminalLocale();
  std::unique_ptr<fl::CursesTerminal> terminal;
  try {
    terminal = std::make_unique<fl::CursesTerminal>();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fetchledger needs a terminal it can draw on: %s.\n", error.what());
    return kUsageStatus;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "fetchledger: one option at most; see fetchledger --help\n");
    return kUsageStatus;
  }
  if (argc == 2) {
    std::string_view option = argv[1];
    if (option == "--help" || option == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (option == "--version") {
      std::printf("Fetchledger %s\n", fl::kVersionText);
      return 0;
    }
    if (option == "--init") return InitCurrentFolder();
    std::fprintf(stderr, "fetchledger: unknown option %s; see fetchledger --help\n", argv[1]);
    return kUsageStatus;
  }
  return RunOnTerminal();
}
