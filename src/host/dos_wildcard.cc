// DOS wildcards matched part by part: the name before the last dot and the
// extension after it, each against its own part of the pattern.
#include "host/dos_wildcard.h"

#include "base/ascii_text.h"
#include "host/dos_path.h"

namespace fl {
namespace {

// One part (name or extension) against its pattern part.
bool MatchesPart(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern.front() == '*') {
    for (std::size_t skip = 0; skip <= text.size(); ++skip) {
      if (MatchesPart(pattern.substr(1), text.substr(skip))) return true;
    }
    return false;
  }
  if (pattern.front() == '?') {
    if (text.empty()) return pattern.find_first_not_of('?') == std::string_view::npos;
    return MatchesPart(pattern.substr(1), text.substr(1));
  }
  return !text.empty() && UpperAscii(pattern.front()) == UpperAscii(text.front()) &&
         MatchesPart(pattern.substr(1), text.substr(1));
}

}  // namespace

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  auto [nameBase, nameExtension] = SplitAtExtension(name);
  std::size_t dot = pattern.rfind('.');
  std::string_view patternBase = pattern.substr(0, dot);
  std::string_view patternExtension =
      dot == std::string_view::npos ? std::string_view("*") : pattern.substr(dot + 1);
  return MatchesPart(patternBase, nameBase) && MatchesPart(patternExtension, nameExtension);
}

bool HasDosWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace fl
