// BackupDataFile: the back-up question, the probe of the name (with the error
// handler's question for a name the system refuses) and the copy.
#include "store/backup.h"

#include "base/ascii_text.h"
#include "base/host_error.h"
#include "store/data_file.h"
#include "store/error_handler.h"

namespace fl {

std::string AskBackupName(Console& console, const std::string& listFileName, int emptyLinesBefore) {
  for (int line = 0; line < emptyLinesBefore; ++line) console.printText("");
  console.printText("Enter back-up filename for " + listFileName + ":");
  console.printText("(N)o back-up (Default = " + DefaultBackupName(listFileName) + ")");
  console.locate(console.cursorRow() - 2, 30 + static_cast<int>(listFileName.size()));
  std::string answer = console.inputLine("");
  console.printText("");
  return answer;
}

std::string DefaultBackupName(const std::string& listFileName) {
  return listFileName.substr(0, listFileName.size() >= 4 ? listFileName.size() - 4 : 0) + ".BAK";
}

std::optional<std::string> SettleBackupName(Services& services, std::string answer,
                                            const std::string& listFileName) {
  for (;;) {
    if (UpperCase(answer) == "N") return std::nullopt;
    if (answer.empty()) answer = DefaultBackupName(listFileName);
    try {
      services.files.probe(answer);
      return answer;
    } catch (const HostError& error) {
      if (!IsBadFileNameCode(error.code())) throw;
      answer = AskBackupNameAgain(services);
    }
  }
}

void BackupDataFile(Services& services, const Settings& settings, BackupsMade& made,
                    const std::string& listFileName) {
  if (!settings.backupBeforeUpdate) return;
  bool& done = SameIgnoringCase(listFileName, kExtenFileName) ? made.exten : made.alpha;
  if (done) return;

  std::string answer =
      settings.askBackupName ? AskBackupName(services.console, listFileName, 1) : "";
  std::optional<std::string> backupName = SettleBackupName(services, answer, listFileName);
  if (!backupName) return;  // asked again before the next rewrite
  services.run("copy " + listFileName + " " + *backupName);
  done = true;
}

bool BackupDue(const Settings& settings, const BackupsMade& made, const std::string& listFileName) {
  const bool done = SameIgnoringCase(listFileName, kExtenFileName) ? made.exten : made.alpha;
  return settings.backupBeforeUpdate && !done;
}

}  // namespace fl
