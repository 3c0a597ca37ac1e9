// The shipped files are found where the installation put them (or beside the
// executable when the installation was moved), else in the source tree; a
// folder is prepared from them only where its files are missing.
#include "app/init_option.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/error_words.h"
#include "app/exit_status.h"
#include "app/init_folder.h"
#include "base/ascii_text.h"
#include "settings/settings.h"

namespace fl {

namespace {

// The folder text is kept for error lines. The files object reads that same folder.
struct Shipped {
  std::string folder;
  std::unique_ptr<HostFiles> files;
};

// Tries the build-time data folder first, then share/fetchledger two levels above the executable.
// For example, /usr/local/bin/fetchledger gives /usr/local/share/fetchledger. The first folder
// that holds the settings file wins.
Shipped ShippedFiles() {
  std::vector<std::string> folders = {FETCHLEDGER_DATA_DIR};
  std::error_code error;
  // The error_code overload raises nothing. When the link cannot be read, only the build-time
  // folder is tried.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back((self.parent_path().parent_path() / "share/fetchledger").string());
  for (const std::string& folder : folders) {
    auto installed = MakePosixFiles(folder);
    if (installed->exists(kSettingsFileName)) return {folder, std::move(installed)};
  }
  // This fallback is not checked. A file missing here surfaces later as an InitFailure whose
  // shipped flag is true.
  return {FETCHLEDGER_SOURCE_DATA_DIR, MakePosixFiles(FETCHLEDGER_SOURCE_DATA_DIR)};
}

}  // namespace

int InitOption(HostFiles& folder, bool wait, std::ostream& out, std::ostream& err) {
  Shipped shipped = ShippedFiles();
  try {
    std::optional<std::vector<std::string>> report =
        InitFolder(folder, *shipped.files, wait ? HoldWait::UntilFree : HoldWait::No);
    if (!report) {
      err << "fetchledger: another copy of Fetchledger is working in this folder; "
             "nothing was written (--wait waits for it).\n";
      return kStatusFolderBusy;
    }
    for (const std::string& line : *report) out << line << '\n';
    return kStatusDone;
  } catch (const InitFailure& failure) {
    // A shipped file is named by its full path in the shipped folder. A file in the user's folder
    // keeps its bare name, which FailureLine shows in upper case.
    const std::string file = failure.shipped ? shipped.folder + "/" + failure.name : failure.name;
    err << "fetchledger: " << FailureLine(file, failure.code)
        << "; the folder is not prepared (files written before stay).\n";
  } catch (const HostError& error) {
    err << "fetchledger: this folder cannot be held for writing: " << ErrorWords(error.code())
        << ".\n";
  }
  return kStatusFileError;
}

std::optional<int> OfferToPrepare(HostFiles& folder, std::istream& in, std::ostream& out,
                                  std::ostream& err) {
  if (folder.exists(kSettingsFileName)) return std::nullopt;
  out << "There is no SETUP.FLG in " << folder.currentDirectoryText()
      << ": no catalogue is kept here yet.\n"
      << "Prepare this folder for a new catalogue, as fetchledger --init does? (y/N) "
      << std::flush;
  std::string answer;
  std::getline(in, answer);
  // The answer is accepted only when, trimmed and upper-cased, it starts with Y, so " yes" counts.
  // An empty line, or end of input leaving the answer empty, counts as no.
  if (UpperCase(TrimBlanks(answer)).rfind('Y', 0) != 0) {
    err << "fetchledger: nothing was written. Start fetchledger in the folder that holds "
           "your catalogue, or prepare this one with fetchledger --init.\n";
    return kStatusFileError;
  }
  // Never waits for the folder: a busy or failed preparation ends the program with InitOption's
  // status.
  if (int status = InitOption(folder, false, out, err); status != kStatusDone) return status;
  out << "Hit <Enter> to start Fetchledger: " << std::flush;
  // Lets the user read the report before the screen takes over the terminal. The line read is
  // discarded.
  std::getline(in, answer);
  return std::nullopt;
}

}  // namespace fl
