// The Configuration Setup from its entry to the main menu: the menu, the
// screen or switch each choice stands for, and the save. Every screen works on
// the settings in memory; only a save puts them on disk.
#include "config/configuration_setup.h"

#include <string>

#include "config/capacity_screen.h"
#include "config/log_location_screen.h"
#include "config/old_file_conversion.h"
#include "config/save_question.h"
#include "config/setup_menu.h"
#include "config/setup_session.h"
#include "store/current_directory.h"

namespace fl {
namespace {

// Asked below the menu when back-ups are turned on: Enter or "Y" means the
// back-up is always the list's name with ".BAK", anything else that the name
// is asked for at each back-up.
bool AlwaysUseDefaultBackupName(Console& console) {
  console.printText("");
  std::string answer = console.inputLine("Always use <filename>.BAK for back-up filename? (Y/n) ");
  return answer.empty() || answer == "Y" || answer == "y";
}

}  // namespace

void ConfigurationSetup(Services& services, Settings& settings) {
  Console& console = services.console;
  console.clearScreen();
  SetupSession session;
  session.currentDirectory = LearnCurrentDirectory(services);
  for (;;) {
    switch (SetupMenu(console, settings, session)) {
      case SetupChoice::Leave:
        if (session.settingsChanged && AskToSave(console))
          SettingsFile(services.files).saveSettings(settings);
        return;
      case SetupChoice::LogLocation:
        LogLocationScreen(services, settings, session);
        break;
      case SetupChoice::Capacity:
        settings.maxRecords = AskMaximumRecords(console, settings.maxRecords);
        session.settingsChanged = true;
        break;
      case SetupChoice::SortByExtension:
        settings.sortByExtension = !settings.sortByExtension;
        session.settingsChanged = true;
        break;
      case SetupChoice::BackupBeforeUpdate:
        settings.backupBeforeUpdate = !settings.backupBeforeUpdate;
        // Turning back-ups off keeps how their name was to be chosen.
        if (settings.backupBeforeUpdate) {
          settings.askBackupName = !AlwaysUseDefaultBackupName(console);
        }
        session.settingsChanged = true;
        break;
      case SetupChoice::OldDataFile:
        if (ConvertOldDataFile(services, settings) == ConversionEnd::MainMenu) return;
        break;
      case SetupChoice::Save:
        SettingsFile(services.files).saveSettings(settings);
        return;
      case SetupChoice::Redraw:
        break;
    }
  }
}

}  // namespace fl
