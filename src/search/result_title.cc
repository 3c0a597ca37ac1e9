// How the result title names the search criterion, in its three forms.
#include "search/result_title.h"

#include "base/number_format.h"

namespace fl {

std::string ResultTitle(const SearchPattern& pattern, float matchLength) {
  const std::string& text = pattern.text;
  const std::string toMatch = "Fetchledger Filename Search to match ";
  if (text.size() == 1 || text.starts_with('.') || pattern.wildcard > 0 ||
      matchLength >= static_cast<float>(text.size())) {
    return toMatch + text;
  }
  if (matchLength == 1) return toMatch + text.substr(0, 1);
  return toMatch + "1st" + TextForm(matchLength) + " characters of " + text;
}

}  // namespace fl
