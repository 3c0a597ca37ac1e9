// DOS wildcards, as the directory command matched them against the names of a
// folder: the name part and the extension each with '*' and '?'.
#pragma once

#include <string_view>

namespace fl {

// Whether a name matches a DOS wildcard pattern, without regard to case. The
// name part and the extension (after the last dot) are matched separately:
// '*' stands for any run of characters, '?' for one character or none at the
// end of the part; a pattern without a dot allows any extension ("FOO" is
// "FOO.*"), "*." matches names without one.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

// Whether a text holds '*' or '?'.
bool HasDosWildcard(std::string_view text);

}  // namespace fl
