// DOS wildcards and path rules as the directory command and the files of this
// host read them, by tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/dos_path.h"
#include "host/dos_wildcard.h"

namespace fl {
namespace {

// One row of the matching table: the pattern, the name tested against it, and whether
// MatchesDosPattern must accept the pair. Each row is checked on its own, so their order does not
// matter.
struct PatternCase {
  const char* pattern;
  const char* name;
  bool matches;
};

// The rows show these rules. Case is ignored. A '?' may match nothing at the end of a part
// ("A?.TXT" accepts "A.TXT") but not at its start ("?B.TXT" rejects "B.TXT"). A pattern without a
// dot accepts any extension ("FOO" accepts "foo.bar"). A pattern ending in a dot needs an empty
// extension. A '*' reaches across inner dots ("*.GZ" accepts "x.tar.gz").
TEST(DosWildcard, MatchesLikeTheDirectoryCommand) {
  const std::vector<PatternCase> cases = {
      {"*.ZIP", "a.zip", true},
      {"*.zip", "A.ZIP", true},
      {"*.ZIP", "A.ZIPX", false},
      {"*.ZIP", "ZIP", false},
      {"*.*", "README", true},
      {"*", "README.TXT", true},
      {"*.", "README", true},
      {"*.", "README.TXT", false},
      {"A?.TXT", "AB.TXT", true},
      {"A?.TXT", "A.TXT", true},
      {"A?.TXT", "ABC.TXT", false},
      {"?B.TXT", "B.TXT", false},
      {"FOO", "foo.bar", true},
      {"FOO", "FOOD", false},
      {"F*O.*", "FXYZO.C", true},
      {"*.GZ", "x.tar.gz", true},
      {"*.TAR.GZ", "x.tar.gz", true},
      {"DATA*.ZIP", "DATA.ZIP", true},
      {"DATA*.ZIP", "MYDATA.ZIP", false},
  };
  for (const PatternCase& c : cases) {
    // The pattern and name streamed after the check label a failing row, since every row fails at
    // this same check.
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

TEST(DosPath, SplitsANameAtItsLastDotAndAPathAtItsSeparators) {
  struct Case {
    const char* name;
    const char* base;
    const char* extension;
  } cases[] = {{"GAME.ZIP", "GAME", "ZIP"},
               {"x.tar.gz", "x.tar", "gz"},
               {"README", "README", ""},
               {".profile", ".profile", ""},
               {"END.", "END", ""}};
  for (const Case& c : cases) {
    // The name is cut at its last dot, except that a leading dot stays in the base (".profile")
    // and a trailing dot is dropped with an empty extension ("END." gives "END").
    auto [base, extension] = SplitAtExtension(c.name);
    EXPECT_EQ(base, c.base) << c.name;
    EXPECT_EQ(extension, c.extension) << c.name;
  }
  // Both kinds of separator split the path, a doubled backslash yields no empty part, and the
  // drive stays whole as the first part "C:".
  EXPECT_EQ(PathParts("C:\\SUB/dir\\\\x.zip"),
            (std::vector<std::string_view>{"C:", "SUB", "dir", "x.zip"}));
  EXPECT_TRUE(HasDriveLetter("d:\\"));
  // Only a letter before the colon makes a drive; a digit does not.
  EXPECT_FALSE(HasDriveLetter("1:\\"));
}

}  // namespace
}  // namespace fl
