// Back-ups before a conversion. They follow the update's back-up dialog with
// its own spacing: the questions stand two lines lower, an empty line comes
// before each copy, and no list counts as already backed up.
#include "config/conversion_backups.h"

#include <optional>
#include <string>

#include "store/backup.h"
#include "store/data_file.h"

namespace fl {
namespace {

// Copies one list to its back-up; false when the user chose none.
bool BackUp(Services& services, const Settings& settings, const std::string& listFileName,
            int emptyLinesBefore) {
  std::string answer =
      settings.askBackupName ? AskBackupName(services.console, listFileName, emptyLinesBefore) : "";
  std::optional<std::string> backupName = SettleBackupName(services, answer, listFileName);
  if (!backupName) return false;
  services.console.printText("");
  services.run("copy " + listFileName + " " + *backupName);
  return true;
}

}  // namespace

void BackUpBeforeConversion(Services& services, const Settings& settings) {
  if (!settings.backupBeforeUpdate) return;
  bool alphaCopied = BackUp(services, settings, kAlphaFileName, 2);
  // After a copy its own lines stand above the next question; after "N" two
  // empty lines do.
  BackUp(services, settings, kExtenFileName, alphaCopied ? 0 : 2);
}

}  // namespace fl
