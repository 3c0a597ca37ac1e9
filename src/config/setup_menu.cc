// The Configuration Setup menu, drawn on entry and after every choice that
// stays in it. Values stand from column 39 beside their labels, so that a
// label longer than its place pushes its value onto the next row, as tabbing does.
#include "config/setup_menu.h"

#include "console/keys.h"

namespace fl {
namespace {

constexpr int kValueColumn = 39;

void PrintReverse(Console& console, const char* text) {
  console.setVideo(Video::Reverse);
  console.printText(text, End::Stay);
  console.setVideo(Video::Normal);
}

void PrintSetting(Console& console, const std::string& label, const std::string& value) {
  console.printText(label, End::Stay);
  console.tabTo(kValueColumn);
  console.printText(value);
}

// The choice of each key value: 0 for Enter and every key that is no digit.
constexpr SetupChoice kChoiceOfKey[] = {
    SetupChoice::Leave,
    SetupChoice::LogLocation,
    SetupChoice::Capacity,
    SetupChoice::SortByExtension,
    SetupChoice::BackupBeforeUpdate,
    SetupChoice::OldDataFile,
    SetupChoice::Save,
    SetupChoice::Redraw,
    SetupChoice::Redraw,
    SetupChoice::Redraw,
};

}  // namespace

std::string BackupSettingText(const Settings& settings) {
  std::string text = BackupBeforeUpdateText(settings.backupBeforeUpdate);
  if (settings.backupBeforeUpdate) {
    text += "  (Back-up file: ";
    text += settings.askBackupName ? "input at event)" : "<filename>.BAK)";
  }
  return text;
}

SetupChoice SetupMenu(Console& console, Settings& settings, SetupSession& session) {
  console.clearScreen();
  PrintReverse(console, " Fetchledger Configuration ");
  console.locate(4, 1);
  PrintReverse(console, "-CHOICES-");
  console.tabTo(kValueColumn);
  PrintReverse(console, "-CURRENT SETTINGS-");
  console.locate(6, 1);

  PrintSetting(console, "1. Filename of your Telix Usage Log: ", settings.usageLogName);
  // An empty path shows, and is saved as, the current directory.
  if (settings.usageLogPath.empty() && StorableInSettings(session.currentDirectory)) {
    settings.usageLogPath = session.currentDirectory;
  }
  session.defaultLogPath = settings.usageLogPath;
  PrintSetting(console, "   Directory path for " + settings.usageLogName + ":",
               settings.usageLogPath);
  // The capacity in print form, its digits from the value column.
  console.printText("2. Maximum records for data files:", End::Stay);
  console.tabTo(kValueColumn - 1);
  console.printNumber(settings.maxRecords);
  PrintSetting(console, "3. Sort-by-file-extension feature: ",
               SortByExtensionText(settings.sortByExtension));
  PrintSetting(console, "4. Back-up old data before update: ", BackupSettingText(settings));
  console.printText("");
  console.printText("");
  console.printText("5. Configure data from a version prior to v2.0");
  console.printText("6. Save configuration");
  console.printText("");
  console.printText("");
  console.printText("Input choice: (Hit <Enter> for main menu) ", End::Stay);
  return kChoiceOfKey[KeyValue(ReadEchoedKey(console))];
}

}  // namespace fl
