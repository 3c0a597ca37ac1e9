// A rewrite through a symbolic link writes the file it leads to and keeps the
// link; the temporary file stands beside that file. (A file the user may not
// write is refused end to end, as an unprivileged user, in the search tests.)
#include "host/replacement_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "host/host_files.h"
#include "support/temp_folder.h"

namespace fl {
namespace {

using test::TempFolder;

TEST(ReplacementTarget, ARewriteThroughALinkWritesItsFileAndKeepsTheLink) {
  TempFolder folder;
  folder.write("shared/SETUP.FLG", "old");
  std::filesystem::create_symlink("shared/SETUP.FLG", folder.path() / "SETUP.FLG");
  std::unique_ptr<HostFiles> files = makePosixFiles(folder.path());

  auto writer = files->openWrite("setup.flg");
  writer->write("new");
  writer->commit();

  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "SETUP.FLG"));
  EXPECT_EQ(folder.read("shared/SETUP.FLG"), "new");
  EXPECT_EQ(files->readAll("SETUP.FLG"), "new");
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"SETUP.FLG", "shared"}));
}

TEST(ReplacementTarget, PlainFilesAndMissingOnesAreTheirOwnTarget) {
  TempFolder folder;
  folder.write("ALPHA.FLG", "list");
  const std::string plain = (folder.path() / "ALPHA.FLG").string();
  const std::string missing = (folder.path() / "EXTEN.FLG").string();
  EXPECT_EQ(replacementTarget(plain), plain);
  EXPECT_EQ(replacementTarget(missing), missing);
}

TEST(ReplacementTarget, TheTemporaryFileIsAHiddenNameInTheSameFolder) {
  EXPECT_EQ(temporaryPatternBeside("/data/telix/SETUP.FLG"), "/data/telix/.SETUP.FLG.tmpXXXXXX");
  EXPECT_EQ(temporaryPatternBeside("/ALPHA.FLG"), "/.ALPHA.FLG.tmpXXXXXX");
  EXPECT_EQ(temporaryPatternBeside("ALPHA.FLG"), ".ALPHA.FLG.tmpXXXXXX");
}

}  // namespace
}  // namespace fl
