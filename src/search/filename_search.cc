// The filename search: its screen with the help lines and the argument
// prompt, the refusals, the match-length dialog, and the pages of results,
// 80 to a screen, until the user goes back to the main menu.
#include "search/filename_search.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ascii_text.h"
#include "base/number_format.h"
#include "console/keys.h"
#include "console/name_grid.h"
#include "search/match_marks.h"
#include "search/result_layout.h"
#include "search/result_title.h"
#include "search/search_argument.h"
#include "store/folder_for_writing.h"

namespace fl {

namespace {

constexpr float kShortestMatch = 1;
constexpr float kLongestMatch = 12;

enum class AfterResults { SearchScreen, MainMenu };

// The fourth help line names the match length, in print form ("argument's
// first 3 characters.").
std::string MatchLengthHelpLine(float matchLength) {
  if (matchLength > 1) {
    return "argument's first" + PrintForm(matchLength) + "characters.  Or you may use the asterisk";
  }
  return "argument's first character.  Or you may use the asterisk";
}

class Search {
 public:
  Search(Services& services, Settings& settings, const RecordList& records)
      : services_(services), console_(services.console), settings_(settings), records_(records) {}

  void run() {
    for (;;) {
      const std::string argument = UpperCase(askForArgument());
      switch (KindOfArgument(argument)) {
        case ArgumentKind::MatchLengthDialog:
          if (!askMatchLength()) return;
          break;
        case ArgumentKind::Leave:
          return;
        case ArgumentKind::Illegal:
          refuse("Argument is illegal.  Hit any key ");
          break;
        case ArgumentKind::TooLong:
          refuse("Argument is too long.  Hit any key ");
          break;
        case ArgumentKind::Search:
          if (std::optional<SearchPattern> pattern = ScanWildcards(argument)) {
            if (showResults(*pattern) == AfterResults::MainMenu) return;
          } else {
            refuseSecondWildcard();
          }
          break;
      }
    }
  }

 private:
  // The search screen: title, help lines, and the argument as typed.
  std::string askForArgument() {
    console_.clearScreen();
    console_.locate(1, 1);
    console_.setVideo(Video::Reverse);
    console_.printText(" Fetchledger Filename Search ", End::Stay);
    console_.setVideo(Video::Normal);
    console_.locate(4, 1);
    console_.printText("You may search for a whole filename, a partial filename, or an");
    console_.printText("extension.  Enter a filename argument, and the entire argument");
    console_.printText("will be searched for, as well as other records that match the");
    console_.printText(MatchLengthHelpLine(settings_.matchLength));
    console_.printText("for a wildcard.  Hit <Enter> alone to exit.");
    console_.printText("");
    return console_.inputLine("Input argument to search for, or (N)arrow/Broaden search: ");
  }

  // Asks until the answer lies from 1 to 12 (a fraction stays as typed), then
  // keeps it and rewrites SETUP.FLG with it at once. Returns false when another
  // copy of the program holds the folder: nothing is saved, and the search
  // goes back to the main menu.
  bool askMatchLength() {
    constexpr const char* kQuestion =
        "How many characters must match for a record to be displayed? ";
    console_.printText("");
    float length = console_.inputNumber(kQuestion);
    while (length > kLongestMatch || length < kShortestMatch) {
      console_.printText("");
      length = console_.inputNumber(kQuestion);
    }
    std::unique_ptr<FolderHold> hold = HoldFolderForWriting(services_);
    if (!hold) return false;
    // Only the match length changes: the other settings are saved as the file
    // has them now, whatever another copy saved since this search began.
    SettingsFile settingsFile(services_.files);
    Settings onDisk = settingsFile.loadSettings();
    onDisk.matchLength = length;
    settingsFile.saveSettings(onDisk);
    settings_.matchLength = length;
    return true;
  }

  void refuse(const char* message) {
    console_.printText("");
    console_.printText(message, End::Stay);
    console_.readKey();
  }

  void refuseSecondWildcard() {
    console_.locate(16, 1);
    console_.printText("Only one wildcard allowed per argument, please.");
    console_.printText("");
    console_.printText("Hit any key: ", End::Stay);
    console_.readKey();
  }

  AfterResults showResults(const SearchPattern& pattern) {
    const std::string title = ResultTitle(pattern, settings_.matchLength);
    console_.clearScreen();
    printTitle(title);
    MatchMarks matches(records_.names, pattern, settings_.matchLength);
    const long marked = static_cast<long>(matches.count());

    for (long k = 1; k <= marked; ++k) {
      const Match match = matches.next();
      const GridPlace place = PlaceInGrid(k, ResultNameOffset(k, marked));
      // An exact match stands in reverse video.
      PrintGridEntry(console_, place, k, records_.names[match.index],
                     match.exact ? Video::Reverse : Video::Normal);
      if (place.pagePosition != kNamesPerPage || k == marked) continue;

      const int key = pagePrompt(marked);
      console_.clearScreen();
      if (key == 'M') return AfterResults::MainMenu;
      if (key == 'S') return AfterResults::SearchScreen;
      printTitle(title);
    }

    if (marked == 0) {
      console_.locate(8, 1);
      console_.printText("No record in ALPHA.FLG meets the search criterion.");
    }
    console_.locate(kPagePromptRow, 1);
    console_.printText("(M)ain Menu, or any other key for another search: ", End::Stay);
    if (ReadEchoedKey(console_) != 'M') return AfterResults::SearchScreen;
    console_.clearScreen();
    return AfterResults::MainMenu;
  }

  void printTitle(const std::string& title) {
    console_.locate(1, 1);
    console_.printText(title);
  }

  // Below a full page with more results to come: how many qualify, ending in
  // column 80, and the prompt; returns the key in upper case.
  int pagePrompt(long marked) {
    PrintRightAligned(console_, kPagePromptRow,
                      PrintForm(static_cast<float>(marked)) + "records qualify.");
    console_.locate(kPagePromptRow, 1);
    console_.printText("(S)earch Menu, (M)ain Menu, or any other key: ", End::Stay);
    const int key = ReadEchoedKey(console_);
    console_.printText("");
    return key;
  }

  Services& services_;
  Console& console_;
  Settings& settings_;
  const RecordList& records_;
};

}  // namespace

void FilenameSearch(Services& services, Settings& settings, RecordList& records) {
  Search(services, settings, records).run();
}

}  // namespace fl
