// Keyboard soak: drives fetchledger-replay with long random key sequences over
// a folder of realistic files and checks, after every run, that the program
// neither crashed nor hung and that the lists and the settings on disk are
// still whole. Every run is reproducible from its seed.
//   fetchledger-soak --replay PATH [--runs N] [--keys K] [--seed S]
//                    [--timeout SECONDS] [--keep FOLDER] [--prepare FOLDER]
// Exits 0 when every run passed, 1 when one did not (its seed, keys and folder
// are kept under --keep, default ./soak-failures), 2 for a wrong command line.
// --prepare writes each run's starting folder and keys there without running,
// to look into a run by hand (fetchledger-replay --frames --keys ...).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/field_reader.h"
#include "base/host_error.h"
#include "host/host_files.h"
#include "settings/settings.h"
#include "store/neighbour_sort.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string replay;
  long runs = 20;
  long keys = 2000;
  unsigned long seed = 1;
  int timeoutSeconds = 60;
  std::string keep = "soak-failures";
  std::string prepare;  // when set: only write the runs' folders and keys there
};

std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---- The folder a run starts from ------------------------------------------

std::string RandomName(std::mt19937& random) {
  static const char* kExtensions[] = {"ZIP", "ARJ", "GIF", "TXT", "EXE", "ARC", "DOC", ""};
  static const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  std::uniform_int_distribution<int> length(1, 8), letter(0, int(kLetters.size()) - 1), ext(0, 7);
  std::string name;
  for (int i = length(random); i > 0; --i) name += kLetters[letter(random)];
  std::string extension = kExtensions[ext(random)];
  return extension.empty() ? name : name + "." + extension;
}

std::string DataFile(const std::vector<std::string>& names, const char* stamp) {
  std::vector<std::string> lines = {"Fetchledger v2.4", stamp, " 120000 ",
                                    " " + std::to_string(names.size()) + " "};
  lines.insert(lines.end(), names.begin(), names.end());
  return Crlf(lines);
}

// A catalogue of a few hundred names, a usage log with downloads before and
// after its stamp (single and batch, a name too long, one with a path), and
// settings with a small log buffer so that updates run in several chunks.
void SeedFolder(const fs::path& folder, std::mt19937& random) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back(RandomName(random));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::string> byExtension = names;
  std::stable_sort(byExtension.begin(), byExtension.end(), [](const auto& a, const auto& b) {
    return fl::SortsBefore(a, b, fl::SortOrder::ByExtension);
  });
  WriteFile(folder / "ALPHA.FLG", DataFile(names, " 930301 "));
  WriteFile(folder / "EXTEN.FLG", DataFile(byExtension, " 930301 "));
  WriteFile(folder / "SETUP.FLG",
            Crlf({"TELIX.USE", "", " 1000 ", " 40 ", "ENABLED", "YES", "no", " 3 "}));

  std::vector<std::string> log;
  int second = 0;
  auto stamp = [&](const char* date) {
    char text[32];
    std::snprintf(text, sizeof text, "%s  %02d:%02d:%02d  ", date, second / 3600 % 24,
                  second / 60 % 60, second % 60);
    ++second;
    return std::string(text);
  };
  std::uniform_int_distribution<int> batch(1, 4), kind(0, 9);
  for (const char* date : {"93-02-15", "93-04-15"}) {
    for (int entry = 0; entry < 40; ++entry) {
      log.push_back(stamp(date) + "Connect to Some BBS, 2400 baud");
      log.push_back(stamp(date) + "Download: Zmodem");
      for (int file = batch(random); file > 0; --file) {
        std::string name = RandomName(random);
        int odd = kind(random);
        if (odd == 0) name = "C:\\TELIX\\DL\\" + name;
        if (odd == 1) name = "AVERYLONGNAME" + name;
        std::string fileLine = stamp(date) + "++ File   " + name;
        log.push_back(fileLine);
        if (odd != 2) log.push_back(fileLine.substr(0, 20) + "++ Chars per second: 1638");
      }
      log.push_back(stamp(date) + "Disconnect");
    }
  }
  WriteFile(folder / "TELIX.USE", Crlf(log));
}

// ---- The keys of a run -------------------------------------------------------

// Words a user types at the program's prompts: names, patterns, listing
// requests, numbers, answers, and a few that must be refused.
const std::vector<std::string> kTypedWords = {"GAME.ZIP",
                                              "new.arc",
                                              "readme",
                                              "A.TXT",
                                              "LONGERNAME12.TXT",
                                              "X",
                                              "*.ZIP",
                                              "AB*.ZIP",
                                              "*",
                                              "A*B*",
                                              ".",
                                              ".ZIP",
                                              "dir",
                                              "zip",
                                              "gif",
                                              "c:\\",
                                              "c:\\*.zip/w",
                                              "e:\\",
                                              "\"A,B\"",
                                              "ab,c",
                                              "0",
                                              "1",
                                              "3",
                                              "12",
                                              "13",
                                              "99",
                                              "1000",
                                              "-5",
                                              "2.5",
                                              "N",
                                              "n",
                                              "Y",
                                              "A",
                                              "TELIX.USE",
                                              "FTLG.FLG",
                                              "ALPHA.FLG",
                                              "MY.BAK",
                                              "A<B",
                                              "NOWHERE\\X.FLG",
                                              ""};

std::string RandomKeys(std::mt19937& random, long count) {
  static const std::string kSingleKeys = "1234562yYnNmMeEsSaArRcCx0\r\r\r\x1b\b ";
  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<std::size_t> single(0, kSingleKeys.size() - 1),
      word(0, kTypedWords.size() - 1);
  std::string keys;
  while (static_cast<long>(keys.size()) < count) {
    int p = pick(random);
    if (p < 1) {
      keys += '7';  // quitting ends the run, so rarely
    } else if (p < 55) {
      keys += kSingleKeys[single(random)];
    } else {
      keys += kTypedWords[word(random)] + "\r";
    }
  }
  keys.resize(static_cast<std::size_t>(count));
  return keys;
}

// ---- Checks of the files left behind -----------------------------------------

// What is wrong with a data file, or nothing. A list is in its order; a name
// may stand twice in it only when an update was stopped between two chunks
// (repeated names are removed when the last chunk of the log is merged), which
// `repeats` counts. EXTEN.FLG may also be a copy of ALPHA.FLG (a conversion
// makes it one).
std::optional<std::string> DataFileFault(const std::string& text, fl::SortOrder order,
                                         const std::string& alphaText, long& repeats) {
  try {
    fl::FieldReader reader(text);
    if (reader.readField().compare(0, 14, "Fetchledger v2") != 0) return "a header of no 2.x file";
    reader.readNumber();
    reader.readNumber();
    float count = reader.readNumber();
    if (count < 0 || count != static_cast<float>(static_cast<long>(count))) return "a bad count";
    std::vector<std::string> names;
    for (long i = 0; i < static_cast<long>(count); ++i) names.push_back(reader.readField());
    if (!reader.atEnd()) return "more names than its count";
    if (order == fl::SortOrder::ByExtension && text == alphaText) return std::nullopt;
    for (std::size_t i = 1; i < names.size(); ++i) {
      if (fl::SortsBefore(names[i], names[i - 1], order)) {
        return "names out of order: " + names[i - 1] + ", " + names[i];
      }
      if (names[i] == names[i - 1]) ++repeats;
    }
  } catch (const fl::HostError& error) {
    return "cannot be read (" + std::to_string(fl::CodeNumber(error.code())) + ")";
  }
  return std::nullopt;
}

std::optional<std::string> FolderFault(const fs::path& folder, long& repeats) {
  const std::string alpha = ReadFile(folder / "ALPHA.FLG");
  if (auto fault = DataFileFault(alpha, fl::SortOrder::Alphabetical, alpha, repeats)) {
    return "ALPHA.FLG: " + *fault;
  }
  if (fs::exists(folder / "EXTEN.FLG")) {
    if (auto fault = DataFileFault(ReadFile(folder / "EXTEN.FLG"), fl::SortOrder::ByExtension,
                                   alpha, repeats)) {
      return "EXTEN.FLG: " + *fault;
    }
  }
  try {
    auto files = fl::MakePosixFiles(folder.string());
    fl::SettingsFile(*files).loadSettings();
  } catch (const fl::HostError& error) {
    return "SETUP.FLG cannot be read (" + std::to_string(fl::CodeNumber(error.code())) + ")";
  }
  // A rewrite in progress is a hidden ".NAME.fetchledger-XXXXXX" beside its file.
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.front() == '.' && name.find(".fetchledger-") != std::string::npos) {
      return "a temporary file left behind: " + name;
    }
  }
  return std::nullopt;
}

// ---- One run -------------------------------------------------------------------

struct RunOutcome {
  int status = -1;  // exit status; -1 when ended by a signal or the timeout
  bool timedOut = false;
  int signal = 0;
  long keysTaken = 0;  // keys the program read before it ended
};

// Runs the replay driver once over the keys; its final frame on standard output
// says how many keys it waited for ("=== frame N": N - 1 were taken).
RunOutcome RunReplay(const Options& options, const fs::path& folder, const fs::path& keys) {
  const fs::path frameFile = keys.string() + ".frame";
  pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    int frame = ::open(frameFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(frame, STDOUT_FILENO);
    ::setenv("FETCHLEDGER_PRINTER", "true", 1);
    ::setenv("FETCHLEDGER_DRIVE_C", folder.c_str(), 1);
    ::execl(options.replay.c_str(), options.replay.c_str(), "--keys", keys.c_str(), "--clock",
            "1994-01-05 00:05:00", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  RunOutcome outcome;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      outcome.timedOut = true;
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  std::istringstream header(ReadFile(frameFile));
  std::string marker, word;
  long frame = 0;
  if (header >> marker >> word >> frame && marker == "===" && frame > 0) {
    outcome.keysTaken = frame - 1;
  }
  fs::remove(frameFile);
  return outcome;
}

// Types the keys into the program, starting it again after each Quit or fatal
// report, as a user would, until every key is typed. Returns what went wrong.
std::optional<std::string> TypeAllKeys(const Options& options, const fs::path& folder,
                                       const std::string& keys, const fs::path& keyFile,
                                       std::map<int, long>& endings) {
  std::size_t typed = 0;
  while (typed < keys.size()) {
    WriteFile(keyFile, keys.substr(typed));
    RunOutcome outcome = RunReplay(options, folder, keyFile);
    if (outcome.timedOut) {
      return "no end within " + std::to_string(options.timeoutSeconds) + " seconds, " +
             std::to_string(typed) + " keys in";
    }
    if (outcome.signal != 0) return "ended by signal " + std::to_string(outcome.signal);
    if (outcome.status != 0 && outcome.status != 1 && outcome.status != 3) {
      return "exit status " + std::to_string(outcome.status);
    }
    ++endings[outcome.status];
    if (outcome.status == 3) return std::nullopt;  // every key typed
    if (outcome.keysTaken <= 0) return "the program ended without reading a key";
    typed += static_cast<std::size_t>(outcome.keysTaken);
  }
  return std::nullopt;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--replay") {
      options.replay = value;
    } else if (flag == "--runs") {
      options.runs = std::atol(value.c_str());
    } else if (flag == "--keys") {
      options.keys = std::atol(value.c_str());
    } else if (flag == "--seed") {
      options.seed = std::strtoul(value.c_str(), nullptr, 10);
    } else if (flag == "--timeout") {
      options.timeoutSeconds = std::atoi(value.c_str());
    } else if (flag == "--keep") {
      options.keep = value;
    } else if (flag == "--prepare") {
      options.prepare = value;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || (options.replay.empty() && options.prepare.empty()) || options.runs < 1 ||
      options.keys < 1) {
    return std::nullopt;
  }
  if (!options.replay.empty()) options.replay = fs::absolute(options.replay).string();
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: fetchledger-soak --replay PATH [--runs N] [--keys K] [--seed S] "
                 "[--timeout SECONDS] [--keep FOLDER] [--prepare FOLDER]\n");
    return 2;
  }
  std::map<int, long> statuses;  // exit status -> times the program ended so
  long keysTyped = 0;
  long runsWithRepeats = 0;
  for (long run = 0; run < options->runs; ++run) {
    const unsigned long seed = options->seed + static_cast<unsigned long>(run);
    std::mt19937 random(seed);
    fs::path folder =
        fs::temp_directory_path() / ("fetchledger-soak-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    SeedFolder(folder, random);
    const std::string keys = RandomKeys(random, options->keys);
    const fs::path keyFile = folder.string() + ".keys";
    if (!options->prepare.empty()) {
      fs::path prepared = fs::path(options->prepare) / ("seed-" + std::to_string(seed));
      fs::create_directories(prepared.parent_path());
      fs::remove_all(prepared);
      fs::rename(folder, prepared);
      WriteFile(prepared.string() + ".keys", keys);
      continue;
    }

    long repeats = 0;
    std::optional<std::string> fault = TypeAllKeys(*options, folder, keys, keyFile, statuses);
    if (!fault) fault = FolderFault(folder, repeats);
    if (fault) {
      fs::path kept = fs::path(options->keep) / ("seed-" + std::to_string(seed));
      fs::create_directories(kept.parent_path());
      fs::remove_all(kept);
      fs::rename(folder, kept);
      WriteFile(kept.string() + ".keys", keys);
      std::fprintf(stderr, "run with seed %lu: %s (folder and keys kept in %s)\n", seed,
                   fault->c_str(), kept.c_str());
      return 1;
    }
    if (repeats > 0) ++runsWithRepeats;
    keysTyped += static_cast<long>(keys.size());
    fs::remove_all(folder);
    fs::remove(keyFile);
  }
  if (!options->prepare.empty()) return 0;
  std::printf("%ld runs, %ld keys typed, seeds %lu to %lu: no crash, no hang, every list whole",
              options->runs, keysTyped, options->seed,
              options->seed + static_cast<unsigned long>(options->runs) - 1);
  std::printf(
      " (the program was started again %ld times after Quit and %ld after a fatal report;"
      " %ld runs left a name twice in a list, as an update stopped between chunks does)\n",
      statuses[0], statuses[1], runsWithRepeats);
  return 0;
}
