// What the tests of the Configuration Setup share: the prompts that tell which
// menu a run ended on, and a folder holding both lists and an old data file.
#pragma once

#include <string>
#include <vector>

#include "support/scenario.h"

namespace fl::test {

// Row 17 of the setup menu and row 22 of the main menu, while they wait.
inline const std::string kSetupMenuPrompt = "Input choice: (Hit <Enter> for main menu)";
inline const std::string kMainMenuPrompt = std::string(32, ' ') + "Enter choice:";

// The lists before a conversion.
inline const std::string kAlphaBefore = DataFile({930401, 90500}, {"KEEP.ZIP", "ME.ARC"});
inline const std::string kExtenBefore = DataFile({930401, 90500}, {"ME.ARC", "KEEP.ZIP"});

// An old data file: a first line, the count (the number of names unless
// given) and the names.
inline std::string OldDataFile(const std::vector<std::string>& names,
                               const std::string& count = "") {
  std::vector<std::string> lines = {
      "FTLG data file v1.5", count.empty() ? " " + std::to_string(names.size()) + " " : count};
  lines.insert(lines.end(), names.begin(), names.end());
  return Crlf(lines);
}

// Both lists, FTLG.FLG holding the old names, and SETUP.FLG with the values given.
inline void PrepareConversion(Scenario& s, const std::vector<std::string>& oldNames,
                              const SetupValues& setup = {}) {
  s.file("SETUP.FLG", SetupFile(setup));
  s.file("ALPHA.FLG", kAlphaBefore).file("EXTEN.FLG", kExtenBefore);
  s.file("FTLG.FLG", OldDataFile(oldNames));
}

}  // namespace fl::test
