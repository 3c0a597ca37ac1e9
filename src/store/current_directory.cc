// Learning the current directory the way the program always has, through a
// scratch file the command line writes, with the host's own answer to fall
// back on when that file cannot be made.
#include "store/current_directory.h"

#include "console/host_error.h"

namespace fl {

std::string LearnCurrentDirectory(Services& services) {
  try {
    services.run("cd > curdir.flg");
    FieldReader reader = openRead(services.files, "curdir.flg");
    std::string directory = reader.atEnd() ? "" : reader.readField();
    services.files.deleteFile("curdir.flg");
    return directory;
  } catch (const HostError&) {
    return services.files.currentDirectoryText();
  }
}

}  // namespace fl
