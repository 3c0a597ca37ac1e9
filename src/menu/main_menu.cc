// The main menu screen: a reverse title bar over the whole first row, the seven
// choices in the middle of the screen and the prompt for one key.
#include "menu/main_menu.h"

#include <string>

#include "base/version.h"
#include "console/keys.h"

namespace fl {

int MainMenu(Console& console) {
  console.clearScreen();
  console.setVideo(Video::Reverse);
  console.printText(std::string(" Fetchledger, Version ") + kVersionText, End::Stay);
  console.tabTo(54);
  console.printText("Telix Usage Log Compatible ");
  console.setVideo(Video::Normal);

  struct Entry {
    int row, column;
    const char* text;
  };
  static constexpr Entry kEntries[] = {
      {5, 30, "1. Update Data With"},     {6, 33, "Telix Usage Log"},
      {8, 30, "2. Display Data"},         {10, 30, "3. Configuration Setup"},
      {12, 30, "4. Enter Data Manually"}, {14, 30, "5. Filename Search"},
      {16, 30, "6. Print Data"},          {18, 30, "7. Quit Program"},
  };
  for (const Entry& entry : kEntries) {
    console.locate(entry.row, entry.column);
    console.printText(entry.text);
  }
  console.locate(22, 33);
  console.printText("Enter choice:", End::Stay);

  int choice = KeyValue(console.readKey());
  console.printNumber(static_cast<float>(choice));
  return choice;
}

}  // namespace fl
