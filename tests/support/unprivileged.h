// Runs a piece of a test as a user whom file permissions bind. The tests run
// as root in CI, where a read-only file or folder refuses nothing; a child
// process that has given up root meets the refusals a user meets.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace fl::test {

// Runs body in a child process: as user and group 65534 ("nobody") when the
// tests run as root, after handing `folder` and everything in it to that user;
// as the current user otherwise. Returns the text body returns, or a text
// starting with "child failed" when the child could not change user or ended
// without returning.
std::string AsUnprivilegedUser(const std::filesystem::path& folder,
                               const std::function<std::string()>& body);

}  // namespace fl::test
