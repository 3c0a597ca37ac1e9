// The main-menu loop: every accepted choice starts a menu pass with fresh
// working state, read settings and sized lists; every function ends by coming
// back here, and a failure is handed to the failure report. This is the only
// place that knows what the choice numbers stand for.
#include "menu/program.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "config/configuration_setup.h"
#include "display/data_display.h"
#include "entry/manual_entry_session.h"
#include "menu/failure_report.h"
#include "menu/list_sizing.h"
#include "menu/main_menu.h"
#include "menu/quit_screen.h"
#include "print/print_run.h"
#include "search/filename_search.h"
#include "settings/settings.h"
#include "store/data_file.h"
#include "store/folder_for_writing.h"
#include "store/record_list.h"
#include "store/services.h"
#include "update/update_run.h"

namespace fl {
namespace {

enum class PassEnd { BackToMenu, Quit, Fatal };

namespace Choice {
constexpr int kUpdate = 1;
constexpr int kDisplay = 2;
constexpr int kConfiguration = 3;
constexpr int kManualEntry = 4;
constexpr int kSearch = 5;
constexpr int kPrint = 6;
constexpr int kQuit = 7;
}  // namespace Choice

// How a failure's report opens in the pass of a choice: as the function's
// screens need it, from the reading of the settings on (the display after an
// update keeps the update's).
ReportOpening ReportOpeningFor(int choice) {
  switch (choice) {
    case Choice::kUpdate:
      return kUpdateRunReportOpening;
    case Choice::kDisplay:
      return kDataDisplayReportOpening;
    case Choice::kConfiguration:
      return kConfigurationSetupReportOpening;
    case Choice::kManualEntry:
      return kManualEntryReportOpening;
    case Choice::kSearch:
      return kFilenameSearchReportOpening;
    case Choice::kPrint:
      return kPrintRunReportOpening;
  }
  return kQuitScreenReportOpening;  // Choice::kQuit
}

// The functions that rewrite files of the folder. Each holds the folder from
// before it reads the settings (and so everything it will change) until it
// returns; the display and the search only read (the search holds the folder
// itself for the moment it saves the match length).
bool RewritesFiles(int choice) {
  return choice == Choice::kUpdate || choice == Choice::kConfiguration ||
         choice == Choice::kManualEntry || choice == Choice::kPrint;
}

// One pass of the menu: the folder held for a function that rewrites files
// (until the pass ends, its failure report included), the settings read, the
// lists sized where the function needs them, ALPHA.FLG loaded for the
// functions that start from it.
PassEnd RunChoice(int choice, Services& services, Settings& settings,
                  std::unique_ptr<FolderHold>& hold) {
  if (RewritesFiles(choice)) {
    hold = HoldFolderForWriting(services);
    if (!hold) return PassEnd::BackToMenu;  // another copy is at work there
  }
  settings = SettingsFile(services.files).loadSettings();
  switch (choice) {
    case Choice::kConfiguration:
      ConfigurationSetup(services, settings);
      return PassEnd::BackToMenu;
    case Choice::kQuit:
      QuitScreen(services.console);
      return PassEnd::Quit;
  }
  RecordList records;
  SizeLists(settings, records);
  if (choice == Choice::kPrint) {
    PrintRun(services, settings, records);
    return PassEnd::BackToMenu;
  }

  if (LoadListFile(services, settings, records, kAlphaFileName) == LoadOutcome::Refused) {
    return PassEnd::BackToMenu;
  }
  switch (choice) {
    case Choice::kUpdate:
      if (UpdateRun(services, settings, records) == UpdateEnd::ViewLists) {
        hold.reset();  // the lists are written; viewing them only reads
        // The question follows the run's output; the run changed the lists on
        // disk, so both are read again.
        DataDisplay(services, settings, records,
                    DisplayOptions{.firstQuestion = FirstQuestion::BelowOutput,
                                   .alphabeticalListInRecords = false});
      }
      break;
    case Choice::kDisplay:
      DataDisplay(services, settings, records);
      break;
    case Choice::kManualEntry:
      ManualEntrySession(services, settings, records);
      break;
    case Choice::kSearch:
      FilenameSearch(services, settings, records);
      break;
  }
  return PassEnd::BackToMenu;
}

PassEnd RunPass(Console& console, HostFiles& files, HostShell& shell, int choice) {
  console.clearScreen();
  Services services(console, files, shell, ReportOpeningFor(choice));
  Settings settings;  // empty until read: the report of a missing file shows no log name
  std::unique_ptr<FolderHold> hold;
  ErrorCode code = ErrorCode::kIllegalFunctionCall;
  try {
    return RunChoice(choice, services, settings, hold);
  } catch (const HostError& error) {
    code = error.code();
  } catch (const std::bad_alloc&) {
    code = ErrorCode::kOutOfMemory;
  }
  AfterReport after = ReportFailure(services, settings, code);
  return after == AfterReport::EndProgram ? PassEnd::Fatal : PassEnd::BackToMenu;
}

}  // namespace

int RunProgram(Console& console, HostFiles& files, HostShell& shell) {
  for (;;) {
    int choice = MainMenu(console);
    if (choice < Choice::kUpdate || choice > Choice::kQuit) continue;
    switch (RunPass(console, files, shell, choice)) {
      case PassEnd::BackToMenu:
        break;
      case PassEnd::Quit:
        console.programEnded();
        return 0;
      case PassEnd::Fatal:
        console.programEnded();
        return 1;
    }
  }
}

}  // namespace fl
