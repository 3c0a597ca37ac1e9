// Main-menu choice 2, and the end of an update run: asks which list to view,
// then pages through it 80 names at a time. From the alphabetical list the user
// may switch to the extension list at every page break and at its end.
#include "display/data_display.h"

#include <string>

#include "console/number_format.h"
#include "display/page_layout.h"
#include "store/data_file.h"

namespace fl {

namespace {

constexpr int kScreenWidth = 80;
constexpr int kPromptRow = 24;

enum class ListKind { Alphabetical, Extension };
enum class AfterList { MainMenu, ExtensionList };

int upperCase(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

// Reads one key without echo and returns it in upper case, printing that
// upper-case character behind the prompt when it is a printable one.
int readEchoedKey(Console& console) {
  int key = upperCase(console.readKey());
  if (key >= ' ' && key < kNoCharacterKey && key != 127) {
    console.printText(std::string(1, static_cast<char>(key)), End::Stay);
  }
  return key;
}

// Prints text so that it ends in column 80 of the row.
void printRightAligned(Console& console, int row, const std::string& text) {
  console.locate(row, kScreenWidth + 1 - static_cast<int>(text.size()));
  console.printText(text, End::Stay);
}

class Display {
 public:
  Display(MenuPass& pass, DisplayEntry from)
      : pass_(pass),
        console_(pass.console),
        from_(from),
        extensionEnabled_(pass.settings.extensionListEnabled()) {}

  void run() {
    if (from_ == DisplayEntry::MainMenu) {
      console_.clearScreen();
      console_.locate(5);
      if (!extensionEnabled_) {
        showLists(ListKind::Alphabetical);
        return;
      }
      console_.locate(1, 1);
      console_.setVideo(Video::Reverse);
      console_.printText(" Fetchledger Data Display ", End::Stay);
      console_.setVideo(Video::Normal);
      console_.locate(5);
      console_.printText("");
    } else {
      // After an update run (and, for now, a manual entry) the question follows
      // the run's output on the same screen. The manual entry session will end
      // with its own closing prompt here once it is built; until then it is
      // offered the lists like an update run.
      console_.printText("");
    }

    if (askToView("alphabetical")) {
      showLists(ListKind::Alphabetical);
      return;
    }
    // After an update run the alphabetical question is asked even when the
    // extension list is not kept; its N then leaves.
    if (!extensionEnabled_) return;
    console_.printText("");
    console_.printText("");
    if (askToView("extension")) showLists(ListKind::Extension);
  }

 private:
  // "View the contents of ... list? (Y/n) ": every key but N means yes.
  bool askToView(const char* listName) {
    console_.printText(std::string("View the contents of ") + listName + " list? (Y/n) ",
                       End::Stay);
    int key = readEchoedKey(console_);
    console_.printText("");
    return key != 'N';
  }

  void showLists(ListKind list) {
    if (showList(list) == AfterList::ExtensionList) showList(ListKind::Extension);
  }

  AfterList showList(ListKind list) {
    console_.clearScreen();
    RecordList& records = pass_.records;
    // From the main menu the alphabetical list is still in memory as loaded;
    // every other list comes from its file, with that file's own stamp.
    if (list == ListKind::Extension || from_ != DisplayEntry::MainMenu) {
      rereadListFile(pass_.files, list == ListKind::Alphabetical ? kAlphaFileName : kExtenFileName,
                     records);
    }
    const std::string header = LastEntryText(records.stamp);
    const bool offerExtension = list == ListKind::Alphabetical && extensionEnabled_;
    const long count = records.count();

    printPageHeader(header);
    for (long k = 1; k <= count; ++k) {
      printName(k, records.names[k - 1]);
      if (k % kNamesPerPage != 0 || k == count) continue;

      console_.printText("");
      printRightAligned(console_, kPromptRow,
                        countText(count) + (list == ListKind::Alphabetical
                                                ? " records sorted alphabetically"
                                                : " records sorted by extension"));
      console_.locate(kPromptRow, 1);
      console_.printText(offerExtension ? "(M)ain, (E)xt list, or any other key: "
                                        : "(M)ain Menu, or any other key: ",
                         End::Stay);
      int key = readEchoedKey(console_);
      console_.clearScreen();
      if (key == 'M') return AfterList::MainMenu;
      if (key == 'E' && offerExtension) return AfterList::ExtensionList;
      printPageHeader(header);
    }

    console_.locate(kPromptRow, 1);
    if (offerExtension) {
      console_.printText(
          "End of alphabetical list.  (M)ain Menu, or any other key for extension list: ",
          End::Stay);
      return readEchoedKey(console_) == 'M' ? AfterList::MainMenu : AfterList::ExtensionList;
    }
    console_.printText(list == ListKind::Alphabetical ? "End of alphabetical list.  Hit any key: "
                                                      : "End of extension list.  Hit any key: ",
                       End::Stay);
    console_.readKey();
    return AfterList::MainMenu;
  }

  // Row 1: the program and its version on the left, the date of the last entry
  // ending in column 80. Row 2 stays empty.
  void printPageHeader(const std::string& lastEntryText) {
    console_.locate(1, 1);
    console_.printText(std::string("Fetchledger ") + kVersionText, End::Stay);
    printRightAligned(console_, 1, lastEntryText);
  }

  // The number without blanks, the name in its column, then the line ends. A
  // name too long for the fourth column is cut at column 80 so that it never
  // runs onto the next row.
  void printName(long k, const std::string& name) {
    NamePlace place = placeOfName(k);
    console_.locate(place.row, place.numberColumn);
    console_.printText(countText(k), End::Stay);
    console_.locate(place.row, place.nameColumn);
    std::size_t room = static_cast<std::size_t>(kScreenWidth + 1 - place.nameColumn);
    console_.printText(name.size() > room ? name.substr(0, room) : name);
  }

  MenuPass& pass_;
  Console& console_;
  DisplayEntry from_;
  bool extensionEnabled_;
};

}  // namespace

void DataDisplay(MenuPass& pass, DisplayEntry from) { Display(pass, from).run(); }

}  // namespace fl
