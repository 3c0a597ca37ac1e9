// Single keys as the menus and questions read them.
#include "console/keys.h"

#include <string>

#include "console/terminal.h"

namespace fl {

int UpperKey(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

int KeyValue(int key) { return key >= '1' && key <= '9' ? key - '0' : 0; }

int ReadEchoedKey(Console& console) {
  int key = UpperKey(console.readKey());
  if (key >= ' ' && key < kNoCharacterKey && key != 127) {
    console.printText(std::string(1, static_cast<char>(key)), End::Stay);
  }
  return key;
}

}  // namespace fl
