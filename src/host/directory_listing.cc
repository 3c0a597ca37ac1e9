// The directory command carried out by the program itself, in the manner of
// the DOS one: a header naming the folder, one line per entry (or five names to
// a row), a footer with the count and the bytes, and an optional pause.
#include "host/directory_listing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "base/ascii_text.h"
#include "base/host_error.h"
#include "console/console.h"
#include "host/dos_path.h"
#include "host/dos_wildcard.h"
#include "host/host_files.h"

namespace fl {
namespace {

constexpr int kWideColumn = 16;
constexpr int kWideColumns = 5;

std::string GroupedDigits(std::uintmax_t value) {
  std::string digits = std::to_string(value);
  std::string result;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) result += ',';
    result += digits[i];
  }
  return result;
}

std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

// "12-24-95  10:30a" in the local time of the host.
std::string StampText(long long modified) {
  std::time_t seconds = static_cast<std::time_t>(modified);
  std::tm local{};
  localtime_r(&seconds, &local);
  int hour = local.tm_hour % 12;
  if (hour == 0) hour = 12;
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d  %2d:%02d%c", local.tm_mon + 1, local.tm_mday,
                local.tm_year % 100, hour, local.tm_min, local.tm_hour < 12 ? 'a' : 'p');
  return text;
}

// One entry of the long listing: name and extension in their columns, the
// size or <DIR>, the date and time; a name too long for the columns follows
// in full at the end of the line.
std::string LongLine(const DirectoryEntry& entry) {
  auto [base, extension] = SplitAtExtension(entry.name);
  bool fits = base.size() <= 8 && extension.size() <= 3 &&
              (extension.empty() || base.find('.') == std::string_view::npos);
  std::string line = PadRight(std::string(base.substr(0, 8)), 8) + " " +
                     PadRight(std::string(extension.substr(0, 3)), 3);
  line +=
      entry.isDirectory ? std::string("    <DIR>     ") : PadLeft(GroupedDigits(entry.size), 14);
  line += " " + StampText(entry.modified);
  if (!fits) line += " " + entry.name;
  return line;
}

std::string WideName(const DirectoryEntry& entry) {
  return entry.isDirectory ? "[" + entry.name + "]" : entry.name;
}

// Rows of names five to a row, each name in a column of 16; a name too long
// for one column takes as many as it needs.
std::vector<std::string> WideRows(const std::vector<DirectoryEntry>& entries) {
  std::vector<std::string> rows;
  std::string row;
  int used = 0;
  for (const DirectoryEntry& entry : entries) {
    std::string name = WideName(entry);
    int columns = static_cast<int>(name.size()) / kWideColumn + 1;
    if (columns > kWideColumns) columns = kWideColumns;
    if (used > 0 && used + columns > kWideColumns) {
      rows.push_back(row);
      row.clear();
      used = 0;
    }
    row += PadRight(name, static_cast<std::size_t>(columns * kWideColumn));
    used += columns;
  }
  if (used > 0) rows.push_back(row);
  return rows;
}

// The folder of a listing as DOS names it: "C:\SUB" for a drive path, the
// current folder with the typed path added otherwise.
std::string FolderText(HostFiles& files, std::string_view folder) {
  std::string prefix;  // "C:" for a DOS path, empty for a host path
  std::vector<std::string> components;
  std::string_view rest = folder;
  auto addComponents = [&components](std::string_view path, bool dos) {
    for (std::string_view part : PathParts(path)) {
      if (part == ".") continue;
      if (part == "..") {
        if (!components.empty()) components.pop_back();
        continue;
      }
      components.push_back(dos ? UpperCase(part) : std::string(part));
    }
  };
  if (HasDriveLetter(rest)) {
    prefix = std::string(1, UpperAscii(rest[0])) + ":";
    rest.remove_prefix(2);
  } else {
    std::string current = files.currentDirectoryText();
    bool currentIsDos = HasDriveLetter(current);
    if (currentIsDos) prefix = current.substr(0, 2);
    if (rest.empty() || !IsPathSeparator(rest.front())) {
      addComponents(currentIsDos ? std::string_view(current).substr(2) : current, false);
    }
  }
  addComponents(rest, !prefix.empty());
  std::string text = prefix;
  std::string separator = prefix.empty() ? "/" : "\\";
  if (components.empty()) return text + separator;
  for (const std::string& part : components) text += separator + part;
  return text;
}

// Writes lines to the console; with pausing on, it waits for a key each time a
// screenful has been shown.
class PagedOutput {
 public:
  PagedOutput(Console& console, bool pause) : console_(console), pause_(pause) {
    // The first screen ends with the prompt on row 24; later ones scroll a
    // whole screen of new lines in under the previous prompt.
    room_ = 24 - console.cursorRow();
    if (room_ < 1) room_ = kRowsPerPage;
  }

  void line(const std::string& text) {
    int rows = std::max<int>(1, static_cast<int>((text.size() + 79) / 80));
    if (pause_ && used_ > 0 && used_ + rows > room_) {
      console_.printText("Press any key to continue . . .", End::Stay);
      console_.readKey();
      console_.printText("");
      used_ = 0;
      room_ = kRowsPerPage;
    }
    console_.printText(text);
    used_ += rows;
  }

 private:
  static constexpr int kRowsPerPage = 23;
  Console& console_;
  bool pause_;
  int room_;
  int used_ = 0;
};

}  // namespace

std::vector<std::string> DirectoryListingLines(HostFiles& files, std::string_view argument,
                                               ListingStyle style) {
  std::string path(TrimBlanks(argument));
  if (HasDriveLetter(path) && !DriveFolder(path[0])) {
    return {"Invalid drive: no folder is set for it (set FETCHLEDGER_DRIVE_" +
            std::string(1, UpperAscii(path[0])) + ")"};
  }
  // A folder named in full lists all of it; otherwise the last part is the pattern.
  std::string folder = path;
  std::string pattern = "*.*";
  std::vector<DirectoryEntry> entries;
  bool listed = false;
  if (!path.empty() && !HasDosWildcard(path)) {
    try {
      entries = files.listDirectory(path);
      listed = true;
    } catch (const HostError&) {
    }
  }
  if (!listed && !path.empty()) {
    std::size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos && HasDriveLetter(path)) cut = 1;
    folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    pattern = cut == std::string::npos ? path : path.substr(cut + 1);
    if (pattern.empty()) pattern = "*.*";
  }

  std::vector<std::string> lines;
  if (!style.bare) {
    lines.push_back(" Directory of " + FolderText(files, folder));
    lines.push_back("");
  }
  if (!listed) {
    try {
      entries = files.listDirectory(folder);
    } catch (const HostError&) {
      entries.clear();
    }
  }
  std::vector<DirectoryEntry> shown;
  for (DirectoryEntry& entry : entries) {
    // Names beginning with a dot are hidden on this host (and DOS had none).
    if (entry.name.empty() || entry.name.front() == '.') continue;
    if (MatchesDosPattern(pattern, entry.name)) shown.push_back(std::move(entry));
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const DirectoryEntry& a, const DirectoryEntry& b) {
                     return UpperCase(a.name) < UpperCase(b.name);
                   });
  if (shown.empty()) {
    lines.push_back("File not found");
    return lines;
  }
  std::uintmax_t bytes = 0;
  for (const DirectoryEntry& entry : shown) bytes += entry.size;
  if (style.bare) {
    for (const DirectoryEntry& entry : shown) lines.push_back(entry.name);
    return lines;
  }
  if (style.wide) {
    for (std::string& row : WideRows(shown)) lines.push_back(std::move(row));
  } else {
    for (const DirectoryEntry& entry : shown) lines.push_back(LongLine(entry));
  }
  lines.push_back(PadLeft(std::to_string(shown.size()), 9) + " file(s)" +
                  PadLeft(GroupedDigits(bytes), 15) + " bytes");
  return lines;
}

void RunDirectoryCommand(HostFiles& files, Console& console, std::string_view arguments) {
  // Switches start with '/' wherever they stand; the rest is the path.
  ListingStyle style;
  bool pause = false;
  std::string path;
  std::size_t i = 0;
  while (i < arguments.size()) {
    if (arguments[i] != '/') {
      path += arguments[i++];
      continue;
    }
    std::size_t end = arguments.find_first_of("/ \t", i + 1);
    if (end == std::string_view::npos) end = arguments.size();
    std::string word = UpperCase(arguments.substr(i + 1, end - i - 1));
    if (word == "W") {
      style.wide = true;
    } else if (word == "P") {
      pause = true;
    } else if (word == "B") {
      style.bare = true;
    } else if (word != "O" && word != "ON") {
      console.printText("Invalid switch - /" + word);
      return;
    }
    i = end;
  }
  PagedOutput output(console, pause);
  for (const std::string& line : DirectoryListingLines(files, path, style)) output.line(line);
}

}  // namespace fl
