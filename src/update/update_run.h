// Main-menu choice 1: brings ALPHA.FLG and, when enabled, EXTEN.FLG up to date
// with the downloads of the Telix usage log, chunk by chunk, and ends in the
// data display.
#pragma once

#include "store/menu_pass.h"

namespace fl {

// pass.records holds ALPHA.FLG as loaded by the menu pass.
void UpdateRun(MenuPass& pass);

}  // namespace fl
