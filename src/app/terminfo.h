// The few terminal capabilities the real terminal sends itself, outside
// ncurses' drawing. Kept apart because <term.h> defines macros (bell, lines,
// columns) that clash with ordinary names.
#pragma once

#include <string>

namespace fl {

// ncurses switches to the alternate screen when it starts; this switches back
// to the normal one and clears it, so that what the program leaves on the
// screen stays there after it ends.
std::string NormalScreenSequence();

// What the terminal needs to be itself again once ncurses stops drawing:
// attributes off, the keypad in its local mode, the cursor visible.
std::string HandBackSequence();
// The keypad back in the mode ncurses reads it in (after a suspension).
std::string KeypadOnSequence();
// Whether the terminal can place the cursor anywhere (a "dumb" terminal cannot).
bool CanPlaceCursor();
// Moves the cursor (0-based row and column).
std::string CursorToSequence(int row, int column);
// Switches reverse video on, or all attributes off.
std::string ReverseVideoSequence(bool on);

// Before ncurses starts: how a terminal of type $TERM is asked where its cursor
// stands (terminfo's u7), or empty when the type is unknown or has no such
// request. Loads the type's description for this alone and lets it go again.
std::string CursorReportRequest();

}  // namespace fl
