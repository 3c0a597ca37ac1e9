// Reading the command line: one action at most, the options that go with it,
// and a plain reason for anything else.
#include "app/command_line.h"

#include <optional>
#include <string_view>

namespace fl {

namespace {

// The text --help prints through HelpText; ParseCommandLine and Misplaced enforce the pairings it
// lists, so a change to one side needs the same change to the other.
constexpr char kHelp[] =
    "Usage: fetchledger [--init [--wait] | --help | --version]\n"
    "       fetchledger --update [--wait]\n"
    "       fetchledger --search ARGUMENT [--exten]\n"
    "       fetchledger --add NAME... [--wait]\n"
    "       fetchledger --print [--exten] [--margin N] [--printer] [--wait]\n"
    "\n"
    "Keeps a catalogue of the files downloaded with Telix: reads the Telix usage\n"
    "log and keeps the names in ALPHA.FLG and EXTEN.FLG, with the settings in\n"
    "SETUP.FLG, all in the current folder, on a text screen of 80 columns by 25\n"
    "rows. The user's manual, FTLG24.DOC, describes every screen.\n"
    "\n"
    "Without an option the menu starts on the terminal. The options below do one\n"
    "of the menu's functions without a screen, for scripts, by the same rules:\n"
    "\n"
    "  --init        put the shipped SETUP.FLG, empty ALPHA.FLG and EXTEN.FLG and\n"
    "                the manual FTLG24.DOC into the current folder where they are\n"
    "                missing (never over a file, in any letter case)\n"
    "  --update      choice 1: bring the lists up to date from the usage log,\n"
    "                then print one line: the names recorded in each list and\n"
    "                the date of the last entry\n"
    "  --search ARGUMENT\n"
    "                choice 5: print the names of the alphabetical list that\n"
    "                match, one a line: the whole name, its first characters\n"
    "                (the match length of SETUP.FLG) or a pattern with one *\n"
    "  --add NAME... choice 4: record the names in both lists, each checked as\n"
    "                a name typed in the manual entry (nothing is written when\n"
    "                one is refused)\n"
    "  --print       choice 6 to disk: write ALPHAPRN.FLG (EXTENPRN.FLG with\n"
    "                --exten) as the menu does, and print its name\n"
    "  --exten       search or print the extension list, EXTEN.FLG\n"
    "  --margin N    the report's top margin, 0 to 6 empty lines (0 if not given)\n"
    "  --printer     also send the report to the printer command\n"
    "  --wait        wait while another copy works in the folder, instead of\n"
    "                giving up at once\n"
    "  --help, -h    show this text\n"
    "  --version     show the version\n"
    "\n"
    "Names with characters above 127 are written as the DOS (code page 437)\n"
    "characters the screen shows in a UTF-8 locale, as bytes otherwise.\n"
    "\n"
    "Environment:\n"
    "  FETCHLEDGER_DRIVE_A, FETCHLEDGER_DRIVE_C, ...\n"
    "                the folder that a DOS drive letter stands for in paths\n"
    "                (FETCHLEDGER_DRIVE_X for the drive X:)\n"
    "  FETCHLEDGER_PRINTER\n"
    "                the command that prints a report, split into words, with\n"
    "                the report on its standard input (lp when not set)\n"
    "  LANG, LC_ALL, LC_CTYPE\n"
    "                the locale; without a UTF-8 one the terminal is asked\n"
    "                whether it shows UTF-8, for the characters above 127\n"
    "\n"
    "Exit status:\n"
    "  0  done (the menu: after Quit)\n"
    "  1  --search found no name (the menu: ended by a fatal error report)\n"
    "  2  a wrong option (the menu: no terminal to draw on)\n"
    "  3  the user is needed: standard error names the name or file and the\n"
    "     menu's choice that settles it; what was written before stays\n"
    "  4  another copy of Fetchledger is working in this folder; nothing written\n"
    "  5  a file could not be read or written; standard error names it and why\n"
    "See fetchledger(1).\n";

// Which action an option word names, if it names one.
std::optional<Action> ActionOf(std::string_view word) {
  // Only exact words match. An "=value" has already been cut off by the caller, so "--help=x"
  // reaches this as "--help" and is refused afterwards for carrying a value.
  if (word == "--help" || word == "-h") return Action::Help;
  if (word == "--version") return Action::Version;
  if (word == "--init") return Action::Init;
  if (word == "--update") return Action::Update;
  if (word == "--search") return Action::Search;
  if (word == "--add") return Action::Add;
  if (word == "--print") return Action::Print;
  return std::nullopt;
}

// This turns an action back into its option word for messages. RunMenu gives the empty text, but
// callers only ask for the word of an action already set by an option.
std::string_view WordOf(Action action) {
  switch (action) {
    case Action::Help:
      return "--help";
    case Action::Version:
      return "--version";
    case Action::Init:
      return "--init";
    case Action::Update:
      return "--update";
    case Action::Search:
      return "--search";
    case Action::Add:
      return "--add";
    case Action::Print:
      return "--print";
    case Action::RunMenu:
      break;
  }
  return "";
}

// Only a single digit from 0 to 6 is taken: "3" gives 3, while "06", "7" and the empty text give
// nothing.
std::optional<int> MarginOf(std::string_view text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '6') return std::nullopt;
  return text[0] - '0';
}

// The options seen, before they are checked against the action.
struct Seen {
  // The flags record that an option was typed at all, apart from its value in the line. That lets
  // "--margin 0" still be refused without --print, although topMargin keeps its default 0.
  CommandLine line;
  bool exten = false;
  bool margin = false;
  bool printer = false;
  bool wait = false;
  std::vector<std::string> loose;  // words that are no option
};

// Which of the options that qualify an action were given with one they do not
// go with; empty when none.
std::string Misplaced(const Seen& seen) {
  // The checks run in a fixed order and the first mismatch is the one reported, so "--update
  // --exten --printer" names --exten.
  const Action action = seen.line.action;
  const bool searchOrPrint = action == Action::Search || action == Action::Print;
  const bool writes = action == Action::Init || action == Action::Update || action == Action::Add ||
                      action == Action::Print;
  if (seen.exten && !searchOrPrint) return "--exten goes with --search or --print";
  if (seen.margin && action != Action::Print) return "--margin goes with --print";
  if (seen.printer && action != Action::Print) return "--printer goes with --print";
  if (seen.wait && !writes) return "--wait goes with --init, --update, --add or --print";
  return "";
}

}  // namespace

const char* HelpText() { return kHelp; }

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments) {
  Seen seen;
  CommandLine& line = seen.line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view word = arguments[i];
    // Empty words, a lone "-", words without a leading dash, and every word after "--" are loose.
    // Only --add accepts loose words, as its names.
    if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
      seen.loose.emplace_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // "--search=ARG" and "--margin=N" as well as the value in the next word.
    std::optional<std::string> value;
    // The split happens at the first '=': "--margin=3" gives the word "--margin" and the value
    // "3". "--margin=" gives an empty value, which MarginOf refuses.
    if (std::size_t equals = word.find('='); equals != std::string_view::npos) {
      value = std::string(word.substr(equals + 1));
      word = word.substr(0, equals);
    }
    // An inline value wins. Otherwise the next argument is consumed by advancing i, so it is never
    // read as an option: "--search --exten" searches for the text "--exten".
    auto takeValue = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < arguments.size()) return arguments[++i];
      return std::nullopt;
    };
    std::optional<Action> action = ActionOf(word);
    // Only --search and --margin may carry an inline value. Every other option with "=" is refused
    // here, before its action or flag is recorded.
    if (value && word != "--search" && word != "--margin") {
      return std::string(word) + " takes no value";
    }
    if (action) {
      // Repeating the same action is allowed. A second --search replaces the first argument, so
      // the last one given is used.
      if (line.action != Action::RunMenu && line.action != *action) {
        return std::string(WordOf(line.action)) + " and " + std::string(word) +
               " cannot go together: one at a time";
      }
      line.action = *action;
      if (*action == Action::Search) {
        std::optional<std::string> argument = takeValue();
        if (!argument) return "--search wants the argument to search for";
        line.searchArgument = *argument;
      }
    } else if (word == "--exten") {
      // This sets both the flag for Misplaced and the value the caller reads. The same holds for
      // --printer and --wait below.
      seen.exten = line.extensionList = true;
    } else if (word == "--margin") {
      std::optional<std::string> text = takeValue();
      std::optional<int> margin = text ? MarginOf(*text) : std::nullopt;
      if (!margin) return "--margin wants a number of empty lines from 0 to 6";
      seen.margin = true;
      line.topMargin = *margin;
    } else if (word == "--printer") {
      seen.printer = line.toPrinter = true;
    } else if (word == "--wait") {
      seen.wait = line.waitForFolder = true;
    } else {
      // The whole argument is quoted, any "=value" included, because word has already been cut at
      // the '='.
      return "unknown option " + std::string(arguments[i]);
    }
  }

  // These checks wait until every word is read, because an action may follow its qualifiers, as in
  // "--exten --search X".
  if (std::string wrong = Misplaced(seen); !wrong.empty()) return wrong;
  if (line.action == Action::Add) {
    if (seen.loose.empty()) return "--add wants the names to record";
    // Every loose word becomes a name, wherever it stood among the options, in the order given.
    line.names = seen.loose;
  } else if (!seen.loose.empty()) {
    return "unexpected argument " + seen.loose.front();
  }
  // --help and --version are taken only as the single argument. "--help --help" passes the loop as
  // one action but is refused here because two words were given.
  const bool alone = arguments.size() == 1;
  if ((line.action == Action::Help || line.action == Action::Version) && !alone) {
    return std::string(WordOf(line.action)) + " goes alone";
  }
  return line;
}

}  // namespace fl
