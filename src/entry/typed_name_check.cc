// The checks of a typed name. A name is read back from ALPHA.FLG, EXTEN.FLG
// and TEMP.FLG by the field rules: a comma would split it into two records and
// lose the last one, a quote or an edge blank would change it, so such a name
// is refused before it is recorded.
#include "entry/typed_name_check.h"

#include "base/field_rules.h"

namespace fl {
namespace {

bool ReadsBackWhole(std::string_view name) {
  return ReadsBackAsWritten(name) && name.find('"') == std::string_view::npos;
}

}  // namespace

NameFault TypedNameFault(std::string_view typed) {
  if (!typed.empty() && typed.front() == '.') return NameFault::Illegal;
  return CorrectedNameFault(typed);
}

NameFault CorrectedNameFault(std::string_view typed) {
  if (!ReadsBackWhole(typed)) return NameFault::Illegal;
  if (typed.size() > kLongestFilename) return NameFault::TooLong;
  return NameFault::None;
}

}  // namespace fl
