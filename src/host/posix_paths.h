// Host paths as the file services walk them: joined, looked at without
// opening, and followed through symbolic links to where a rewrite must go.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace fl {

// The folder and the name below it, with one '/' between.
std::string Join(const std::string& folder, const std::string& name);
// What stat says of a path (links followed), or nothing when it fails.
std::optional<struct stat> StatOf(const std::string& path);
// The path a chain of symbolic links starting at `path` leads to (the path
// itself when it is no link); the last one may name a file not there yet.
// Raises 75 for a chain that goes round.
std::string FollowLinks(std::string path);
// The folder's absolute path with links resolved, or the folder as given when
// that cannot be learned.
std::string CanonicalFolder(const std::string& folder);

}  // namespace fl
