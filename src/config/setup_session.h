// What the Configuration Setup keeps while the user stays in it: the current
// directory learned on entry, the log path offered as the default, and whether
// anything was changed (leaving then asks whether to save).
#pragma once

#include <string>
#include <string_view>

namespace fl {

struct SetupSession {
  std::string currentDirectory;  // learned once, on entry
  std::string defaultLogPath;    // the usage log path when the menu was last drawn
  // Set by every change screen that runs to its end, whether or not the value
  // differs; never cleared while the user stays in the Configuration Setup.
  bool settingsChanged = false;
};

// Whether a name or path can be kept in SETUP.FLG and read back as itself: a
// double quote cannot be written so that the field rules give it back.
inline bool StorableInSettings(std::string_view text) {
  return text.find('"') == std::string_view::npos;
}

}  // namespace fl
