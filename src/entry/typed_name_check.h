// What a name typed in a manual entry must be to be recorded: at most twelve
// characters, and nothing that the data files would not give back as Typed (a
// comma or a double quote, blanks at either end that only quotes can carry).
#pragma once

#include <cstddef>
#include <string_view>

namespace fl {

inline constexpr std::size_t kLongestFilename = 12;

enum class NameFault {
  None,     // the name can be recorded
  Illegal,  // "ERROR: That filename is illegal. ..."
  TooLong,  // more than twelve characters
};

// A line typed at the filename Prompt (not empty, not a listing request): a
// leading "." is illegal as well.
NameFault TypedNameFault(std::string_view typed);

// A line typed over an entry at its fix (not empty): a leading "." is allowed.
NameFault CorrectedNameFault(std::string_view typed);

}  // namespace fl
