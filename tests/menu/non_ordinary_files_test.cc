// Each file the program opens replaced by a FIFO, a folder, a link to a
// device, and a link that leads nowhere. Strategy: one table of the files and
// the keys that reach their open, run for each kind as a user whom permissions
// bind; the program must report the file as it reports a missing one (or ask
// again where it asks for a name), never block, and leave the entry as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/ascii_text.h"
#include "support/log_fixture.h"
#include "support/scenario.h"
#include "support/unprivileged.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

struct Kind {
  const char* what;
  std::function<int(const std::string& path, const std::string& name)> make;  // 0 when made
  mode_t type;  // as lstat sees the entry
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"a FIFO", [](const std::string& p, const std::string&) { return ::mkfifo(p.c_str(), 0666); },
       S_IFIFO},
      {"a folder",
       [](const std::string& p, const std::string&) { return ::mkdir(p.c_str(), 0777); }, S_IFDIR},
      {"a link to /dev/zero",
       [](const std::string& p, const std::string&) { return ::symlink("/dev/zero", p.c_str()); },
       S_IFLNK},
      {"a link that leads nowhere",
       [](const std::string& p, const std::string& name) {
         return ::symlink(("missing/" + name).c_str(), p.c_str());
       },
       S_IFLNK},
  };
  return kinds;
}

struct OpenedFile {
  const char* name;
  std::string keys;   // from the menu to the open
  std::string shown;  // what the screen must show at some point
};

void Folder(Scenario& s) {
  s.file("SETUP.FLG", SetupFile({.backupBeforeUpdate = "YES", .askBackupName = "no"}));
  s.file("ALPHA.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  s.file("EXTEN.FLG", DataFile({930101, 120000}, {"A.ARC", "B.ZIP"}));
  LogBuilder log("93-04-15");
  log.others(1).batch({"C.GIF"}).others(3);
  s.file("TELIX.USE", log.text());
  s.file("FTLG.FLG", Crlf({"FTLG data file", " 1 ", "OLD.ZIP"}));
  s.file("ALPHAPRN.FLG", "the previous report\r\n");
  s.file("TEMP.FLG", "");
  s.file("ALPHA.BAK", "");
  s.file("CURDIR.FLG", "");
}

TEST(NonOrdinaryFiles, AreRefusedAsMissingAndLeftAsTheyAre) {
  const std::string notFound = "ERROR: File not found.";
  const std::vector<OpenedFile> files = {
      {"SETUP.FLG", "2", notFound},
      {"ALPHA.FLG", "2", notFound},
      {"EXTEN.FLG", "1", notFound},
      {"TELIX.USE", "1", notFound},
      {"ALPHA.BAK", "1", notFound},           // the back-up's probe
      {"TEMP.FLG", "4C.GIF\r\rY", notFound},  // written for the extension list
      {"ALPHAPRN.FLG", "6120", notFound},     // the report rewritten
      {"FTLG.FLG", "35\r", "Enter path and/or name of old file:"},
      {"CURDIR.FLG", "3", "   Directory path for TELIX.USE:"},  // the host is asked instead
  };
  for (const Kind& kind : Kinds()) {
    for (const OpenedFile& file : files) {
      SCOPED_TRACE(std::string(file.name) + " is " + kind.what);
      Scenario s;
      Folder(s);
      s.remove(file.name);
      const std::string path = (fs::path(s.folder()) / file.name).string();
      ASSERT_EQ(kind.make(path, file.name), 0);
      std::string outcome = AsUnprivilegedUser(s.folder(), [&] {
        Outcome out = s.recordEveryRow().keys(file.keys).run();
        if (!out.everShown(file.shown)) return "not shown:\n" + out.text();
        // The current directory stands where the settings give no log path.
        std::string directory = out.row(7).size() > 38 ? out.row(7).substr(38) : "";
        if (UpperCase(file.name) == "CURDIR.FLG" && directory.empty()) return out.text();
        return std::string("shown");
      });
      EXPECT_EQ(outcome, "shown");
      struct stat st;
      ASSERT_EQ(::lstat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & S_IFMT, kind.type);
      for (const auto& entry : fs::directory_iterator(s.folder())) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
      }
      EXPECT_FALSE(fs::exists(fs::path(s.folder()) / "missing"));
    }
  }
}

}  // namespace
}  // namespace fl::test
