// Whole reports byte for byte, made from the main menu (choice 6, disk only)
// and compared with the checked-in files in tests/print/golden/. Set
// FETCHLEDGER_WRITE_GOLDEN=1 to write them anew after a deliberate change, and
// check the new files column by column before committing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace fl {
namespace {

using test::DataFile;
using test::Outcome;
using test::Scenario;
using test::SetupFile;
using test::SetupValues;

const LastEntryStamp kStamp{931210, 134510};   // "12-10-93 at 1:45 p.m."
const DateTime kCreated{1994, 1, 5, 0, 5, 0};  // "1-05-1994 at 12:05 a.m."

std::string GoldenPath(const std::string& name) {
  return std::string(FETCHLEDGER_SOURCE_DIR) + "/tests/print/golden/" + name;
}

std::string ReadGolden(const std::string& name) {
  std::ifstream in(GoldenPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names of every length from 1 to 12 characters, some without an extension,
// in ascending order, as a catalogue holds them.
std::vector<std::string> CatalogueNames(int count) {
  static const char* const kExtensions[] = {".ZIP", ".ARC", ".TXT", "", ".GIF", ".EXE", ".DO"};
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    std::string stem;
    for (int value = i * 7919, length = 1 + (i * 5) % 8; length > 0; --length) {
      stem += static_cast<char>('A' + value % 26);
      value = value / 26 + i;
    }
    names.push_back(stem + kExtensions[i % 7]);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The first line where two reports differ, for a readable failure.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  for (int line = 1;; ++line) {
    bool moreA = static_cast<bool>(std::getline(a, lineA));
    bool moreE = static_cast<bool>(std::getline(e, lineE));
    if (!moreA && !moreE) return "the same lines; the bytes differ";
    if (lineA != lineE || moreA != moreE) {
      return "line " + std::to_string(line) + "\n  made:     [" + (moreA ? lineA : "<end>") +
             "]\n  expected: [" + (moreE ? lineE : "<end>") + "]";
    }
  }
}

struct GoldenCase {
  const char* golden;
  int count;
  char list;    // '1' alphabetical, '2' extension
  char margin;  // the key typed at the margin question
};

class ReportGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGolden, TheReportFileIsTheCheckedInOne) {
  const GoldenCase& c = GetParam();
  SetupValues setup;
  setup.maxRecords = "20000";
  Scenario s;
  const std::string dataName = c.list == '1' ? "ALPHA.FLG" : "EXTEN.FLG";
  const std::string reportName = c.list == '1' ? "ALPHAPRN.FLG" : "EXTENPRN.FLG";
  s.file("SETUP.FLG", SetupFile(setup)).file(dataName, DataFile(kStamp, CatalogueNames(c.count)));
  Outcome out = s.keys(std::string("6") + c.list + "2" + c.margin).clock(kCreated).run();
  ASSERT_EQ(out.row(22), "                                Enter choice:") << out.text();
  const std::string report = s.readFile(reportName);

  if (std::getenv("FETCHLEDGER_WRITE_GOLDEN") != nullptr) {
    std::ofstream(GoldenPath(c.golden), std::ios::binary) << report;
    GTEST_SKIP() << "wrote " << GoldenPath(c.golden);
  }
  const std::string golden = ReadGolden(c.golden);
  ASSERT_FALSE(golden.empty()) << "missing " << GoldenPath(c.golden);
  EXPECT_TRUE(report == golden) << FirstDifference(report, golden);
}

INSTANTIATE_TEST_SUITE_P(Lists, ReportGolden,
                         testing::Values(GoldenCase{"empty.txt", 0, '1', '0'},
                                         GoldenCase{"37.txt", 37, '1', '0'},
                                         GoldenCase{"37_extension.txt", 37, '2', '\r'},
                                         GoldenCase{"200.txt", 200, '1', '0'},
                                         GoldenCase{"201.txt", 201, '1', '0'},
                                         GoldenCase{"1001_margin6.txt", 1001, '1', '6'},
                                         GoldenCase{"12000.txt", 12000, '1', '0'}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           std::string name = info.param.golden;
                           name = name.substr(0, name.find('.'));
                           return "Records" + name;
                         });

}  // namespace
}  // namespace fl
