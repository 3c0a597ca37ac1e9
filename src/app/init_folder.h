// Prepares a folder for a first run: the program has no built-in settings and
// needs SETUP.FLG and its two data files before any function can start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "host/host_files.h"

namespace fl {

// The files a fresh folder gets, in the order they are written: the settings,
// the two data files and the user's manual. The sample usage log is shipped
// too, but never put into a user's folder.
const std::vector<std::string>& InitialFileNames();

// A file of the preparation that could not be read or written.
struct InitFailure {
  std::string name;      // one of InitialFileNames()
  bool shipped = false;  // the shipped copy could not be read (else the folder's not written)
  ErrorCode code = ErrorCode::kPathFileAccess;
};

// Copies each initial file from `shipped` into `folder` unless a file of that
// name (in any letter case) is already there, holding the folder meanwhile
// (waiting for it with HoldWait::UntilFree). Returns one line per file saying
// what was done; nothing, and writes nothing, when another copy of the program
// holds the folder. Raises InitFailure when a shipped file cannot be read or a
// copy cannot be written (files written before that stay), HostError 75 when
// the folder cannot be held.
std::optional<std::vector<std::string>> InitFolder(HostFiles& folder, HostFiles& shipped,
                                                   HoldWait wait = HoldWait::No);

}  // namespace fl
