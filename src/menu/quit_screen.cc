// The closing text: a reverse heading, three paragraphs, a line of advice and
// a reverse closing line, 21 rows from the top of a cleared screen.
#include "menu/quit_screen.h"

#include <string>
#include <vector>

#include "base/version.h"

namespace fl {

// Everything is printed in order from the top of a cleared screen, with no waiting for a key, so
// the closing text stays on the console once the caller ends the program.
void QuitScreen(Console& console) {
  // The documentation file's name is built from kShortVersionText, so the name follows the
  // program's version. The empty strings give the blank rows between paragraphs.
  const std::vector<std::string> body = {
      "",
      "Fetchledger keeps a catalogue of the files you receive with Telix.  It",
      "reads the Telix usage log, takes the name of every file received since",
      "the last update and files it in an alphabetical and an extension list.",
      "",
      "Your lists live in ALPHA.FLG and EXTEN.FLG, your settings in SETUP.FLG.",
      "They are plain text: page through them here, search them, print them,",
      "or look at them with any editor between sessions.",
      "",
      std::string("The documentation is in FTLG") + kShortVersionText +
          ".DOC.  It describes the layout of the",
      "data files and the settings, and tells what to do when an error report",
      "asks you to check your files.  Keep copies of ALPHA.FLG and EXTEN.FLG:",
      "switch on the back-ups in the Configuration Setup and the program will",
      "copy each list before an update rewrites it.  Your usage log is only",
      "ever read, never changed.",
      "",
      "Run an update after every session online, and your catalogue stays whole.",
      "",
  };
  console.clearScreen();
  // The blanks inside the heading text widen the reverse bar one column on each side.
  console.setVideo(Video::Reverse);
  console.printText(" Thank you for using Fetchledger, Version " + std::string(kVersionText) + " ");
  // Normal video is restored before the body, so only the heading line is inverted.
  console.setVideo(Video::Normal);
  for (const std::string& line : body) console.printText(line);
  console.setVideo(Video::Reverse);
  console.printText(" Happy downloading! ");
  console.setVideo(Video::Normal);
  // This empty line leaves the cursor below the closing line.
  console.printText("");
}

}  // namespace fl
