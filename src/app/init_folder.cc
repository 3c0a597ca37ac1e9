// Seeding a folder with the shipped settings, empty data files and the user's
// manual, never over a file the user already has, and never while another copy
// of the program works there.
#include "app/init_folder.h"

#include "base/version.h"

namespace fl {

const std::vector<std::string>& InitialFileNames() {
  // The manual is the one the fatal error report and the closing text name.
  static const std::vector<std::string> names = {"SETUP.FLG", "ALPHA.FLG", "EXTEN.FLG",
                                                 std::string("FTLG") + kShortVersionText + ".DOC"};
  return names;
}

std::optional<std::vector<std::string>> InitFolder(HostFiles& folder, HostFiles& shipped,
                                                   HoldWait wait) {
  // A copy at work in the folder could be writing the very files looked for.
  std::unique_ptr<FolderHold> hold = folder.holdFolder(wait);
  if (!hold) return std::nullopt;
  std::vector<std::string> report;
  for (const std::string& name : InitialFileNames()) {
    if (folder.exists(name)) {
      report.push_back(name + " is already here; left as it is.");
      continue;
    }
    std::string contents;
    try {
      contents = shipped.readAll(name);
    } catch (const HostError& error) {
      throw InitFailure{name, true, error.code()};
    }
    try {
      std::unique_ptr<FileWriter> writer = folder.openWrite(name);
      writer->write(contents);
      writer->commit();
    } catch (const HostError& error) {
      throw InitFailure{name, false, error.code()};
    }
    report.push_back(name + " written.");
  }
  return report;
}

}  // namespace fl
