// The questions read one key each, taken as a digit (any other key is 0). The
// list question starts again on a cleared screen after a wrong digit; the
// destination and margin questions ask again below.
#include "print/print_questions.h"

#include <initializer_list>

#include "console/keys.h"

namespace fl {

namespace {

constexpr int kHighestMargin = 6;

void PrintLines(Console& console, std::initializer_list<const char*> lines) {
  for (const char* line : lines) console.printText(line);
}

// "Enter choice (Default = 1)": a key of no digit value means 1. The value is
// echoed as a number behind the prompt; the line goes on.
int AskNumberedChoice(Console& console) {
  console.printText("Enter choice (Default = 1)", End::Stay);
  int value = KeyValue(console.readKey());
  if (value == 0) value = 1;
  console.printNumber(static_cast<float>(value), End::Stay);
  return value;
}

ReportList AskList(Console& console) {
  for (;;) {
    console.clearScreen();
    console.setVideo(Video::Reverse);
    console.printText(" Fetchledger Data Printer ");
    console.setVideo(Video::Normal);
    PrintLines(console,
               {"", "", "Print which list?", "1. Alphabetical list", "2. Extension list", ""});
    int value = AskNumberedChoice(console);
    if (value == 1 || value == 2) {
      PrintLines(console, {"", ""});
      return value == 1 ? ReportList::Alphabetical : ReportList::Extension;
    }
    console.beep();
  }
}

bool AskToPrinter(Console& console) {
  for (;;) {
    PrintLines(console,
               {"", "Send output where?", "1. Printer (LPT1) and disk", "2. Disk only", ""});
    int value = AskNumberedChoice(console);
    if (value == 1 || value == 2) {
      console.printText("");
      return value == 1;
    }
    console.beep();
    PrintLines(console, {"", ""});
  }
}

// The margin, or nothing for A (either case), which is echoed as 0.
std::optional<int> AskTopMargin(Console& console) {
  for (;;) {
    console.printText("");
    console.printText("Enter top margin (0-6 lines) or (A)bort:", End::Stay);
    int key = UpperKey(console.readKey());
    int value = KeyValue(key);
    console.printNumber(static_cast<float>(value));
    if (key == 'A') return std::nullopt;
    if (value <= kHighestMargin) return value;
    console.beep();
  }
}

}  // namespace

std::optional<PrintChoices> AskPrintChoices(Console& console) {
  PrintChoices choices;
  choices.list = AskList(console);
  choices.toPrinter = AskToPrinter(console);
  console.printText("");
  console.printText(choices.list == ReportList::Alphabetical
                        ? "Output file is ALPHAPRN.FLG in ASCII format."
                        : "Output file is EXTENPRN.FLG in ASCII format.");
  std::optional<int> margin = AskTopMargin(console);
  if (!margin) return std::nullopt;
  choices.topMargin = *margin;
  console.printText("");
  return choices;
}

}  // namespace fl
