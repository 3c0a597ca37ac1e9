// The working state of one main-menu pass: created by the menu loop when a
// choice is accepted, dropped when the function returns, so that nothing but
// the files on disk carries over from one function to the next.
#pragma once

#include <string>

#include "console/console.h"
#include "console/host_files.h"
#include "console/host_shell.h"
#include "settings/settings.h"
#include "store/record_list.h"

namespace fl {

inline constexpr const char* kAlphaFileName = "ALPHA.FLG";
inline constexpr const char* kExtenFileName = "EXTEN.FLG";
inline constexpr const char* kVersionText = "2.4";
inline constexpr const char* kShortVersionText = "24";

struct MenuPass {
  MenuPass(Console& console, HostFiles& files, HostShell& shell)
      : console(console), files(files), shell(shell) {}

  Console& console;
  HostFiles& files;
  HostShell& shell;
  Settings settings;
  int menuChoice = 0;
  int configChoice = 0;
  int passNumber = 1;  // 1: ALPHA.FLG, 2: EXTEN.FLG
  RecordList records;

  // Left by the error handler for the steps that ask it for another name.
  std::string currentDirectory;
  std::string oldFileName;
  std::string backupFileName;
  bool backupNameRetry = false;

  const char* currentListFile() const { return passNumber == 1 ? kAlphaFileName : kExtenFileName; }
};

}  // namespace fl
