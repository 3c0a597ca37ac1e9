// Main-menu choice 2, and the end of an update run: asks which list to view,
// then pages through it 80 names at a time. From the alphabetical list the user
// may switch to the extension list at every page break and at its end.
#include "display/data_display.h"

#include <string>

#include "base/number_format.h"
#include "base/version.h"
#include "console/keys.h"
#include "display/page_layout.h"
#include "store/data_file.h"
#include "store/last_entry_text.h"

namespace fl {

namespace {

constexpr int kScreenWidth = 80;
constexpr int kPromptRow = 24;

enum class ListKind { Alphabetical, Extension };
enum class AfterList { MainMenu, ExtensionList };

class Display {
 public:
  Display(Services& services, const Settings& settings, RecordList& records, DisplayEntry from)
      : services_(services),
        console_(services.console),
        records_(records),
        from_(from),
        extensionEnabled_(settings.sortByExtension) {}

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
      // After an update run the question follows the run's output on the same
      // screen.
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
    int key = ReadEchoedKey(console_);
    console_.printText("");
    return key != 'N';
  }

  void showLists(ListKind list) {
    if (showList(list) == AfterList::ExtensionList) showList(ListKind::Extension);
  }

  AfterList showList(ListKind list) {
    console_.clearScreen();
    RecordList& records = records_;
    // From the main menu the alphabetical list is still in memory as loaded;
    // every other list comes from its file, with that file's own stamp.
    if (list == ListKind::Extension || from_ != DisplayEntry::MainMenu) {
      RereadListFile(services_.files,
                     list == ListKind::Alphabetical ? kAlphaFileName : kExtenFileName, records);
    }
    const std::string header = LastEntryText(records.stamp);
    const bool offerExtension = list == ListKind::Alphabetical && extensionEnabled_;
    const long count = records.count();

    printPageHeader(header);
    for (long k = 1; k <= count; ++k) {
      printName(k, records.names[k - 1]);
      if (k % kNamesPerPage != 0 || k == count) continue;

      console_.printText("");
      PrintRightAligned(
          console_, kPromptRow,
          CountText(count) + (list == ListKind::Alphabetical ? " records sorted alphabetically"
                                                             : " records sorted by extension"));
      console_.locate(kPromptRow, 1);
      console_.printText(offerExtension ? "(M)ain, (E)xt list, or any other key: "
                                        : "(M)ain Menu, or any other key: ",
                         End::Stay);
      int key = ReadEchoedKey(console_);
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
      return ReadEchoedKey(console_) == 'M' ? AfterList::MainMenu : AfterList::ExtensionList;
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
    PrintRightAligned(console_, 1, lastEntryText);
  }

  // The number without blanks, the name in its column, then the line ends. A
  // name too long for the fourth column is cut at column 80 so that it never
  // runs onto the next row.
  void printName(long k, std::string_view name) {
    NamePlace place = PlaceOfName(k);
    console_.locate(place.row, place.numberColumn);
    console_.printText(CountText(k), End::Stay);
    console_.locate(place.row, place.nameColumn);
    std::size_t room = static_cast<std::size_t>(kScreenWidth + 1 - place.nameColumn);
    console_.printText(name.size() > room ? name.substr(0, room) : name);
  }

  Services& services_;
  Console& console_;
  RecordList& records_;
  DisplayEntry from_;
  bool extensionEnabled_;
};

}  // namespace

void DataDisplay(Services& services, const Settings& settings, RecordList& records,
                 DisplayEntry from) {
  Display(services, settings, records, from).run();
}

}  // namespace fl
