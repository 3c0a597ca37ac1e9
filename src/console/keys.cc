// Single keys as the menus and questions read them.
#include "console/keys.h"

#include <string>

#include "console/terminal.h"

namespace fl {

int upperKey(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

int keyValue(int key) { return key >= '1' && key <= '9' ? key - '0' : 0; }

int readEchoedKey(Console& console) {
  int key = upperKey(console.readKey());
  if (key >= ' ' && key < kNoCharacterKey && key != 127) {
    console.printText(std::string(1, static_cast<char>(key)), End::Stay);
  }
  return key;
}

}  // namespace fl
