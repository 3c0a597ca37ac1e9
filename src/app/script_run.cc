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

namespace {

// A name longer than this is called too long; a shorter one can only have failed for the comma or
// the leading double quote.
constexpr std::size_t kLongestRecordedName = 12;
// Shared by both capacity lines, which name the menu's choice that changes the setting.
constexpr const char* kRaiseCapacity = "choice 3 of the menu (Configuration Setup) raises it";

}  // namespace

// Also used by loadList when a load is refused and by the print option, so all three give the same
// wording.
std::string IncompatibleLine(const std::string& fileName) {
  return fileName + " is not compatible with version " + kVersionText +
         "; choice 3 of the menu (Configuration Setup) converts an old data file";
}

// Every path throws: BackupNameRefused leaves the switch and reaches the final throw. The capacity
// is 0 until loadSettings has passed it to capacity().
void ScriptStops::cannotAsk(const PendingQuestion& question) {
  const std::string& about = question.about;
  // Worked out before the switch, although only the two capacity kinds use it.
  const std::string capacity = CountText(maxRecords_);
  switch (question.kind) {
    case QuestionKind::RenameLongName:
      throw UserNeeded{
          about +
          (about.size() > kLongestRecordedName ? " in the usage log is too long to be a filename"
                                               : " in the usage log cannot be recorded as it is (a "
                                                 "comma, or a double quote first)") +
          "; " + menuChoice_ + " asks for a new name and goes on; what was written before stays"};
    case QuestionKind::NamesBeyondCapacity:
      throw UserNeeded{about + ": the new names would take it beyond the maximum capacity of " +
                       capacity + "; " + kRaiseCapacity + ", then " + menuChoice_ +
                       " goes on; what was written before stays"};
    case QuestionKind::ListOfAnotherVersion:
      throw UserNeeded{IncompatibleLine(about)};
    case QuestionKind::ListBeyondCapacity:
      throw UserNeeded{about + " holds more names than the maximum capacity of " + capacity + "; " +
                       kRaiseCapacity};
    case QuestionKind::BackupNameRefused:
      break;
  }
  throw UserNeeded{about + ": refused as the name of a back-up file; " + menuChoice_ +
                   " asks for another; what was written before stays"};
}

// The members are built in the order the header declares them: files_ before shell_, which is made
// over it, and terminal_ before console_, which draws on it.
ScriptRun::ScriptRun(const ScriptPlace& place, std::string menuChoice)
    : place_(place),
      files_(place.files),
      shell_(MakeBuiltinShell(files_)),
      console_(terminal_, place.clock),
      stops_(std::move(menuChoice)),
      services_(console_, files_, *shell_) {
  // Every question a menu function is about to ask goes to cannotAsk, so the run stops with
  // UserNeeded instead of waiting for a key on a console that nobody sees.
  services_.unattended = &stops_;
}

void ScriptRun::say(std::string_view line) { place_.out << ShownText(line, place_.utf8) << '\n'; }

void ScriptRun::complain(std::string_view line) {
  place_.err << "fetchledger: " << ShownText(line, place_.utf8) << '\n';
}

// Also keeps the capacity for the stop lines and the usage log's name for the hint in guard. Until
// this runs, usageLog_ is empty and that hint is never added.
Settings ScriptRun::loadSettings() {
  Settings settings = SettingsFile(files_).loadSettings();
  stops_.capacity(settings.maxRecords);
  usageLog_ = settings.usageLogFile();
  return settings;
}

std::unique_ptr<FolderHold> ScriptRun::holdFolder(bool wait) {
  // With HoldWait::No a folder already held elsewhere gives null at once, and that leads to the
  // complaint.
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
  // A refusal stops the run (ScriptStops) before its screen would be shown.
  if (LoadListFile(services_, settings, records, fileName) == LoadOutcome::Refused) {
    throw UserNeeded{IncompatibleLine(fileName)};
  }
}

// Only these four kinds are turned into a status; any other exception passes through to the
// caller.
int ScriptRun::guard(const std::function<int()>& work) {
  try {
    return work();
  } catch (const UserNeeded& needed) {
    complain(needed.line);
    return kStatusUserNeeded;
  } catch (const UnansweredScreen& screen) {
    std::string text;
    // The screen's rows are joined with " / ", so the rows "A" and "B" become "A / B".
    for (const std::string& row : screen.rows) text += (text.empty() ? "" : " / ") + row;
    complain("the work stopped at a question for the user: " + text);
    return kStatusUserNeeded;
  } catch (const HostError& error) {
    // concerned() is the file of the last operation begun, which is the one this failure concerns.
    std::string line = FailureLine(files_.concerned(), error.code());
    // A folder that is not a catalogue's: the newcomer's usual first step.
    if (IsMissingFile(error.code()) && SameIgnoringCase(files_.concerned(), kSettingsFileName)) {
      line +=
          " (start in the folder that holds your catalogue, or prepare this one with "
          "fetchledger --init)";
    } else if (IsMissingFile(error.code()) && !usageLog_.empty() &&
               files_.concerned() == usageLog_) {
      line += " (the usage log: choice 3 of the menu, Configuration Setup, sets its name and path)";
    }
    complain(line);
    return kStatusFileError;
  } catch (const std::bad_alloc&) {
    complain(ErrorWords(ErrorCode::kOutOfMemory));
    return kStatusFileError;
  }
}

}  // namespace fl
