// BackupDataFile: the back-up question, the probe of the name (with the error
// handler's dialog for a name the system refuses) and the copy.
#include "store/backup.h"

#include <string>

#include "console/ascii_text.h"
#include "console/host_error.h"
#include "shell/error_handler.h"

namespace fl {
namespace {

bool isBadFileName(int code) {
  return code == ErrorCode::kBadFileNameOrNumber || code == ErrorCode::kBadFileName;
}

// "ALPHA.FLG" -> "ALPHA.BAK".
std::string defaultBackupName(const std::string& listFileName) {
  return listFileName.substr(0, listFileName.size() >= 4 ? listFileName.size() - 4 : 0) + ".BAK";
}

// Asks under the two prompt lines, the answer typed one blank after the colon.
std::string askBackupName(Console& console, const std::string& listFileName) {
  console.printText("");
  console.printText("Enter back-up filename for " + listFileName + ":");
  console.printText("(N)o back-up (Default = " + defaultBackupName(listFileName) + ")");
  console.locate(console.cursorRow() - 2, 30 + static_cast<int>(listFileName.size()));
  std::string answer = console.inputLine("");
  console.printText("");
  return answer;
}

}  // namespace

void BackupDataFile(MenuPass& pass, MergeSession& session, const std::string& listFileName) {
  if (!pass.settings.backupsEnabled()) return;
  bool& done =
      upperCase(listFileName) == kExtenFileName ? session.extenBackedUp : session.alphaBackedUp;
  if (done) return;

  pass.backupFileName =
      pass.settings.askBackupName == "no" ? "" : askBackupName(pass.console, listFileName);
  for (;;) {
    if (upperCase(pass.backupFileName) == "N") return;  // asked again before the next write
    if (pass.backupFileName.empty()) pass.backupFileName = defaultBackupName(listFileName);
    try {
      pass.files.probe(pass.backupFileName);
    } catch (const HostError& error) {
      bool asksForName = pass.menuChoice == 1 || pass.menuChoice == 4;
      if (!isBadFileName(error.code()) || !asksForName) throw;
      AfterError after = handleError(pass, error.code());
      if (after == AfterError::MainMenu) throw ReturnToMainMenu{};
      if (after != AfterError::GoOn) throw;
      if (pass.backupNameRetry) {
        pass.backupNameRetry = false;
        continue;
      }
    }
    break;
  }
  pass.shell.runCommand("copy " + listFileName + " " + pass.backupFileName, pass.console);
  done = true;
}

}  // namespace fl
