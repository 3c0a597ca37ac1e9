// The main-menu loop: every accepted choice starts a menu pass with fresh
// working state, read settings and sized lists; every function ends by coming
// back here, and a failure is handed to the error handler.
#include "shell/program.h"

#include <new>
#include <string>
#include <vector>

#include "console/host_error.h"
#include "display/data_display.h"
#include "settings/settings.h"
#include "shell/error_handler.h"
#include "shell/main_menu.h"
#include "shell/quit_screen.h"
#include "store/data_file.h"
#include "store/menu_pass.h"
#include "update/update_run.h"

namespace fl {
namespace {

enum class PassEnd { BackToMenu, Quit, Fatal };

// The log line buffer is the reader's own; sizing it here only finds out, as the
// menu pass always did, whether memory suffices for the configured number of lines.
void checkLogBufferRoom(float logBufferLines) {
  if (logBufferLines > 1e8f) throw HostError(ErrorCode::kOutOfMemory);
  std::vector<std::string> room;
  room.reserve(static_cast<std::size_t>(logBufferLines) + 2);
}

void sizeLists(MenuPass& pass) {
  if (pass.settings.maxRecords > 2e9f) throw HostError(ErrorCode::kOutOfMemory);
  pass.records.makeRoom(static_cast<long>(pass.settings.maxRecords));
  checkLogBufferRoom(pass.settings.logBufferLines);
  pass.passNumber = 1;
}

PassEnd runChoice(MenuPass& pass) {
  pass.settings = loadSettings(pass.files);
  switch (pass.menuChoice) {
    case 3:  // Configuration Setup: not available in this build yet.
      return PassEnd::BackToMenu;
    case 7:
      QuitScreen(pass.console);
      return PassEnd::Quit;
  }
  sizeLists(pass);
  if (pass.menuChoice == 6) return PassEnd::BackToMenu;  // Print: not available yet.

  if (LoadListFile(pass) == LoadOutcome::Refused) return PassEnd::BackToMenu;
  switch (pass.menuChoice) {
    case 1:
      UpdateRun(pass);
      break;
    case 2:
      DataDisplay(pass, DisplayEntry::MainMenu);
      break;
    default:  // 4 (manual entry) and 5 (search): not available yet.
      break;
  }
  return PassEnd::BackToMenu;
}

PassEnd runPass(Console& console, HostFiles& files, HostShell& shell, int choice) {
  console.clearScreen();
  MenuPass pass{console, files, shell};
  pass.menuChoice = choice;
  int code = 0;
  try {
    return runChoice(pass);
  } catch (const ReturnToMainMenu&) {
    return PassEnd::BackToMenu;
  } catch (const HostError& error) {
    code = error.code();
  } catch (const std::bad_alloc&) {
    code = ErrorCode::kOutOfMemory;
  }
  // The handler runs with the pass's state as the failure left it.
  AfterError after = handleMenuLoopError(pass, code);
  return after == AfterError::EndProgram ? PassEnd::Fatal : PassEnd::BackToMenu;
}

}  // namespace

int runProgram(Console& console, HostFiles& files, HostShell& shell) {
  for (;;) {
    int choice = MainMenu(console);
    if (choice < 1 || choice > 7) continue;
    switch (runPass(console, files, shell, choice)) {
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
