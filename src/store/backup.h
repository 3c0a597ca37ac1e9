// Before a data file is rewritten, a copy of the old one is kept when the
// settings ask for it, under a name asked for or formed from the file's name.
#pragma once

#include <optional>
#include <string>

#include "settings/settings.h"
#include "store/services.h"

namespace fl {

// Which lists have been copied to their back-up in this operation: each at
// most once, before its first rewrite.
struct BackupsMade {
  bool alpha = false;
  bool exten = false;
};

// "ALPHA.FLG" -> "ALPHA.BAK": the name without its last four characters, ".BAK".
std::string DefaultBackupName(const std::string& listFileName);

// The question for the back-up name of listFileName, below that many empty
// lines: two prompt lines, the answer typed one blank after the colon, the
// cursor below both afterwards. Returns the answer as typed. Raises nothing.
std::string AskBackupName(Console& console, const std::string& listFileName, int emptyLinesBefore);

// Turns the user's answer into the back-up file to copy to: "N" (either case)
// means no back-up, empty means the default name. The name is probed (created
// empty when missing); a name the system refuses (kBadFileNameOrNumber,
// kBadFileName) is reported as a failure, opened as services.reportOpening()
// says, that ends in the question for another name, as often as needed. Other
// failures of the probe are raised (kFileNotFound, kPathFileAccess,
// kPathNotFound ...).
std::optional<std::string> SettleBackupName(Services& services, std::string answer,
                                            const std::string& listFileName);

// Copies listFileName to its back-up file, asking for the name unless the
// settings say to use the default; does nothing when back-ups are off or this
// list was already backed up in this operation. An answer of "N" leaves the
// list to be asked about again before its next rewrite. Raises what
// SettleBackupName raises.
void BackupDataFile(Services& services, const Settings& settings, BackupsMade& made,
                    const std::string& listFileName);

// Whether BackupDataFile would ask or copy for listFileName now (back-ups on,
// and none made of that list yet), so that what waits to be written can reach
// the disk first. Raises nothing.
bool BackupDue(const Settings& settings, const BackupsMade& made, const std::string& listFileName);

}  // namespace fl
