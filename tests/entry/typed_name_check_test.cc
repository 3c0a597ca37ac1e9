// The checks of a typed name, at the filename prompt and at the fix: what is
// refused as illegal (a name the data files would not give back as typed), what
// is too long, and what passes as it stands.
#include "entry/typed_name_check.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

TEST(TypedNameCheck, RefusesWhatTheListsCouldNotHoldAsTyped) {
  struct Case {
    const char* name;
    NameFault atPrompt, atFix;
  } cases[] = {
      {"GAME.ZIP", NameFault::None, NameFault::None},
      {"ABCDEFGH.ZIP", NameFault::None, NameFault::None},  // twelve characters
      {"ABCDEFGHI.ZIP", NameFault::TooLong, NameFault::TooLong},
      {".ZIP", NameFault::Illegal, NameFault::None},
      {".ABCDEFGHI.ZIP", NameFault::Illegal, NameFault::TooLong},
      {"AB,C", NameFault::Illegal, NameFault::Illegal},
      {"AB\"C", NameFault::Illegal, NameFault::Illegal},
      {"\"ABC", NameFault::Illegal, NameFault::Illegal},
      {" ABC", NameFault::Illegal, NameFault::Illegal},
      {"ABC ", NameFault::Illegal, NameFault::Illegal},
      {"   ", NameFault::Illegal, NameFault::Illegal},
      {"ABCDEFGHIJ,KLM", NameFault::Illegal, NameFault::Illegal},
      {"MY FILE.ZIP", NameFault::None, NameFault::None},
      {"*.ZIP", NameFault::None, NameFault::None},
      {"E:\\X", NameFault::None, NameFault::None},
      {"NAME.", NameFault::None, NameFault::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypedNameFault(c.name), c.atPrompt) << c.name;
    EXPECT_EQ(CorrectedNameFault(c.name), c.atFix) << c.name;
  }
}

}  // namespace
}  // namespace fl
