// The usage log's name-and-path screen. The name is checked only for its
// length (and for a double quote, which SETUP.FLG cannot hold); the path, a DOS
// path or a host path, is taken as typed and upper-cased, since the program
// matches file names without regard to case.
#include "config/log_location_screen.h"

#include <string>

#include "base/ascii_text.h"
#include "console/keys.h"

namespace fl {
namespace {

constexpr std::size_t kLongestName = 12;
constexpr const char* kDefaultLogName = "TELIX.USE";
constexpr int kNameRow = 4;
constexpr int kNameColumn = 25;
constexpr int kNameQuestionRow = 7;
constexpr int kNameAnswerColumn = 32;

// A refused answer below its question: a beep, two empty lines, the message,
// and a prompt whose answer (normally empty) takes the refused one's place.
std::string Refuse(Console& console, const std::string& answer) {
  console.beep();
  console.printText("");
  console.printText("");
  console.printText(answer + " is not a valid filename.");
  console.printText("");
  return console.inputLine("Hit <Enter> to continue: ");
}

bool AcceptableName(const std::string& name) {
  return name.size() <= kLongestName && StorableInSettings(name);
}

void ShowCurrentName(Console& console, const std::string& name) {
  console.locate(kNameRow, kNameColumn);
  console.spaces(22);
  console.locate(kNameRow, kNameColumn);
  console.printText(name, End::Stay);
}

}  // namespace

void LogLocationScreen(Services& services, Settings& settings, SetupSession& session) {
  Console& console = services.console;
  for (;;) {
    console.clearScreen();
    console.printText("Telix Usage Log's Name and Path Configuration");
    console.locate(kNameRow, 1);
    console.printText("Current usage log name: " + settings.usageLogName);
    console.printText(std::string("Default usage log name: ") + kDefaultLogName);
    console.printText("");
    std::string name = console.inputLine("Enter name of Telix usage log: ");
    if (!AcceptableName(name)) {
      settings.usageLogName = Refuse(console, name);
      continue;
    }
    name = UpperCase(name);
    if (name.empty()) {
      name = kDefaultLogName;
      console.locate(kNameQuestionRow, kNameAnswerColumn);
      console.printText(name, End::Stay);
    }
    settings.usageLogName = name;
    ShowCurrentName(console, name);

    console.locate(10, 1);
    console.printText("Current directory:      " + session.currentDirectory);
    console.printText("Current usage log path: " + settings.usageLogPath);
    console.printText("Default usage log path: " + session.defaultLogPath);
    console.printText("");
    console.printText("Enter path where " + name, End::Stay);
    std::string path = console.inputLine(" may be found: ");
    if (!StorableInSettings(path)) {
      settings.usageLogPath = Refuse(console, path);
      continue;
    }
    settings.usageLogPath = UpperCase(path.empty() ? session.defaultLogPath : path);

    console.printText("");
    console.printText("");
    console.printText("Fetchledger will use the following path and usage log name:");
    console.printText("");
    console.printText(settings.usageLogPath + "\\" + settings.usageLogName);
    console.printText("");
    console.printText("(C)hange or hit <Enter> to continue: ", End::Stay);
    if (UpperKey(console.readKey()) != 'C') {
      session.settingsChanged = true;
      return;
    }
    // Nothing changed before this visit: what was typed is taken back.
    if (!session.settingsChanged) SettingsFile(services.files).reloadLogLocation(settings);
  }
}

}  // namespace fl
