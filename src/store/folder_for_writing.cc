// The one line a second copy of the program is told when the folder is taken.
// On the screen it never waits for the other copy: the user decides when to
// try again.
#include "store/folder_for_writing.h"

namespace fl {

std::unique_ptr<FolderHold> HoldFolderForWriting(Services& services, HoldWait wait) {
  std::unique_ptr<FolderHold> hold = services.files.holdFolder(wait);
  if (hold) return hold;
  Console& console = services.console;
  console.printText("");
  console.beep();
  console.printText("Another copy of Fetchledger is working in this folder.");
  console.printText("");
  console.printText("Hit any key: ", End::Stay);
  console.readKey();
  return nullptr;
}

}  // namespace fl
