// The capacity screen. A value below 100 is taken as a slip and replaced by
// 1000, a size every machine of the program's users could hold.
#include "config/capacity_screen.h"

namespace fl {
namespace {

constexpr float kLowestMaximum = 100;
constexpr float kMaximumForTooLow = 1000;

// These lines are printed one per row from row 7, each with its own line end.
constexpr const char* kExplanation[] = {
    "You are given the option to vary the capacity of your",
    "data files in order to keep from dedicating more memory",
    "than necessary to the string variable dimensions.  Don't",
    "worry about setting it too low.  FTLG will alert you if",
    "the maximum is too low.  The lower you keep the maximum,",
    "the more memory will be available for running the program.",
    "If you run out of memory, try lowering the maximum.",
};

}  // namespace

float AskMaximumRecords(Console& console, float current) {
  console.clearScreen();
  console.printText("Maximum Data File Capacity Configuration");
  console.locate(4, 1);
  console.printText("Current maximum number of records for data files:", End::Stay);
  // The number stays on the label's row, since that label ends with End::Stay.
  console.printNumber(current);
  console.locate(7, 1);
  for (const char* line : kExplanation) console.printText(line);
  console.locate(16, 1);
  float value = console.inputNumber("Enter new maximum or hit <Enter> for the current value: ");
  // The substitution comes before the range check, so a current value below 100 kept with Enter is
  // also replaced: current 50, Enter, gives 50, then 1000.
  if (value == 0) value = current;
  // The limit is inclusive: 100 is kept, while 99.5 or -5 become 1000.
  if (value < kLowestMaximum) {
    console.locate(20, 1);
    console.printText("That value is too low.  Maximum will be set at 1000.");
    console.printText("");
    console.waitForEnter("Hit <Enter> ");
    value = kMaximumForTooLow;
  }
  return value;
}

}  // namespace fl
