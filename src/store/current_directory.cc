// Learning the current directory the way the program always has, through a
// scratch file the command line writes. Where that file cannot be made (a
// folder the user may not write) or comes back empty (a full disk takes the
// empty file but not the line), the host is asked directly, so that no message
// of the failed command lands on the screen that shows the answer.
#include "store/current_directory.h"

#include "base/host_error.h"

namespace fl {

std::string LearnCurrentDirectory(Services& services) {
  constexpr const char* kScratchFile = "curdir.flg";
  try {
    services.files.probe(kScratchFile);
  } catch (const HostError&) {
    return services.files.currentDirectoryText();
  }
  try {
    services.run(std::string("cd > ") + kScratchFile);
    FieldReader reader = services.files.openRead(kScratchFile);
    std::string directory = reader.atEnd() ? "" : reader.readField();
    services.files.deleteFile(kScratchFile);
    return directory.empty() ? services.files.currentDirectoryText() : directory;
  } catch (const HostError&) {
    if (services.files.exists(kScratchFile)) {
      try {
        services.files.deleteFile(kScratchFile);
      } catch (const HostError&) {
      }
    }
    return services.files.currentDirectoryText();
  }
}

}  // namespace fl
