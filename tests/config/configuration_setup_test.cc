// What the Configuration Setup leaves on disk: SETUP.FLG as saved (to the
// byte), values with commas or edge blanks that must read back whole, a save
// on a full disk, and an update that finds the log where the setup put it.
#include "config/configuration_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/host_error.h"
#include "config/setup_fixture.h"
#include "host/host_files.h"
#include "host/host_shell.h"
#include "settings/settings.h"
#include "support/log_fixture.h"
#include "support/on_screen.h"
#include "support/scenario.h"
#include "support/test_console.h"

namespace fl::test {
namespace {

// Values as loaded are written back normalised: a switch in another spelling
// is off (the question for the back-up name on), the sizes whole, the match
// length within 1 to 12; the empty path has become the current directory.
TEST(ConfigurationSetup, SaveWritesTheEightLinesOfTheSettingsFile) {
  Scenario s;
  s.file("SETUP.FLG", Crlf({"TELIX.USE", "", " 1000 ", " 500.5 ", "Enabled", "YES", "No", " 20 "}));
  Outcome out = s.keys("36").run();
  EXPECT_EQ(out.row(22), kMainMenuPrompt) << out.text();
  EXPECT_EQ(
      s.readFile("SETUP.FLG"),
      "TELIX.USE\r\n" + s.folder() + "\r\n 1000 \r\n 500 \r\nDISABLED\r\nYES\r\nyes\r\n 12 \r\n");
}

// A settings file written with CR alone between its lines is read line by
// line, and saved with CR LF.
TEST(ConfigurationSetup, SettingsFileWithCarriageReturnsAloneIsReadLineByLine) {
  Scenario s;
  s.file("SETUP.FLG", "MY.LOG\rC:\\TELIX\r 2000 \r 500 \rDISABLED\rYES\rno\r 5 \r");
  Outcome out = s.keys("3").run();
  EXPECT_EQ(out.row(7), "   Directory path for MY.LOG:         C:\\TELIX");
  s.keys("36").run();
  EXPECT_EQ(s.readFile("SETUP.FLG"),
            Crlf({"MY.LOG", "C:\\TELIX", " 2000 ", " 500 ", "DISABLED", "YES", "no", " 5 "}));
}

TEST(ConfigurationSetup, EveryScreenEndsInOneSave) {
  Scenario s;
  Outcome out = s.keys(
                     "31mylog.txt\rd:\\comm\r\r"
                     "2"
                     "2500\r"
                     "3"
                     "4\r"
                     "6")
                    .run();
  EXPECT_EQ(out.row(22), kMainMenuPrompt) << out.text();
  EXPECT_EQ(s.readFile("SETUP.FLG"),
            Crlf({"MYLOG.TXT", "D:\\COMM", " 2500 ", " 500 ", "DISABLED", "YES", "no", " 8 "}));
}

// A quoted answer can put a comma or edge blanks into the name or the path;
// saved in double quotes, they read back whole and every later value stays in
// its place.
TEST(ConfigurationSetup, NameAndPathWithCommasOrEdgeBlanksReadBackWhole) {
  Scenario s;
  s.keys("31\"a,b\"\r\"/tmp/x, y \"\r\r6").run();
  EXPECT_EQ(s.readFile("SETUP.FLG"),
            Crlf({"\"A,B\"", "\"/TMP/X, Y \"", " 1000 ", " 500 ", "ENABLED", "NO", "yes", " 8 "}));

  Outcome menu = s.keys("3").run();
  EXPECT_EQ(menu.rows(6, 10), (std::vector<std::string>{
                                  "1. Filename of your Telix Usage Log:  A,B",
                                  "   Directory path for A,B:            /TMP/X, Y",
                                  "2. Maximum records for data files:    1000",
                                  "3. Sort-by-file-extension feature:    ENABLED",
                                  "4. Back-up old data before update:    NO",
                              }));
  // Saved again unchanged, the file stays the same.
  const std::string saved = s.readFile("SETUP.FLG");
  s.keys("36").run();
  EXPECT_EQ(s.readFile("SETUP.FLG"), saved);
}

// The Configuration Setup called directly in a folder of the test's choosing,
// with the program's own files and command lines there.
struct SetupIn : TestConsole {
  SetupIn(const std::filesystem::path& folder, const std::string& keys)
      : TestConsole(keys),
        files(MakePosixFiles(folder)),
        shell(MakeBuiltinShell(*files)),
        services(console, *files, *shell) {}

  std::unique_ptr<HostFiles> files;
  std::unique_ptr<HostShell> shell;
  Services services;
};

// A Unix current directory may hold a comma or edge blanks: put in place of an
// empty path it is saved quoted. One that holds a double quote could not be
// read back, so the path stays empty.
TEST(ConfigurationSetup, CurrentDirectoryInPlaceOfAnEmptyPath) {
  for (std::string folderName : {"cat,dog", " edge ", "say\"hi"}) {
    TempFolder root;
    std::filesystem::path folder = root.sub(folderName);
    root.write(folderName + "/SETUP.FLG", SetupFile());
    SetupIn setup(folder, "6");
    Settings settings = SettingsFile(*setup.files).loadSettings();
    ConfigurationSetup(setup.services, settings);

    const bool storable = folderName.find('"') == std::string::npos;
    const std::string path = storable ? folder.string() : "";
    EXPECT_EQ(root.read(folderName + "/SETUP.FLG"),
              SetupFile({.usageLogPath = storable ? "\"" + path + "\"" : ""}))
        << folderName;
    Settings loaded = SettingsFile(*setup.files).loadSettings();
    EXPECT_EQ(loaded.usageLogPath, path) << folderName;
    EXPECT_EQ(loaded.maxRecords, 1000) << folderName;
  }
}

// A save that fails leaves the old SETUP.FLG whole and reports "Disk full."
// below the screen it came from.
TEST(ConfigurationSetup, SaveOnAFullDiskKeepsTheOldFile) {
  struct Case {
    const char* keys;
    int reportRow;
  } cases[] = {{"336", 18}, {"3\r\r", 10}};
  for (const Case& c : cases) {
    Scenario s;
    const std::string before = s.readFile("SETUP.FLG");
    s.diskFullAfter(20);
    Outcome out = s.keys(std::string("3") + c.keys).run();
    std::string at = std::string(c.keys) + "\n" + out.text();
    EXPECT_EQ(out.row(c.reportRow), "ERROR: Disk full.") << at;
    EXPECT_EQ(out.row(c.reportRow + 4), "Hit any key:") << at;
    EXPECT_EQ(s.readFile("SETUP.FLG"), before) << at;
  }
}

// A full disk takes the empty CURDIR.FLG but not the directory written into
// it: the menu still shows the current directory where no path is set.
TEST(ConfigurationSetup, OnAFullDiskTheMenuStillShowsTheCurrentDirectory) {
  Scenario s;
  s.diskFullAfter(0);
  Outcome out = s.keys("3").run();
  EXPECT_EQ(out.row(7), "   Directory path for TELIX.USE:      " + s.folder()) << out.text();
  EXPECT_EQ(out.row(17), kSetupMenuPrompt);
}

// "(C)hange" reads the name and path again from SETUP.FLG; without the file
// that is a missing-file failure, reported by the menu loop.
TEST(ConfigurationSetup, ChangeWithoutTheSettingsFileIsFileNotFound) {
  StepOnScreen s("1new.log\r\rc");
  try {
    ConfigurationSetup(s.services(), s.settings);
    ADD_FAILURE() << "SETUP.FLG was not read again";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kFileNotFound);
  }
}

// The path typed on the name-and-path screen is where the next update looks
// for the log: a host path, or a DOS path on a drive mapped to a folder.
TEST(ConfigurationSetup, UpdateFindsTheLogWhereTheSetupPutIt) {
  struct Case {
    std::string logFolder;  // below the scenario's folder
    std::string typedPath;  // empty: the scenario's folder + "/" + logFolder
    bool mapDriveC;
  } cases[] = {{"Telix Logs", "", false}, {"dos/Telix", "c:\\telix", true}};
  for (const Case& c : cases) {
    Scenario s;
    std::filesystem::path drive = std::filesystem::path(s.folder()) / "dos";
    ScopedEnvironment driveC("FETCHLEDGER_DRIVE_C", c.mapDriveC
                                                        ? std::optional<std::string>(drive.string())
                                                        : std::nullopt);
    LogBuilder log("93-04-15");
    log.others(1).batch({"NEW.ZIP"}).others(3);
    s.file(c.logFolder + "/Usage.Log", log.text());
    s.file("ALPHA.FLG", DataFile({}, {"OLD.ZIP"})).file("EXTEN.FLG", DataFile({}, {"OLD.ZIP"}));

    std::string path = c.typedPath.empty() ? s.folder() + "/" + c.logFolder : c.typedPath;
    Outcome setup = s.keys("31usage.log\r" + path + "\r\r6").run();
    std::string at = c.logFolder + "\n" + setup.text();
    EXPECT_EQ(setup.row(22), kMainMenuPrompt) << at;

    Outcome update = s.keys("1").run();
    at = c.logFolder + "\n" + update.text();
    EXPECT_EQ(s.readFile("ALPHA.FLG"), DataFile({930415, 2}, {"NEW.ZIP", "OLD.ZIP"})) << at;
    EXPECT_EQ(s.readFile("EXTEN.FLG"), DataFile({930415, 2}, {"NEW.ZIP", "OLD.ZIP"})) << at;
  }
}

}  // namespace
}  // namespace fl::test
