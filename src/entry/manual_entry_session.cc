// The manual entry session from its first screen to the hand-over: the count
// line, the prompts numbered with the record each name will take, the checks
// of a typed line, the limits of the list and of a session, and the review.
// The typed names are kept apart from the loaded list until the hand-over, so
// every way out before it leaves the data files as they were.
#include "entry/manual_entry_session.h"

#include "base/ascii_text.h"
#include "base/number_format.h"
#include "console/keys.h"
#include "entry/directory_listing_aid.h"
#include "entry/entry_slots.h"
#include "entry/entry_title.h"
#include "entry/fix_entry.h"
#include "entry/hand_over.h"
#include "entry/review_screen.h"
#include "entry/typed_name_check.h"

namespace fl {
namespace {

// A free slot count at or below this is warned about before each prompt.
constexpr long kFewSlotsLeft = 5;
// The session count above which each prompt says how many more names it takes.
constexpr long kSessionWarningAfter = 144;

enum class AfterInput { Review, MainMenu };

void PrintHelpLines(Console& console) {
  console.printText("Enter DIR, GIF, ZIP, EXE, ARJ, ARC, DOC, or TXT for a directory,");
  console.printText("or enter your own path and file parameters. Ex., c:\\mysub\\*.zip/w");
  console.printText("");
}

// The first screen: the title and the count line. Returns false, after the
// no-room lines and Enter, when the list is full already.
bool ShowStart(Console& console, const EntrySlots& slots) {
  ShowEntryTitle(console);
  console.locate(3, 1);
  console.printText(CountText(slots.recorded) + " filenames have been recorded.  Current limit is" +
                    TextForm(static_cast<float>(slots.maximum)) + ".");
  console.printText("");
  if (slots.recorded >= slots.maximum) {
    console.printText("");
    console.printText("Sorry, you have no more room.  Choose Configuration Setup");
    console.printText("from main menu to increase your data file limit.");
    console.printText("");
    console.printText("");
    console.waitForEnter("Hit <Enter> ");
    return false;
  }
  PrintHelpLines(console);
  return true;
}

void PrintWarnings(Console& console, const EntrySlots& slots) {
  const long slot = slots.nextSlot();
  if (slot > slots.maximum - kFewSlotsLeft) {
    console.printText("");
    console.printText("WARNING: You have room for only", End::Stay);
    console.printNumber(static_cast<float>(slots.maximum - slot + 1), End::Stay);
    console.printText("more filenames!");
  }
  if (slots.count() > kSessionWarningAfter) {
    console.printText("");
    console.printText("WARNING: You may add only", End::Stay);
    console.printNumber(static_cast<float>(kMostNamesPerSession - slots.count()), End::Stay);
    console.printText("more filenames for this session!");
  }
}

void Refuse(Console& console, const char* prompt) {
  console.printText("");
  console.waitForEnter(prompt);
  console.printText("");
}

// Shows the message of a limit the session has reached, and returns whether
// one has: the list full, or the session's 150 names.
bool LimitReached(Console& console, const EntrySlots& slots) {
  if (slots.listFull()) {
    console.printText("");
    console.printText("The maximum file capacity of", End::Stay);
    console.printNumber(static_cast<float>(slots.maximum), End::Stay);
    console.printText("has been reached.");
    console.waitForEnter("Hit <Enter> to continue: ");
    return true;
  }
  if (slots.sessionFull()) {
    console.printText("");
    console.printText("The maximum input capacity of " + CountText(kMostNamesPerSession) +
                      " has been reached.");
    console.printText("");
    console.printText("Save the data you've entered,");
    console.printText("and run the program again if you need to add more.");
    console.printText("");
    console.waitForEnter("Hit <Enter> to continue: ");
    return true;
  }
  return false;
}

// Asks for names, slot after slot, until the user moves on with Enter or a
// limit is reached. Enter before any name was taken leaves for the menu.
AfterInput AskForNames(Services& services, EntrySlots& slots) {
  Console& console = services.console;
  for (;;) {
    PrintWarnings(console, slots);
    console.printText("Input filename #" + CountText(slots.nextSlot()), End::Stay);
    const std::string typed = console.inputLine(" (or <Enter> to move on): ");
    if (DirectoryListingAid(services, typed)) {
      PrintHelpLines(console);
      continue;
    }
    if (typed.empty()) return slots.count() == 0 ? AfterInput::MainMenu : AfterInput::Review;
    switch (TypedNameFault(typed)) {
      case NameFault::Illegal:
        Refuse(console, "ERROR: That filename is illegal.  Hit <Enter>: ");
        continue;
      case NameFault::TooLong:
        Refuse(console, "ERROR: Too many characters in filename.  Hit <Enter>: ");
        continue;
      case NameFault::None:
        break;
    }
    slots.names.push_back(UpperCase(typed));
    if (LimitReached(console, slots)) return AfterInput::Review;
  }
}

// After the last name was deleted: another session, or the menu. Returns
// whether the user chose another session.
bool AskAfterNoData(Console& console) {
  console.printText("");
  console.printText("You've input a net total of no data.");
  console.printText("");
  console.printText("(M)ore manual entry, or any other key for Main Menu: ", End::Stay);
  const int key = ReadEchoedKey(console);
  console.printText("");
  return key == 'M';
}

enum class SessionEnd { MainMenu, NewSession };

SessionEnd RunSession(Services& services, const Settings& settings, RecordList& records) {
  Console& console = services.console;
  EntrySlots slots;
  slots.recorded = records.count();
  slots.maximum = static_cast<long>(settings.maxRecords);
  if (!ShowStart(console, slots)) return SessionEnd::MainMenu;
  if (AskForNames(services, slots) == AfterInput::MainMenu) return SessionEnd::MainMenu;
  for (;;) {
    switch (ReviewScreen(console, slots)) {
      case ReviewAnswer::Fix:
        if (FixEntry(console, slots) == AfterFix::NoDataLeft) {
          return AskAfterNoData(console) ? SessionEnd::NewSession : SessionEnd::MainMenu;
        }
        break;
      case ReviewAnswer::More:
        console.printText("");
        if (!LimitReached(console, slots)) AskForNames(services, slots);
        break;
      case ReviewAnswer::Relist:
        break;
      case ReviewAnswer::Abort:
        return SessionEnd::MainMenu;
      case ReviewAnswer::Confirm:
        console.printText("");
        HandOverToMerge(services, settings, records, slots.names);
        return SessionEnd::MainMenu;
    }
  }
}

}  // namespace

void ManualEntrySession(Services& services, const Settings& settings, RecordList& records) {
  while (RunSession(services, settings, records) == SessionEnd::NewSession) {
  }
}

}  // namespace fl
