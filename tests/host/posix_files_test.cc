// The file services on a real temporary folder: names found whatever their
// case, DOS paths and drives, the codes of each failure, and files replaced as
// a whole or not at all (with the fault-injecting wrapper for a full disk).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "base/field_reader.h"
#include "base/host_error.h"
#include "host/host_files.h"
#include "support/fault_files.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace fl {
namespace {

using test::AsUnprivilegedUser;
using test::FaultInjectingFiles;
using test::FileOperation;
using test::ScopedEnvironment;
using namespace std::chrono_literals;
using test::TempFolder;

// Runs the action and returns the code of the HostError it throws, or nullopt when it returns
// normally; any other exception passes through to the test.
std::optional<ErrorCode> CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const HostError& error) {
    return error.code();
  }
  return std::nullopt;
}

// The number a screen would show for the failure ("none" when there was none).
std::string NumberOf(std::optional<ErrorCode> code) {
  return code ? std::to_string(CodeNumber(*code)) : "none";
}

// Opens a writer, writes everything and commits, because the file on disk changes only at commit,
// as the tests below show.
void WriteFile(HostFiles& files, const std::string& name, const std::string& contents) {
  auto writer = files.openWrite(name);
  writer->write(contents);
  writer->commit();
}

class PosixFilesTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Built from folder_.path(), so it relies on folder_ being declared first: members are
  // initialised in declaration order, and the folder must exist before the services open on it.
  std::unique_ptr<HostFiles> files_ = MakePosixFiles(folder_.path());
};

TEST_F(PosixFilesTest, FindsNamesWhateverTheirCase) {
  folder_.write("SETUP.FLG", "settings");
  folder_.write("Telix/Logs/telix.use", "log");

  EXPECT_EQ(files_->readAll("setup.flg"), "settings");
  EXPECT_TRUE(files_->exists("Setup.Flg"));
  // Backslashes and slashes separate folders alike, and each part of the path is matched to the
  // entry on disk regardless of case.
  EXPECT_EQ(files_->readAll("TELIX\\LOGS\\TELIX.USE"), "log");
  EXPECT_EQ(files_->readAll("telix/logs\\Telix.Use"), "log");
  // exists answers true only for a file, so a folder matched by name still gives false.
  EXPECT_FALSE(files_->exists("telix"));  // a folder is not a file
}

// When two entries differ only in case, a name spelled exactly as one of them reaches that one
// rather than whichever is found first.
TEST_F(PosixFilesTest, PrefersTheExactSpellingWhenTwoNamesDifferOnlyInCase) {
  folder_.write("a.txt", "lower");
  folder_.write("A.TXT", "upper");

  EXPECT_EQ(files_->readAll("a.txt"), "lower");
  EXPECT_EQ(files_->readAll("A.TXT"), "upper");
}

TEST_F(PosixFilesTest, ReplacingKeepsTheNameOnDiskAndItsPermissions) {
  folder_.write("setup.flg", "old");
  ASSERT_EQ(::chmod((folder_ / "setup.flg").c_str(), 0640), 0);

  // The name is given in another case, yet the write lands on the existing "setup.flg" and keeps
  // its spelling and its mode 0640; no second entry appears.
  WriteFile(*files_, "SETUP.FLG", "new");

  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"setup.flg"}));
  EXPECT_EQ(folder_.read("setup.flg"), "new");
  struct stat st;
  ASSERT_EQ(::stat((folder_ / "setup.flg").c_str(), &st), 0);
  // Masking with 07777 keeps the permission bits together with the setuid, setgid and sticky bits,
  // and drops the file type bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(PosixFilesTest, CreatesANewFileUnderTheNameAsGiven) {
  WriteFile(*files_, "ALPHA.FLG", "x");
  WriteFile(*files_, "My Notes.txt", "y");

  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"ALPHA.FLG", "My Notes.txt"}));
  struct stat st;
  ASSERT_EQ(::stat((folder_ / "ALPHA.FLG").c_str(), &st), 0);
  // The umask can only be read by setting it, so it is set to 0 and restored at once; with a mask
  // of 022 the expected mode is 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

TEST_F(PosixFilesTest, OldFileStaysWholeUntilCommitAndAfterAnAbandonedWriter) {
  folder_.write("ALPHA.FLG", "old contents");
  {
    auto writer = files_->openWrite("alpha.flg");
    // 200000 bytes go past any in-memory buffer, so data reaches a temporary file, yet the old
    // contents still read back unchanged before commit.
    writer->write(std::string(200000, 'x'));  // more than any buffer
    EXPECT_EQ(folder_.read("ALPHA.FLG"), "old contents");
  }
  // The writer is destroyed without commit, so the old file stays, and its temporary file is
  // removed, which leaves ALPHA.FLG as the only entry.
  EXPECT_EQ(folder_.read("ALPHA.FLG"), "old contents");
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"ALPHA.FLG"}));
}

TEST_F(PosixFilesTest, ASignalDuringARewriteLeavesTheOldFileAndNoTemporaryFile) {
  folder_.write("ALPHA.FLG", "old contents");
  auto writer = files_->openWrite("ALPHA.FLG");
  writer->write(std::string(200000, 'x'));
  auto done = files_->openWrite("EXTEN.FLG");
  done->write("written");
  done->commit();
  // The committed EXTEN.FLG leaves no temporary file; only the open ALPHA.FLG writer still has
  // one.
  EXPECT_EQ(folder_.entries().size(), 3u);  // the two files and ALPHA.FLG's temporary file

  // Removes the temporary file of the writer still open and leaves both the old ALPHA.FLG and the
  // already committed EXTEN.FLG as they are.
  DiscardWritesInProgress();  // what the handler of an ending signal does
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"ALPHA.FLG", "EXTEN.FLG"}));
  EXPECT_EQ(folder_.read("ALPHA.FLG"), "old contents");
  EXPECT_EQ(folder_.read("EXTEN.FLG"), "written");
}

TEST_F(PosixFilesTest, LargeContentsSurviveTheRoundTrip) {
  std::string contents;
  // Builds about 3,000,000 bytes of CRLF lines. The three writes below cut it at offsets 10 and
  // 100010, so a tiny piece, a mid-sized one and a very large one follow each other.
  for (int i = 0; contents.size() < 3'000'000; ++i)
    contents += "NAME" + std::to_string(i) + ".ZIP\r\n";
  {
    auto writer = files_->openWrite("BIG.FLG");
    writer->write(contents.substr(0, 10));
    writer->write(contents.substr(10, 100000));
    writer->write(contents.substr(100010));
    writer->commit();
  }
  EXPECT_EQ(files_->readAll("big.flg"), contents);
}

TEST_F(PosixFilesTest, FullDiskLeavesTheOldFileWholeAndNoTemporaryFile) {
  folder_.write("ALPHA.FLG", "Fetchledger v2.4\r\nOLD.ZIP\r\n");
  FaultInjectingFiles faulty(*files_);
  // The wrapper passes the first 10 bytes to the real files and fails every later write with a
  // full disk.
  faulty.diskFullAfter(10);

  // OutputFile writes through the wrapper, so the injected failure reaches it the way a real one
  // would.
  OutputFile out(faulty, "alpha.flg");
  std::optional<ErrorCode> code = CodeOf([&] {
    for (int i = 0; i < 10; ++i) out.writeLine("NEWNAME.ZIP");
  });
  // Each line is 11 characters plus CRLF, so the failure arrives within the loop, and writing
  // stops at the first failure.
  EXPECT_EQ(code, ErrorCode::kDiskFull);
  // The failure stays with the file: closing it afterwards reports the full disk again instead of
  // committing a partial list.
  EXPECT_EQ(CodeOf([&] { out.close(); }), ErrorCode::kDiskFull);

  EXPECT_EQ(folder_.read("ALPHA.FLG"), "Fetchledger v2.4\r\nOLD.ZIP\r\n");
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"ALPHA.FLG"}));
  // Exactly the 10 allowed bytes went through, and the temporary file holding them is gone.
  EXPECT_EQ(faulty.bytesWritten(), 10u);
}

TEST_F(PosixFilesTest, FaultWrapperRefusesChosenNamesAndCountsCalls) {
  folder_.write("TELIX.USE", "log");
  FaultInjectingFiles faulty(*files_);
  // Refuses only a probe of this name, and the name is matched regardless of case, as the "MY.BAK"
  // call below shows.
  faulty.refuse(FileOperation::Probe, "my.bak", ErrorCode::kBadFileName);

  EXPECT_EQ(CodeOf([&] { faulty.probe("MY.BAK"); }), ErrorCode::kBadFileName);
  EXPECT_EQ(CodeOf([&] { faulty.probe("OTHER.BAK"); }), std::nullopt);
  EXPECT_EQ(faulty.readAll("telix.use"), "log");
  // Refused calls are counted as well, so both probes count. A count by name also ignores case, as
  // "my.bak" and "TELIX.USE" show.
  EXPECT_EQ(faulty.count(FileOperation::Probe), 2);
  EXPECT_EQ(faulty.count(FileOperation::Probe, "my.bak"), 1);
  EXPECT_EQ(faulty.count(FileOperation::Read, "TELIX.USE"), 1);
  // The refused probe never reached the real files, while the allowed probe of OTHER.BAK passed
  // through and created the file.
  EXPECT_FALSE(folder_.entries().count("MY.BAK"));
  EXPECT_TRUE(folder_.entries().count("OTHER.BAK"));
}

// Each failure with the code the original run-time gave it.
struct FailureCase {
  // Labels the case when its check fails.
  const char* description;
  std::function<void(HostFiles&)> action;
  ErrorCode code;
};

// A missing file inside an existing folder is kFileNotFound, but a missing or non-folder step on
// the way is kPathNotFound, even for writes. A folder in place of a file is kFileNotFound when
// read and kPathFileAccess when probed, written or deleted.
TEST_F(PosixFilesTest, FailuresCarryTheirCodes) {
  folder_.write("FILE.TXT", "x");
  folder_.write("SUB/INNER.TXT", "y");
  // Unsets the variable for drive Q for this test, so "Q:" is unmapped whatever the surrounding
  // environment holds.
  ScopedEnvironment noDriveQ("FETCHLEDGER_DRIVE_Q", std::nullopt);
  const std::vector<FailureCase> cases = {
      {"read of a missing file", [](HostFiles& f) { f.readAll("NOFILE.TXT"); },
       ErrorCode::kFileNotFound},
      {"delete of a missing file", [](HostFiles& f) { f.deleteFile("NOFILE.TXT"); },
       ErrorCode::kFileNotFound},
      {"read below a missing folder", [](HostFiles& f) { f.readAll("NODIR\\X.TXT"); },
       ErrorCode::kPathNotFound},
      {"write below a missing folder", [](HostFiles& f) { f.openWrite("NODIR\\X.TXT"); },
       ErrorCode::kPathNotFound},
      {"probe below a missing folder", [](HostFiles& f) { f.probe("nodir/x.txt"); },
       ErrorCode::kPathNotFound},
      {"a file used as a folder", [](HostFiles& f) { f.readAll("FILE.TXT\\X"); },
       ErrorCode::kPathNotFound},
      {"a drive that is not set up", [](HostFiles& f) { f.readAll("Q:\\X.TXT"); },
       ErrorCode::kPathNotFound},
      {"listing a missing folder", [](HostFiles& f) { f.listDirectory("NODIR"); },
       ErrorCode::kPathNotFound},
      {"reading a folder: only ordinary files are read", [](HostFiles& f) { f.readAll("sub"); },
       ErrorCode::kFileNotFound},
      {"probing a folder", [](HostFiles& f) { f.probe("SUB"); }, ErrorCode::kPathFileAccess},
      {"writing over a folder", [](HostFiles& f) { f.openWrite("SUB"); },
       ErrorCode::kPathFileAccess},
      {"deleting a folder", [](HostFiles& f) { f.deleteFile("SUB"); }, ErrorCode::kPathFileAccess},
      {"a name ending in a separator", [](HostFiles& f) { f.openWrite("SUB\\"); },
       ErrorCode::kBadFileName},
      {"a name far too long", [](HostFiles& f) { f.readAll(std::string(300, 'A')); },
       ErrorCode::kBadFileName},
  };
  // All cases run on the same folder, which works only because none of the failing calls changes
  // it, and the two checks below confirm that.
  for (const FailureCase& c : cases) {
    EXPECT_EQ(CodeOf([&] { c.action(*files_); }), c.code) << c.description;
  }
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"FILE.TXT", "SUB"}));
  EXPECT_EQ(folder_.entries("SUB"), (std::set<std::string>{"INNER.TXT"}));
}

TEST_F(PosixFilesTest, NamesDosWouldRefuseAreBadFileNames) {
  // Wildcards, quotes, angle brackets, a pipe, a control byte, an embedded NUL, the empty name and
  // a name of spaces. The NUL name is built with an explicit length of 3, because the char pointer
  // constructor would stop at the NUL.
  const std::vector<std::string> names = {"",
                                          "A*.TXT",
                                          "A?.TXT",
                                          "\"Q\".TXT",
                                          "<A.TXT",
                                          "A>.TXT",
                                          "A|B",
                                          std::string("A\x01") + "B",
                                          std::string("A\0B", 3),
                                          "   "};
  for (const std::string& name : names) {
    EXPECT_EQ(CodeOf([&] { files_->readAll(name); }), ErrorCode::kBadFileName) << name;
    EXPECT_EQ(CodeOf([&] { files_->openWrite(name); }), ErrorCode::kBadFileName) << name;
    EXPECT_EQ(CodeOf([&] { files_->probe(name); }), ErrorCode::kBadFileName) << name;
    EXPECT_EQ(CodeOf([&] { files_->deleteFile(name); }), ErrorCode::kBadFileName) << name;
    // exists answers false for a bad name instead of throwing.
    EXPECT_FALSE(files_->exists(name)) << name;
  }
  // No call left an entry behind, not even a temporary file.
  EXPECT_TRUE(folder_.entries().empty());
}

// The refusals a user meets (run as a user whom permissions bind, also when
// the tests run as root).
TEST_F(PosixFilesTest, RefusedAccessIsAPathFileAccessError) {
  folder_.write("LOCKED/DATA.FLG", "x");
  folder_.write("OPEN/READONLY.FLG", "kept");
  // Runs the lambda as a user whom permissions bind and returns its string. All five codes are
  // joined so that one comparison shows each of them.
  std::string codes = AsUnprivilegedUser(folder_.path(), [&] {
    ::chmod((folder_ / "LOCKED/DATA.FLG").c_str(), 0);
    ::chmod((folder_ / "LOCKED").c_str(), 0500);
    ::chmod((folder_ / "OPEN/READONLY.FLG").c_str(), 0444);
    // Made inside the lambda, after the modes were changed, so every call runs as the unprivileged
    // user.
    auto files = MakePosixFiles(folder_.path());
    return NumberOf(CodeOf([&] { files->readAll("locked\\data.flg"); })) + " " +
           NumberOf(CodeOf([&] { files->openWrite("locked\\new.flg"); })) + " " +
           NumberOf(CodeOf([&] { files->deleteFile("locked\\data.flg"); })) + " " +
           NumberOf(CodeOf([&] { files->openWrite("open\\readonly.flg"); })) + " " +
           NumberOf(CodeOf([&] { files->probe("open\\readonly.flg"); }));
  });
  // Each of the five gives 75. The file is unreadable (mode 0). The folder with mode 0500 allows
  // neither a create nor a delete. The 0444 file is refused for overwrite and probe even though
  // its folder is writable.
  EXPECT_EQ(codes, "75 75 75 75 75");
  // Nothing was written beside the read-only file either.
  EXPECT_EQ(folder_.read("OPEN/READONLY.FLG"), "kept");
  EXPECT_EQ(folder_.entries("OPEN"), (std::set<std::string>{"READONLY.FLG"}));
}

// A list reached through a symbolic link is rewritten where the link points;
// the link stays a link.
TEST_F(PosixFilesTest, ARewriteGoesThroughSymbolicLinks) {
  folder_.write("real/LIST.FLG", "old");
  // The link target is relative, so it resolves from the folder that holds the link.
  ASSERT_EQ(::symlink("real/LIST.FLG", (folder_ / "ALPHA.FLG").c_str()), 0);
  // A link to a file not yet made: the commit creates real/NEW.FLG through it.
  ASSERT_EQ(::symlink("real/NEW.FLG", (folder_ / "EXTEN.FLG").c_str()), 0);  // not there yet
  for (const char* name : {"alpha.flg", "EXTEN.FLG"}) {
    auto writer = files_->openWrite(name);
    writer->write(std::string("new ") + name);
    writer->commit();
  }
  EXPECT_EQ(folder_.read("real/LIST.FLG"), "new alpha.flg");
  EXPECT_EQ(folder_.read("real/NEW.FLG"), "new EXTEN.FLG");
  EXPECT_TRUE(std::filesystem::is_symlink(folder_.path() / "ALPHA.FLG"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_.path() / "EXTEN.FLG"));
  // Both temporary files stood beside their targets in "real", and both are gone.
  EXPECT_EQ(folder_.entries("real"), (std::set<std::string>{"LIST.FLG", "NEW.FLG"}));
}

// What a name may lead to instead of an ordinary file, and what stays of it.
struct NonOrdinaryEntry {
  const char* name;
  // Returns 0 on success, like the system calls it wraps.
  std::function<int(const std::string& path)> make;  // 0 when made
  mode_t kind;                                       // S_IFIFO ..., as lstat sees it
};

// Builds a new list on each call, so the same entries can be walked before, inside and after the
// unprivileged run.
std::vector<NonOrdinaryEntry> NonOrdinaryEntries() {
  return {
      {"FIFO.FLG", [](const std::string& p) { return ::mkfifo(p.c_str(), 0666); }, S_IFIFO},
      {"FOLDER.FLG", [](const std::string& p) { return ::mkdir(p.c_str(), 0777); }, S_IFDIR},
      {"ZERO.FLG", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()); }, S_IFLNK},
      {"RANDOM.FLG", [](const std::string& p) { return ::symlink("/dev/urandom", p.c_str()); },
       S_IFLNK},
      {"NOWHERE.FLG",
       [](const std::string& p) { return ::symlink("missing/NOWHERE.FLG", p.c_str()); }, S_IFLNK},
  };
}

// Only ordinary files are read or written. A FIFO, a folder, a device and a
// link that leads nowhere each stand in for a file; every open is refused at
// once (as a missing file when read, as a refused one when written) and the
// entry stays as it was. Run as a user whom permissions bind, so that a fault
// here could never write into /dev.
TEST_F(PosixFilesTest, OnlyOrdinaryFilesAreReadOrWritten) {
  std::set<std::string> made;
  for (const NonOrdinaryEntry& entry : NonOrdinaryEntries()) {
    ASSERT_EQ(entry.make(folder_ / entry.name), 0) << entry.name;
    made.insert(entry.name);
  }
  // The calls run as a user whom permissions bind, so that, as the comment above says, a fault
  // could never write into /dev.
  std::string codes = AsUnprivilegedUser(folder_.path(), [&] {
    auto files = MakePosixFiles(folder_.path());
    std::string table;
    for (const NonOrdinaryEntry& entry : NonOrdinaryEntries()) {
      std::string name = entry.name;
      table += name + " " + NumberOf(CodeOf([&] { files->readAll(name); })) + " " +
               NumberOf(CodeOf([&] { files->openStream(name); })) + " " +
               NumberOf(CodeOf([&] { WriteFile(*files, name, "x"); })) + " " +
               NumberOf(CodeOf([&] { files->probe(name); })) + "\n";
    }
    return table;
  });
  // A read or stream open gives 53, the code of a missing file; a write or probe gives 75, the
  // code of refused access. All five entries give the same row.
  EXPECT_EQ(codes,
            "FIFO.FLG 53 53 75 75\n"
            "FOLDER.FLG 53 53 75 75\n"
            "ZERO.FLG 53 53 75 75\n"
            "RANDOM.FLG 53 53 75 75\n"
            "NOWHERE.FLG 53 53 75 75\n");
  // No temporary file was left beside the entries, and none of them was replaced or removed.
  EXPECT_EQ(folder_.entries(), made);  // nothing made beside them, and nothing removed
  for (const NonOrdinaryEntry& entry : NonOrdinaryEntries()) {
    struct stat st;
    ASSERT_EQ(::lstat((folder_ / entry.name).c_str(), &st), 0) << entry.name;
    // lstat does not follow links, so the kind seen here shows that links stayed links and the
    // FIFO and the folder stayed as they were.
    EXPECT_EQ(st.st_mode & S_IFMT, entry.kind) << entry.name;
  }
  // The probe and the write did not create the folder that the dangling link points into.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "missing"));
}

// A copy killed while it rewrites files leaves its temporary files; the next
// rewrite of each file removes that file's leftover, never one another copy is
// still writing, and nothing a user made that merely looks alike.
TEST_F(PosixFilesTest, ATemporaryFileOfAKilledCopyGoesAtTheNextRewrite) {
  folder_.write("ALPHA.FLG", "old");
  // Each name resembles a temporary name of ALPHA.FLG in spelling or in case, but all of them must
  // survive the cleanup.
  const std::set<std::string> usersFiles = {
      ".ALPHA.FLG.tmpN9Y6z3", ".ALPHA.FLG.fetchledger-notes", "ALPHA.FLG.fetchledger-AbC123",
      ".alpha.flg.fetchledger-AbC123", ".ALPHA.FLG.fetchledger-AbC12."};
  for (const std::string& name : usersFiles) folder_.write(name, "mine");
  // Taken before the child runs, so the child's new entries can be told apart from the user's.
  const std::set<std::string> before = folder_.entries();

  // The child opens two writers and kills itself with SIGKILL, so no destructor or handler runs
  // and both temporary files remain; the child never returns to the test.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto files = MakePosixFiles(folder_.path());
    auto alpha = files->openWrite("ALPHA.FLG");
    alpha->write(std::string(100000, 'x'));
    auto exten = files->openWrite("EXTEN.FLG");
    exten->write("half");
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Confirms that the child died of the signal rather than exiting.
  ASSERT_TRUE(WIFSIGNALED(status));
  std::set<std::string> leftovers;
  for (const std::string& name : folder_.entries()) {
    if (!before.count(name)) leftovers.insert(name);
  }
  // One leftover for each of the two writers that were open when the child died.
  ASSERT_EQ(leftovers.size(), 2u) << "the killed copy left its two temporary files";

  // A rewrite in progress in this copy is not the killed one's.
  auto live = files_->openWrite("ALPHA.FLG");
  live->write("being written");
  std::string liveFile;
  for (const std::string& name : folder_.entries()) {
    // The live writer's temporary file is the one entry that was neither there before nor left by
    // the child.
    if (!before.count(name) && !leftovers.count(name)) liveFile = name;
  }
  ASSERT_FALSE(liveFile.empty());
  // A second rewrite of ALPHA.FLG while the live one is open: it removes the killed copy's
  // ALPHA.FLG leftover and leaves the live file alone.
  WriteFile(*files_, "alpha.flg", "new");
  std::set<std::string> after = folder_.entries();
  EXPECT_EQ(folder_.read("ALPHA.FLG"), "new");
  for (const std::string& name : usersFiles) EXPECT_TRUE(after.count(name)) << name;
  EXPECT_TRUE(after.count(liveFile)) << "the live rewrite's file stays";
  for (const std::string& name : leftovers) {
    // EXTEN.FLG's stays until EXTEN.FLG is rewritten.
    EXPECT_EQ(after.count(name), name.rfind(".EXTEN.FLG.", 0) == 0 ? 1u : 0u) << name;
  }

  // Dropping the live writer removes its own temporary file. The EXTEN.FLG rewrite then clears
  // that file's leftover, leaving only the user's files and the two lists.
  live.reset();
  WriteFile(*files_, "EXTEN.FLG", "new");
  std::set<std::string> expected = usersFiles;
  expected.insert({"ALPHA.FLG", "EXTEN.FLG"});
  EXPECT_EQ(folder_.entries(), expected);
}

// One copy holds the folder at a time: another is refused at once, or waits
// when asked to; holds nest within one copy; a copy killed outright lets the
// folder go; and holding leaves no file behind.
TEST_F(PosixFilesTest, OneCopyHoldsTheFolderAtATime) {
  // A second instance on the same folder stands for another copy; holds between the two instances
  // are exclusive even within one process.
  auto other = MakePosixFiles(folder_.path());
  {
    auto hold = files_->holdFolder(HoldWait::No);
    ASSERT_NE(hold, nullptr);
    // The nested hold is destroyed at the end of this statement, and the outer hold stays in
    // force.
    EXPECT_NE(files_->holdFolder(HoldWait::No), nullptr) << "a hold within the same copy nests";
    EXPECT_EQ(other->holdFolder(HoldWait::No), nullptr);

    std::atomic<bool> held = false;
    // held is atomic because the waiter thread writes it while the test reads it. The 100 ms sleep
    // gives the waiter time to block.
    std::thread waiter([&] {
      auto waited = other->holdFolder(HoldWait::UntilFree);
      held = waited != nullptr;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(held) << "the other copy waits while the folder is held";
    // Releasing the only remaining hold lets the waiter return; the join must come before held is
    // checked.
    hold.reset();
    waiter.join();
    EXPECT_TRUE(held);
  }

  // The pipe makes the parent wait until the child has tried to take the hold, so the check at 503
  // cannot run first.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto files = MakePosixFiles(folder_.path());
    auto hold = files->holdFolder(HoldWait::No);
    // The child reports success, then pauses until killed, and ends with _exit so it never runs
    // the test framework's teardown.
    char answer = hold ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    ::pause();
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  // A hold taken in another process blocks this one too.
  EXPECT_EQ(files_->holdFolder(HoldWait::No), nullptr);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // After the child is killed outright, the hold is free again without any cleanup running in the
  // child.
  EXPECT_NE(files_->holdFolder(HoldWait::No), nullptr);
  // Holding the folder leaves no file in it.
  EXPECT_TRUE(folder_.entries().empty());
}

TEST_F(PosixFilesTest, ProbeCreatesAMissingFileEmptyAndLeavesAnExistingOneAlone) {
  folder_.write("alpha.bak", "kept");

  // The existing file is found in another case and kept as it is; the missing one is created empty
  // under the name as given.
  files_->probe("ALPHA.BAK");
  files_->probe("EXTEN.BAK");

  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"alpha.bak", "EXTEN.BAK"}));
  EXPECT_EQ(folder_.read("alpha.bak"), "kept");
  EXPECT_EQ(folder_.read("EXTEN.BAK"), "");
}

TEST_F(PosixFilesTest, DeleteRemovesTheFileWhateverTheCase) {
  folder_.write("Temp.Flg", "x");
  files_->deleteFile("TEMP.FLG");
  EXPECT_TRUE(folder_.entries().empty());
  // The file is already gone, so a second delete fails instead of doing nothing.
  EXPECT_EQ(CodeOf([&] { files_->deleteFile("temp.flg"); }), ErrorCode::kFileNotFound);
}

TEST_F(PosixFilesTest, DrivesMapToFoldersFromTheEnvironment) {
  TempFolder drive;
  drive.write("Telix/TELIX.USE", "log");
  // Maps drive C to the second folder for the scope of this test.
  ScopedEnvironment driveC("FETCHLEDGER_DRIVE_C", drive.path());

  EXPECT_EQ(files_->readAll("c:\\telix\\telix.use"), "log");
  // "C:" followed directly by a name still starts at the drive's root here.
  EXPECT_EQ(files_->readAll("C:TELIX\\TELIX.USE"), "log");
  EXPECT_EQ(files_->readAll("C:/Telix/Telix.Use"), "log");
  WriteFile(*files_, "C:\\TELIX\\ALPHA.BAK", "copy");
  EXPECT_EQ(drive.read("Telix/ALPHA.BAK"), "copy");
  // The drive's root holds only the Telix folder.
  EXPECT_EQ(files_->listDirectory("C:\\").size(), 1u);
}

TEST_F(PosixFilesTest, CurrentDirectoryIsADosPathInsideAMappedDrive) {
  TempFolder drive;
  drive.write("Telix/Work/SETUP.FLG", "s");
  ScopedEnvironment driveD("FETCHLEDGER_DRIVE_D", drive.path());
  auto inside = MakePosixFiles(drive / "Telix/Work");
  auto atRoot = MakePosixFiles(drive.path());

  // The path is given in DOS form with the drive letter and backslashes, keeping the on-disk
  // spelling "Telix\Work"; at the root it is "D:\".
  EXPECT_EQ(inside->currentDirectoryText(), "D:\\Telix\\Work");
  EXPECT_EQ(atRoot->currentDirectoryText(), "D:\\");
  // From inside the drive, a leading backslash starts at its root.
  EXPECT_EQ(inside->readAll("\\TELIX\\WORK\\SETUP.FLG"), "s");
}

TEST_F(PosixFilesTest, CurrentDirectoryOutsideEveryDriveIsTheHostPath) {
  // The current directory is expected as a resolved path, so links in the temporary folder's path
  // are resolved the same way. The buffer realpath allocates is freed once copied.
  char* real = ::realpath(folder_.path().c_str(), nullptr);
  ASSERT_NE(real, nullptr);
  std::string expected = real;
  std::free(real);
  // The test is skipped when any drive is mapped, because the folder could then lie inside a drive
  // and show as a DOS path.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (const char* mapped = std::getenv(("FETCHLEDGER_DRIVE_" + std::string(1, letter)).c_str())) {
      GTEST_SKIP() << "drive " << letter << " is mapped to " << mapped << " in this environment";
    }
  }
  EXPECT_EQ(files_->currentDirectoryText(), expected);
  // The host path reads back as a name prefix, as the settings use it.
  folder_.write("TELIX.USE", "log");
  // Appending a backslash and a name to the host path must still reach the file.
  EXPECT_EQ(files_->readAll(files_->currentDirectoryText() + "\\telix.use"), "log");
}

TEST_F(PosixFilesTest, ListsADirectoryWithSizesAndFolders) {
  folder_.write("Files/B.ZIP", "12345");
  folder_.write("Files/a.txt", "");
  folder_.write("Files/Sub/X", "x");

  // The listing is sorted by byte value, so uppercase comes before lowercase: "B.ZIP", "Sub",
  // "a.txt". Folders are included and marked as folders.
  std::vector<DirectoryEntry> entries = files_->listDirectory("FILES");

  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "B.ZIP");
  EXPECT_EQ(entries[0].size, 5u);
  EXPECT_FALSE(entries[0].isDirectory);
  EXPECT_EQ(entries[1].name, "Sub");
  EXPECT_TRUE(entries[1].isDirectory);
  EXPECT_EQ(entries[2].name, "a.txt");
  // An empty file is still listed, with its modification time set.
  EXPECT_GT(entries[2].modified, 0);
  // An empty name lists the current folder, which holds only "Files".
  EXPECT_EQ(files_->listDirectory("").size(), 1u);
}

TEST_F(PosixFilesTest, SameFileSeesOneFileUnderTwoSpellings) {
  folder_.write("ALPHA.FLG", "a");
  folder_.write("EXTEN.FLG", "a");
  // Two spellings that reach one file count as the same file. Files with equal contents do not,
  // and a missing second name gives false rather than an error.
  EXPECT_TRUE(files_->sameFile("alpha.flg", "ALPHA.FLG"));
  EXPECT_FALSE(files_->sameFile("ALPHA.FLG", "EXTEN.FLG"));
  EXPECT_FALSE(files_->sameFile("ALPHA.FLG", "ALPHA.BAK"));
}

TEST_F(PosixFilesTest, OutputFileWritesOneValuePerLineWithCrLf) {
  OutputFile out(*files_, "SETUP.FLG");
  out.writeLine("TELIX.USE");
  out.writeLine("");
  // Numbers are written with a leading and a trailing space and no leading zero, so 1000 becomes "
  // 1000 " and 0.5 becomes " .5 ".
  out.writeLine(1000.0f);
  out.writeLine(0.5f);
  out.close();
  out.close();  // closing a closed handle does nothing

  EXPECT_EQ(folder_.read("SETUP.FLG"), "TELIX.USE\r\n\r\n 1000 \r\n .5 \r\n");
  // Writing after close fails with kBadFileNameOrNumber instead of reopening the file.
  EXPECT_EQ(CodeOf([&] { out.writeLine("late"); }), ErrorCode::kBadFileNameOrNumber);

  // The reader splits on CRLF and parses the padded numbers back, reaching the end after exactly
  // four values.
  FieldReader in = files_->openRead("setup.flg");
  EXPECT_EQ(in.readField(), "TELIX.USE");
  EXPECT_EQ(in.readField(), "");
  EXPECT_EQ(in.readNumber(), 1000.0f);
  EXPECT_EQ(in.readNumber(), 0.5f);
  EXPECT_TRUE(in.atEnd());
}

TEST_F(PosixFilesTest, OutputFileDroppedWithoutCloseKeepsTheOldFile) {
  folder_.write("ALPHAPRN.FLG", "old report");
  {
    // Destroyed without close, so nothing is committed and the temporary file goes with it.
    OutputFile out(*files_, "alphaprn.flg");
    out.writeLine("new report");
  }
  EXPECT_EQ(folder_.read("ALPHAPRN.FLG"), "old report");
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"ALPHAPRN.FLG"}));
}

TEST_F(PosixFilesTest, OpenReadOfAMissingFileIsFileNotFound) {
  // openRead fails at once on a missing file, not at the first read.
  EXPECT_EQ(CodeOf([&] { files_->openRead("curdir.flg"); }), ErrorCode::kFileNotFound);
}

}  // namespace
}  // namespace fl
