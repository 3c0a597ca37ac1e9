// The capacity screen shared by every way of adding names: the update's
// chunks and the extension pass of a manual entry.
#include "store/capacity_exceeded.h"

namespace fl {

void CapacityExceeded(Services& services, const std::string& listFileName, float maxRecords) {
  services.beforeAsking(QuestionKind::NamesBeyondCapacity, listFileName);
  Console& console = services.console;
  console.clearScreen();
  console.printText("The data file capacity of", End::Stay);
  console.printNumber(maxRecords, End::Stay);
  console.printText("has been exceeded.");
  console.printText("Choose Configuration Setup from the main menu to");
  console.printText("allow for more records.");
  console.printText("");
  console.waitForEnter("Hit <Enter> ");
}

}  // namespace fl
