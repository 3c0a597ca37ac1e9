// What the tests of the manual entry share: keys that type lines at the
// prompts, a catalogue on disk in both orders, and the names a data file holds.
#pragma once

#include <string>
#include <vector>

#include "support/scenario.h"

namespace fl::test {

// Each line followed by Enter.
inline std::string Typed(const std::vector<std::string>& lines) {
  std::string keys;
  for (const std::string& line : lines) keys += line + "\r";
  return keys;
}

// Names N001.ZIP, N002.ZIP ... (three digits), count of them.
inline std::vector<std::string> TypedNames(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    std::string digits = std::to_string(i);
    names.push_back("N" + std::string(3 - digits.size(), '0') + digits + ".ZIP");
  }
  return names;
}

// The names of a data file, without its four header lines.
inline std::vector<std::string> NamesIn(const std::string& file) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < file.size();) {
    std::size_t end = file.find("\r\n", start);
    if (end == std::string::npos) end = file.size();
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  if (lines.size() <= 4) return {};
  return std::vector<std::string>(lines.begin() + 4, lines.end());
}

// The main menu is waiting for a choice.
inline bool AtMainMenu(const Outcome& out) {
  return out.row(22) == std::string(32, ' ') + "Enter choice:";
}

}  // namespace fl::test
