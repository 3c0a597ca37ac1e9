// The title bar of the manual entry, the video set back to normal at once.
#include "entry/entry_title.h"

namespace fl {

void ShowEntryTitle(Console& console) {
  console.clearScreen();
  console.setVideo(Video::Reverse);
  console.printText(" Fetchledger Manual Data Entry ", End::Stay);
  console.setVideo(Video::Normal);
  console.printText("");
}

}  // namespace fl
