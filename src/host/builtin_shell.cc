// The command lines the program hands to the host, carried out by the program
// itself on top of HostFiles: cd into a file, del, copy (to a file or to the
// printer) and dir. Each prints what the DOS command printed; none reports its
// outcome to the caller.
#include <string_view>

#include "base/ascii_text.h"
#include "base/field_rules.h"
#include "base/host_error.h"
#include "console/console.h"
#include "host/directory_listing.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "host/printer_command.h"

namespace fl {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr const char* kOneCopied = "        1 file(s) copied";
constexpr const char* kNoneCopied = "        0 file(s) copied";

// A file the command interpreter creates gets an upper-case name, as DOS
// stored every name; an existing file is found whatever its case.
std::string NameToCreate(std::string_view name) {
  std::string result(name);
  std::size_t leaf = result.find_last_of("\\/:");
  for (std::size_t i = leaf == std::string::npos ? 0 : leaf + 1; i < result.size(); ++i) {
    result[i] = UpperAscii(result[i]);
  }
  return result;
}

// What the DOS commands said when a file operation failed.
std::string FailureText(ErrorCode code) {
  switch (code) {
    case ErrorCode::kFileNotFound:
    case ErrorCode::kPathNotFound:
      return "File not found";
    case ErrorCode::kPathFileAccess:
      return "Access denied";
    case ErrorCode::kDiskFull:
      return "Insufficient disk space";
    case ErrorCode::kBadFileName:
    case ErrorCode::kBadFileNameOrNumber:
      return "Invalid filename";
    default:
      return "Error code = " + std::to_string(CodeNumber(code));
  }
}

bool IsPrinterDevice(std::string_view name) {
  std::string device = LowerCase(name);
  if (!device.empty() && device.back() == ':') device.pop_back();
  return device == "lpt1" || device == "prn";
}

class BuiltinShell : public HostShell {
 public:
  explicit BuiltinShell(HostFiles& files) : files_(files) {}

  void runCommand(const std::string& commandLine, Console& console) override {
    std::string_view line = TrimBlanks(commandLine);
    std::size_t verbEnd = 0;
    while (verbEnd < line.size() && ((line[verbEnd] >= 'a' && line[verbEnd] <= 'z') ||
                                     (line[verbEnd] >= 'A' && line[verbEnd] <= 'Z'))) {
      ++verbEnd;
    }
    std::string verb = LowerCase(line.substr(0, verbEnd));
    std::string_view rest = line.substr(verbEnd);
    // A verb ends at a blank, a switch, a redirection or the line's end.
    bool verbComplete = rest.empty() || rest.front() == ' ' || rest.front() == '\t' ||
                        rest.front() == '/' || rest.front() == '>' || rest.front() == '\\';
    if (!verbComplete) throw HostError(ErrorCode::kIllegalFunctionCall);
    if (verb == "cd" || verb == "chdir") {
      changeDirectoryCommand(TrimBlanks(rest), console);
    } else if (verb == "del" || verb == "erase") {
      deleteCommand(TrimBlanks(rest), console);
    } else if (verb == "copy") {
      copyCommand(TrimBlanks(rest), console);
    } else if (verb == "dir") {
      RunDirectoryCommand(files_, console, rest);
    } else {
      throw HostError(ErrorCode::kIllegalFunctionCall);
    }
  }

 private:
  // "cd" shows the current folder; "cd > NAME" writes it into a file instead.
  // Changing the folder is not among the program's command lines.
  void changeDirectoryCommand(std::string_view arguments, Console& console) {
    std::string current = files_.currentDirectoryText();
    if (arguments.empty()) {
      console.printText(current);
      return;
    }
    if (arguments.front() != '>') throw HostError(ErrorCode::kIllegalFunctionCall);
    std::string_view target = TrimBlanks(arguments.substr(1));
    if (target.empty() || target.front() == '>') throw HostError(ErrorCode::kIllegalFunctionCall);
    try {
      OutputFile file(files_, NameToCreate(target));
      file.writeLine(FieldText(current));  // quoted when a comma is in it
      file.close();
    } catch (const HostError&) {
      console.printText("File creation error");
    }
  }

  void deleteCommand(std::string_view name, Console& console) {
    if (name.empty()) {
      console.printText("Required parameter missing");
      return;
    }
    try {
      files_.deleteFile(std::string(name));
    } catch (const HostError& error) {
      console.printText(FailureText(error.code()));
    }
  }

  // "copy SOURCE DESTINATION": the destination is replaced as a whole or not
  // at all; "lpt1" and "prn" send the source to the printer.
  void copyCommand(std::string_view arguments, Console& console) {
    std::size_t blank = arguments.find_first_of(kBlanks);
    std::string source(arguments.substr(0, blank));
    std::string destination(blank == std::string_view::npos ? std::string_view()
                                                            : TrimBlanks(arguments.substr(blank)));
    if (source.empty()) {
      console.printText("Required parameter missing");
      return;
    }
    std::string contents;
    try {
      contents = files_.readAll(source);
    } catch (const HostError& error) {
      ErrorCode code = error.code();
      console.printText(IsMissingFile(code) ? "File not found - " + source : FailureText(code));
      console.printText(kNoneCopied);
      return;
    }
    if (IsPrinterDevice(destination)) {
      print(contents, console);
      return;
    }
    if (destination.empty() || files_.sameFile(source, destination)) {
      console.printText("File cannot be copied onto itself");
      console.printText(kNoneCopied);
      return;
    }
    try {
      std::unique_ptr<FileWriter> writer = files_.openWrite(NameToCreate(destination));
      writer->write(contents);
      writer->commit();
    } catch (const HostError& error) {
      console.printText(FailureText(error.code()));
      console.printText(kNoneCopied);
      return;
    }
    console.printText(kOneCopied);
  }

  // A printer that cannot print stops the command until a key is pressed, as
  // the device error of old did, so that its message is read before the
  // program goes on (and, as a rule, clears the screen).
  void print(const std::string& contents, Console& console) {
    std::vector<std::string> command = PrinterCommand();
    if (command.empty()) {
      console.printText("No printer is set up (set FETCHLEDGER_PRINTER).");
      waitForAKey(console);
      return;
    }
    PrinterOutcome outcome = SendToPrinter(command, contents);
    showMessages(outcome.messages, console);
    if (outcome.succeeded) {
      console.printText(kOneCopied);
      return;
    }
    console.printText("The printer command " + command.front() + " did not print the file.");
    console.printText(kNoneCopied);
    waitForAKey(console);
  }

  static void waitForAKey(Console& console) {
    console.printText("Press any key to continue . . .", End::Stay);
    console.readKey();
    console.printText("");
  }

  // What the printer command said, a screenful at most, line by line.
  static void showMessages(std::string_view messages, Console& console) {
    constexpr int kMostLines = 20;
    int shown = 0;
    while (!messages.empty() && shown < kMostLines) {
      std::size_t end = messages.find('\n');
      std::string_view line = messages.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      console.printText(line);
      ++shown;
      if (end == std::string_view::npos) break;
      messages.remove_prefix(end + 1);
    }
  }

  HostFiles& files_;
};

}  // namespace

std::unique_ptr<HostShell> MakeBuiltinShell(HostFiles& files) {
  return std::make_unique<BuiltinShell>(files);
}

}  // namespace fl
