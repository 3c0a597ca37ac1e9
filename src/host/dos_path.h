// The DOS rules of a name on this host: '\' and '/' separate its parts, a
// drive letter "X:" stands for the folder in $FETCHLEDGER_DRIVE_X, and a few
// characters DOS refused make a bad file name. Every host service that takes
// a DOS name reads it by these rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fl {

bool IsPathSeparator(char c);
// "C:..." in either letter case.
bool HasDriveLetter(std::string_view path);
// The folder drive X: stands for ($FETCHLEDGER_DRIVE_X, any letter case of
// X), or nothing when that drive is not set up.
std::optional<std::string> DriveFolder(char letter);
// The characters DOS refused in a file name: * ? " < > | and control bytes.
bool IsBadNameCharacter(unsigned char c);
// A name as DOS split it: the part before its last dot, and the extension
// after it (empty without a dot, or when the only dot opens the name).
std::pair<std::string_view, std::string_view> SplitAtExtension(std::string_view name);
// The parts of a path between its separators; empty parts are dropped.
std::vector<std::string_view> PathParts(std::string_view path);

}  // namespace fl
