// An update meets files the user may not change: a read-only list, a list that
// is a symbolic link, a folder where nothing can be written. Each case runs the
// program as a user whom permissions bind, and checks the screen it leaves and
// the files on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/log_fixture.h"
#include "support/scenario.h"
#include "support/unprivileged.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

const std::string kAlpha = DataFile({930101, 120000}, {"A.ARC"});

std::string LogWithOneNewName() {
  LogBuilder log("93-04-15");
  return log.others(1).batch({"NEW.ZIP"}).others(3).text();
}

// Choice 1 in the scenario's folder as the unprivileged user, after `prepare`
// has run as that user; the screen it ends on.
std::string UpdateAs(Scenario& s, const std::function<void()>& prepare) {
  return AsUnprivilegedUser(s.folder(), [&] {
    prepare();
    return s.keys("1").run().text();
  });
}

TEST(UpdateRefusedFiles, AReadOnlyListIsReportedAndStaysAsItWas) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", kAlpha).file("TELIX.USE", LogWithOneNewName());
  std::string screen =
      UpdateAs(s, [&] { ::chmod((fs::path(s.folder()) / "ALPHA.FLG").c_str(), 0444); });
  EXPECT_NE(screen.find("ERROR: File not found."), std::string::npos) << screen;
  EXPECT_EQ(s.readFile("ALPHA.FLG"), kAlpha);
  auto mode = fs::status(fs::path(s.folder()) / "ALPHA.FLG").permissions();
  EXPECT_EQ(mode & fs::perms::owner_write, fs::perms::none);
  for (const auto& entry : fs::directory_iterator(s.folder())) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
  }
}

TEST(UpdateRefusedFiles, AListThatIsALinkIsUpdatedWhereItPoints) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("lists/ALPHA.FLG", kAlpha).file("TELIX.USE", LogWithOneNewName());
  fs::create_symlink("lists/ALPHA.FLG", fs::path(s.folder()) / "ALPHA.FLG");
  std::string screen = UpdateAs(s, [] {});
  EXPECT_NE(screen.find("View the contents of alphabetical list? (Y/n)"), std::string::npos)
      << screen;
  EXPECT_TRUE(fs::is_symlink(fs::path(s.folder()) / "ALPHA.FLG"));
  EXPECT_EQ(s.readFile("lists/ALPHA.FLG"), DataFile({930415, 2}, {"A.ARC", "NEW.ZIP"}));
}

TEST(UpdateRefusedFiles, AFolderThatCannotBeWrittenShowsTheCurrentDirectory) {
  Scenario s;
  s.file("SETUP.FLG", SetupFile({.sortByExtension = "DISABLED"}));
  s.file("ALPHA.FLG", kAlpha).file("TELIX.USE", LogWithOneNewName());
  std::string screen = UpdateAs(s, [&] { ::chmod(s.folder().c_str(), 0555); });
  EXPECT_NE(screen.find("ERROR: File not found."), std::string::npos) << screen;
  EXPECT_NE(
      screen.find("     Current directory  -->  " + fs::canonical(s.folder()).string() + "\n"),
      std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("File creation error"), std::string::npos) << screen;
  EXPECT_EQ(s.readFile("ALPHA.FLG"), kAlpha);
}

}  // namespace
}  // namespace fl::test
