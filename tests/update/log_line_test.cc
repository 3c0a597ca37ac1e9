// The column tests of single log lines: event texts recognised only at column
// 21, date and time numbers from their columns, and the name of a received file.
#include "update/log_line.h"

#include <gtest/gtest.h>

#include <string>

namespace fl {
namespace {

TEST(LogLineEvents, AreRecognisedOnlyAtColumn21) {
  struct Case {
    std::string line;
    bool download, file, charsPerSecond;
  };
  const Case cases[] = {
      {"93-04-15  12:00:00  Download: Zmodem", true, false, false},
      {"93-04-15  12:00:00  Download", true, false, false},  // exactly 28 characters
      {"93-04-15  12:00:00  Downloa", false, false, false},
      {"93-04-15  12:00:00   Download", false, false, false},  // one column late
      {std::string(kPlaceholderLine), true, false, false},
      {"93-04-15  12:00:00  ++ File   C:\\DL\\X.ZIP", false, true, false},
      {"93-04-15  12:00:00  ++ File", false, true, false},  // no name
      {"93-04-15  12:00:00  ++ Fil", false, false, false},
      {"93-04-15  12:00:00  ++ Chars per second: 1638", false, false, true},
      {"93-04-15  12:00:00  ++ Chars per secon", false, false, false},
      {"", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDownloadLine(c.line), c.download) << c.line;
    EXPECT_EQ(IsFileLine(c.line), c.file) << c.line;
    EXPECT_EQ(IsCharsPerSecondLine(c.line), c.charsPerSecond) << c.line;
  }
}

TEST(LogLineStamp, ReadsTheDateAndTimeColumns) {
  struct Case {
    std::string line;
    LastEntryStamp stamp;
  };
  const Case cases[] = {
      {"93-04-15  12:34:56  Download", {930415, 123456}},
      {"01-04-15  09:05:00  Download", {10415, 90500}},  // leading zeros disappear
      {"00-00-00  00:00:00  Download", {0, 0}},
      {"ab-cd-ef  gh:ij:kl  Download", {0, 0}},
      {"93-0x-15  12:3x:56  Download", {930, 123}},      // a number stops at a stray character
      {"9 -04-15   2:34:56  Download", {90415, 23456}},  // blanks are ignored
  };
  for (const Case& c : cases) EXPECT_EQ(LineStamp(c.line), c.stamp) << c.line;
  EXPECT_TRUE(HasLineStamp("93-04-15  12:34:56  Do"));
  EXPECT_FALSE(HasLineStamp("93-04-15  12:34:56  D"));
}

TEST(LogLineFileName, IsUpperCaseWithoutDriveAndDirectories) {
  struct Case {
    std::string name;  // as logged from column 31
    std::string taken;
  };
  const Case cases[] = {
      {"C:\\TELIX\\DL\\foo.zip", "FOO.ZIP"},
      {"bar.arj", "BAR.ARJ"},
      {"\\X.GIF", "X.GIF"},
      {"C:X.GIF", "C:X.GIF"},          // only a backslash separates directories
      {"D:/DL/X.GIF", "D:/DL/X.GIF"},  // forward slashes are no separators
      {"DIR\\", "DIR\\"},              // a trailing backslash is kept
      {"C:\\DL\\SUB\\", "SUB\\"},      // ... with the last directory before it
      {"\\", "\\"},
      {"caf\xe9.txt", "CAF\xe9.TXT"},  // bytes beyond ASCII as they are
      {"  lead.zip", "LEAD.ZIP"},      // the data file would drop the blanks
      {"C:\\DL\\ x.zip", "X.ZIP"},
  };
  const std::string prefix = "93-04-15  12:00:00  ++ File   ";
  for (const Case& c : cases) EXPECT_EQ(FileNameOf(prefix + c.name), c.taken) << c.name;
  EXPECT_EQ(FileNameOf("93-04-15  12:00:00  ++ File"), "");
  EXPECT_EQ(FileNameOf(prefix), "");
}

}  // namespace
}  // namespace fl
