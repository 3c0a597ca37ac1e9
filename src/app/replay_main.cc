// fetchledger-replay: runs the whole program in the current directory on a
// virtual screen, with keys from a file or standard input, and prints the screen
// as text frames. Screen tests, benchmarks and acceptance checks drive it.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/version.h"
#include "console/clock.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "menu/program.h"

namespace {

// Status 2 covers both a rejected argument and a key file that cannot be opened; status 3 is
// chosen only when ScriptedTerminal raises ScriptExhausted.
constexpr int kUsageStatus = 2;
constexpr int kKeysRanOutStatus = 3;

// Goes to standard error after a parse failure, and to standard output just before kHelp with
// --help, so kHelp's first line is indented to sit under it.
constexpr char kUsage[] =
    "Usage: fetchledger-replay [--keys FILE] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--frames]\n";

constexpr char kHelp[] =
    "       fetchledger-replay --help | --version\n"
    "\n"
    "Runs Fetchledger's menu in the current folder on a virtual screen of 80 columns\n"
    "by 25 rows, for tests and scripted checks, and prints the screen as text frames.\n"
    "The keys are the bytes of FILE (standard input without --keys), one byte per\n"
    "keystroke; newline and carriage return are Enter, byte 27 is Escape.\n"
    "\n"
    "  --keys FILE   read the keys from FILE\n"
    "  --clock \"YYYY-MM-DD HH:MM:SS\"\n"
    "                fix the date and time the program sees\n"
    "  --frames      also print a frame each time the program waits for a key,\n"
    "                before that key is taken\n"
    "  --help, -h    show this text\n"
    "  --version     show the version\n"
    "\n"
    "When the program waits for a key and none is left, the final frame is printed.\n"
    "A frame is a line \"=== frame N wait=KIND cursor=R,C bells=B\" (KIND is key,\n"
    "line or end), the 25 rows with trailing blanks removed, \"--- reverse\" and 25\n"
    "lines with '#' for each cell in reverse video. Bytes above 127 are written as\n"
    "they are.\n"
    "\n"
    "Exit status: 0 after Quit, 1 after a fatal error report, 2 for a wrong\n"
    "argument or a key file that cannot be read, 3 when the program waited for a\n"
    "key and none was left.\n"
    "See fetchledger-replay(1).\n";

// Filled by ParseOptions: no keysFile means standard input, no clock means the system clock; help
// and version are set only when that option is the sole argument.
struct Options {
  std::optional<std::string> keysFile;
  std::optional<fl::DateTime> clock;
  bool frames = false;
  bool help = false;
  bool version = false;
};

// Reads "YYYY-MM-DD HH:MM:SS" exactly, with a plausible date and time.
std::optional<fl::DateTime> ParseClock(std::string_view text) {
  // The length is checked first so that the loop below never indexes past the end of text.
  if (text.size() != 19) return std::nullopt;
  // Each 'd' position needs a digit and every other position the exact separator, so "1:2" or a
  // blank instead of a digit is refused here.
  const std::string_view shape = "dddd-dd-dd dd:dd:dd";
  for (std::size_t i = 0; i < shape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
  }
  // std::stoi cannot throw here, because every field was already found to be digits only.
  auto number = [&](std::size_t at, std::size_t length) {
    return std::stoi(std::string(text.substr(at, length)));
  };
  fl::DateTime t{number(0, 4),  number(5, 2),  number(8, 2),
                 number(11, 2), number(14, 2), number(17, 2)};
  // Each field is checked against a fixed range of its own: the day is 1 to 31 whatever the month,
  // and the year is taken as it stands.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
      t.second > 59) {
    return std::nullopt;
  }
  return t;
}

// Prints its own complaint before returning nothing; main then adds the usage line. A repeated
// --keys or --clock keeps the last value given.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option == "--help" || option == "-h" || option == "--version") {
      // With any other argument the count is above 2, so "--frames --help" is refused rather than
      // silently ignoring one of them.
      if (argc != 2) {
        std::fprintf(stderr, "fetchledger-replay: %s goes alone\n", argv[i]);
        return std::nullopt;
      }
      options.help = option != "--version";
      options.version = option == "--version";
    } else if (option == "--frames") {
      options.frames = true;
    } else if (option == "--keys" && i + 1 < argc) {
      options.keysFile = argv[++i];
    } else if (option == "--clock" && i + 1 < argc) {
      options.clock = ParseClock(argv[++i]);
      if (!options.clock) {
        std::fprintf(stderr, "fetchledger-replay: --clock wants \"YYYY-MM-DD HH:MM:SS\"\n");
        return std::nullopt;
      }
    } else {
      std::fprintf(stderr, "fetchledger-replay: unexpected argument %s\n", argv[i]);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return kUsageStatus;
  }
  // Help is tested before version; ParseOptions never sets both.
  if (options->help) {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (options->version) {
    std::printf("fetchledger-replay (Fetchledger %s)\n", fl::kVersionText);
    return 0;
  }

  // The key file is the caller's, named by a host path: read as it is, not
  // through the program's DOS-style names.
  std::string keys;
  if (options->keysFile) {
    // Binary mode hands over every byte unchanged, so each one becomes exactly one keystroke.
    std::ifstream in(*options->keysFile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "fetchledger-replay: cannot read the keys from %s\n",
                   options->keysFile->c_str());
      return kUsageStatus;
    }
    keys.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    // Standard input is read to its end before the program starts, so every key must already be
    // there.
    keys.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }

  fl::ScriptedTerminal terminal(keys);
  // Counts the waits so that frames are numbered from 1; the final frame takes the next number.
  int waits = 0;
  // Runs at each wait, before that key is taken; with --frames it prints the screen as it was at
  // that moment.
  terminal.onWait([&](const fl::Frame& frame) {
    ++waits;
    if (options->frames) std::cout << fl::FormatFrame(waits, frame);
  });

  std::unique_ptr<fl::Clock> clock;
  if (options->clock) {
    clock = std::make_unique<fl::FixedClock>(*options->clock);
  } else {
    clock = std::make_unique<fl::SystemClock>();
  }
  fl::Console console(terminal, *clock);
  auto files = fl::MakePosixFiles(".");
  auto shell = fl::MakeBuiltinShell(*files);

  int status = 0;
  try {
    status = fl::RunProgram(console, *files, *shell);
    // A frame already marked ended is not ended again, so the final frame shows wait=end exactly
    // once.
    if (!terminal.lastFrame().ended) console.programEnded();
  } catch (const fl::ScriptExhausted&) {
    // Running out of keys is not an error here: control falls through and the final frame is still
    // printed.
    status = kKeysRanOutStatus;
  } catch (const std::exception& error) {
    // Frames already written are flushed before the message, so they come out ahead of it; no
    // final frame follows a fatal error.
    std::cout.flush();
    std::fprintf(stderr, "fetchledger-replay: %s\n", error.what());
    return 1;
  }
  // The final frame: the wait no key was left for, or the end.
  std::cout << fl::FormatFrame(waits + 1, terminal.lastFrame());
  std::cout.flush();
  return status;
}
