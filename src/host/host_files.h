// Interface for the program's files: names matched without regard to case, DOS
// paths (backslashes, drive letters) translated, failures raised as HostError
// with the original codes, only ordinary files read or written, every
// rewritten file replaced atomically, and the folder held by one writing copy
// of the program at a time. Abstract so that tests can inject faults (a full
// disk, a refused open).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_source.h"
#include "base/field_reader.h"

namespace fl {

// A file being written. The new contents replace the old file only when
// commit() succeeds; a writer dropped without commit leaves the old file whole
// and no temporary file behind.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Raises 61 when the disk is full.
  virtual void write(std::string_view bytes) = 0;
  // Flushes and puts the file in place. Raises 61 (disk full) or 75.
  virtual void commit() = 0;
};

// The program's folder held for one copy's writes; dropping it lets the
// folder go.
class FolderHold {
 public:
  FolderHold() = default;
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;
  virtual ~FolderHold() = default;
};

// Whether taking the folder waits for another copy to let it go.
enum class HoldWait {
  No,         // another copy holds it: say so at once
  UntilFree,  // wait until it is free (a script that must not give up)
};

struct DirectoryEntry {
  std::string name;  // as stored on disk
  bool isDirectory = false;
  std::uintmax_t size = 0;
  long long modified = 0;  // seconds since the epoch
};

class HostFiles {
 public:
  HostFiles() = default;
  HostFiles(const HostFiles&) = delete;
  HostFiles& operator=(const HostFiles&) = delete;
  virtual ~HostFiles() = default;

  // The whole contents of an existing ordinary file. Raises 53 (also for a
  // name that leads to a folder, a FIFO, a device or a socket), 76, 75, 64, 7
  // when memory does not suffice.
  virtual std::string readAll(const std::string& name) = 0;
  // The first `bytes` bytes of an existing file, all of it when it is shorter,
  // read through openStream. Raises what openStream and its reads raise.
  std::string readStart(const std::string& name, std::size_t bytes);
  // Reads a file through the field rules. Raises what readAll raises.
  FieldReader openRead(const std::string& name);
  // An existing ordinary file to be read a block at a time, from its start up
  // to its size when opened, without holding it whole. Raises what readAll
  // raises when it opens, 57 when a read fails.
  virtual std::unique_ptr<ByteSource> openStream(const std::string& name);
  // Starts replacing (or creating) a file; a new file gets the name as given,
  // an existing one keeps its spelling on disk. Raises 76, 75 (also for a
  // name that leads to anything but an ordinary file), 64, 61.
  virtual std::unique_ptr<FileWriter> openWrite(const std::string& name) = 0;
  // Opens for reading and writing, creating it empty when missing, and closes
  // it at once: finds out whether the name can be used. Raises 64, 76, 75
  // (also for a name that leads to anything but an ordinary file).
  virtual void probe(const std::string& name) = 0;
  // Deletes a file. Raises 53 when missing, 76, 75, 64.
  virtual void deleteFile(const std::string& name) = 0;
  // Whether the name refers to an existing file.
  virtual bool exists(const std::string& name) = 0;
  // The entries of a directory (a DOS path; empty means the current one).
  // Raises 76 when it does not exist.
  virtual std::vector<DirectoryEntry> listDirectory(const std::string& path) = 0;
  // The current directory as a DOS-style text for the user ("C:\TELIX" where a
  // drive maps to it, else the host path).
  virtual std::string currentDirectoryText() = 0;
  // Holds the program's folder for this copy's writes until the hold is
  // dropped (REQUIRES: before this object is): no other copy gets it
  // meanwhile, and the system lets it go when the copy ends in any way. With
  // HoldWait::No, returns null at once when another copy holds it. Holds taken
  // again while one is held nest. Raises 75 when the folder cannot be held.
  virtual std::unique_ptr<FolderHold> holdFolder(HoldWait wait) = 0;
  // Whether two names refer to one and the same existing file, so that copying
  // one onto the other must change nothing. False when either is missing or
  // the answer cannot be told. Raises nothing.
  virtual bool sameFile(const std::string& first, const std::string& second) {
    (void)first;
    (void)second;
    return false;
  }
};

// Files in a folder of the host (the current directory of the program, or a
// test's temporary folder). '\' and '/' separate the parts of a name; drive X:
// maps to $FETCHLEDGER_DRIVE_X; a name starting with '/' is a host path, one
// starting with '\' starts at the root of the mapped drive that holds the
// folder (the host's root when none does).
std::unique_ptr<HostFiles> MakePosixFiles(const std::string& rootFolder);

// Removes the temporary files of the rewrites in progress, so that a program
// ended by a signal leaves the old files whole and nothing beside them. Safe to
// call from a signal handler. (What a copy killed outright leaves is removed
// at the next rewrite of the same file.)
void DiscardWritesInProgress() noexcept;

// Writes one value per line, CR LF after each. close() puts the file in place.
class OutputFile {
 public:
  // Raises what openWrite raises.
  OutputFile(HostFiles& files, const std::string& name);
  // Raises 61 when the disk is full, 52 after close.
  void writeLine(std::string_view text);
  // The number in print form (" 1000 ").
  void writeLine(float value);
  // Puts the file in place; the handle is closed afterwards even when it
  // fails, and closing a closed handle does nothing. Raises 61 when the disk
  // is full; the old file then stays whole. Dropping an OutputFile without
  // close() leaves the old file as it was.
  void close();

 private:
  std::unique_ptr<FileWriter> writer_;
};

}  // namespace fl
