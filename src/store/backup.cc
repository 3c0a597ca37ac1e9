// BackupDataFile: the back-up question, the probe of the name (with the report
// of a name the system refuses and the question for another one) and the copy.
#include "store/backup.h"

#include "base/ascii_text.h"
#include "base/host_error.h"
#include "store/data_file.h"
#include "store/failure_dialog.h"

namespace fl {
namespace {

// The probe refused the name: "Bad file name." below the report's opening and
// the question for another name, whichever list it was for. Returns the
// answer as typed ("N" for no back-up, empty for the default name).
std::string AskBackupNameAgain(Services& services) {
  Console& console = services.console;
  OpenFailureReport(services, ErrorCode::kBadFileName);
  console.printText("");
  std::string answer = AskWithHintBelow(
      console, "Enter back-up filename:", "(N)o back-up (Default = <filename>.BAK)");
  console.printText("");
  return answer;
}

}  // namespace

std::string AskBackupName(Console& console, const std::string& listFileName, int emptyLinesBefore) {
  for (int line = 0; line < emptyLinesBefore; ++line) console.printText("");
  std::string answer =
      AskWithHintBelow(console, "Enter back-up filename for " + listFileName + ":",
                       "(N)o back-up (Default = " + DefaultBackupName(listFileName) + ")");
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
      if (!IsBadFileName(error.code())) throw;
      services.beforeAsking(QuestionKind::BackupNameRefused, answer);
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
