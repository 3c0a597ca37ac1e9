// The one error handler: reports a failure by its code, with advice, and tells
// the caller what follows. The main-menu loop calls it for every failure that
// reaches it; the back-up probe and the conversion's old-file open call it
// where they retry a step or go on after it.
#pragma once

#include "store/menu_pass.h"

namespace fl {

enum class AfterError {
  MainMenu,    // the report ended with "Hit any key: " (or the user aborted); back to the menu
  EndProgram,  // a fatal report; the program ends with status 1
  Retry,       // a corrected old-file name is in pass.oldFileName; try the open again
  GoOn,        // go on after the failed step (a back-up name may be in pass.backupFileName)
};

// The handler as the steps that can retry or go on see it: with ConfigChoice 5
// a bad or missing old file is asked for again; with MenuChoice 1 or 4 a bad
// name asks for a back-up name (pass.backupFileName, pass.backupNameRetry).
AfterError handleError(MenuPass& pass, int code);

// The handler as the main-menu loop sees it: a failure that reached the menu
// has no step to go on after, so a bad file name is reported and closed with
// "Hit any key: " instead of asking for another name.
AfterError handleMenuLoopError(MenuPass& pass, int code);

}  // namespace fl
