// The save question, drawn again for every key it does not take.
#include "config/save_question.h"

#include "console/keys.h"
#include "console/terminal.h"

namespace fl {

bool AskToSave(Console& console) {
  for (;;) {
    console.clearScreen();
    console.locate(6, 1);
    console.printText("Any changes you've made to the settings will not");
    console.printText("become effective unless you save them to disk.");
    console.printText("");
    console.printText("Save new configuration? (Y/n) ", End::Stay);
    int key = UpperKey(console.readKey());
    if (key == 'N') return false;
    if (key == 'Y' || key == kEnterKey) return true;
  }
}

}  // namespace fl
