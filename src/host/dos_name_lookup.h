// Where a DOS name leads on this host: its drive or folder, each part matched
// against the folder's entries without regard to case (the exact spelling
// first), and the entry found, or the name a new file gets.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fl {

// Where a name leads: the folder that holds the entry, and the entry's name on
// disk (or the name as given when there is no such entry yet).
struct Location {
  std::string folder;
  std::string leaf;
  bool found = false;
  bool isDirectory = false;
  std::string path() const;
};

// Names read relative to the program's folder: '\' and '/' separate the parts,
// drive X: is $FETCHLEDGER_DRIVE_X, a name starting with '/' is a host path and
// one starting with '\' starts at the root of the mapped drive that holds the
// folder (the host's root when none does).
class DosNames {
 public:
  explicit DosNames(const std::string& rootFolder);

  // The program's folder, absolute.
  const std::string& root() const { return root_; }
  // Resolves a file name. Raises 64 (bad name, or no file name at all) and 76
  // (a folder on the way is missing).
  Location locateFile(const std::string& name) const;
  // Resolves a folder name; empty is the program's folder. Raises 64, 76.
  std::string locateDirectory(const std::string& path) const;
  // The program's folder as a DOS path ("C:\TELIX") where a drive maps to it,
  // else the host path.
  std::string currentDirectoryText() const;

 private:
  struct Drive {
    char letter;
    std::string folder;  // canonical
  };
  struct SplitName {
    std::string start;                    // host folder the name starts from
    std::vector<std::string> components;  // what follows, separators dropped
  };

  std::optional<Drive> driveHoldingRoot() const;
  SplitName split(const std::string& name) const;
  std::string enterFolders(const SplitName& split, std::size_t count) const;

  std::string root_;
};

}  // namespace fl
