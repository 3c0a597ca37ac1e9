// The common frame of the scripted options: the same services a menu pass
// hands a function, on a console nobody sees, and the translation of every
// way a function can stop into what a script reads.
#include "app/script_run.h"

#include <new>
#include <ostream>

#include "app/error_words.h"
#include "app/exit_status.h"
#include "app/script_text.h"
#include "base/ascii_text.h"
#include "base/number_format.h"
#include "base/version.h"
#include "menu/list_sizing.h"
#include "store/data_file.h"

namespace fl {

void StopOverCapacity(Console&, const std::string& fileName, double count, float capacity) {
  throw UserNeeded{fileName + " holds " + CountText(count) +
                   " names, more than the maximum capacity of " + CountText(capacity) +
                   "; choice 3 of the menu (Configuration Setup) raises it"};
}

std::string IncompatibleLine(const std::string& fileName) {
  return fileName + " is not compatible with version " + kVersionText +
         "; choice 3 of the menu (Configuration Setup) converts an old data file";
}

ScriptRun::ScriptRun(const ScriptPlace& place)
    : place_(place),
      files_(place.files),
      shell_(MakeBuiltinShell(files_)),
      console_(terminal_, place.clock),
      services_(console_, files_, *shell_) {}

void ScriptRun::say(std::string_view line) { place_.out << ShownText(line, place_.utf8) << '\n'; }

void ScriptRun::complain(std::string_view line) {
  place_.err << "fetchledger: " << ShownText(line, place_.utf8) << '\n';
}

Settings ScriptRun::loadSettings() { return SettingsFile(files_).loadSettings(); }

std::unique_ptr<FolderHold> ScriptRun::holdFolder(bool wait) {
  std::unique_ptr<FolderHold> hold = files_.holdFolder(wait ? HoldWait::UntilFree : HoldWait::No);
  if (!hold) {
    complain(
        "another copy of Fetchledger is working in this folder; nothing was written "
        "(--wait waits for it)");
  }
  return hold;
}

void ScriptRun::loadList(const Settings& settings, RecordList& records,
                         const std::string& fileName) {
  SizeLists(settings, records);
  if (LoadListFile(services_, settings, records, fileName, StopOverCapacity) ==
      LoadOutcome::Refused) {
    throw UserNeeded{IncompatibleLine(fileName)};
  }
}

int ScriptRun::guard(const std::function<int()>& work) {
  try {
    return work();
  } catch (const UserNeeded& needed) {
    complain(needed.line);
    return kStatusUserNeeded;
  } catch (const UnansweredScreen& screen) {
    std::string text;
    for (const std::string& row : screen.rows) text += (text.empty() ? "" : " / ") + row;
    complain("the work stopped at a question for the user: " + text);
    return kStatusUserNeeded;
  } catch (const HostError& error) {
    std::string line = FailureLine(files_.concerned(), error.code());
    // A folder that is not a catalogue's: the newcomer's usual first step.
    if (IsMissingFile(error.code()) && SameIgnoringCase(files_.concerned(), kSettingsFileName)) {
      line +=
          " (start in the folder that holds your catalogue, or prepare this one with "
          "fetchledger --init)";
    }
    complain(line);
    return kStatusFileError;
  } catch (const std::bad_alloc&) {
    complain(ErrorWords(ErrorCode::kOutOfMemory));
    return kStatusFileError;
  }
}

}  // namespace fl
