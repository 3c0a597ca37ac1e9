// Names on the way between a script and the lists: written to standard output
// as the characters the screen shows for their bytes when the locale is UTF-8
// (the bytes themselves otherwise), and taken from the command line the way
// the keyboard enters them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fl {

// Sets the character type from the environment and says whether it is UTF-8.
// Raises nothing.
bool LocaleIsUtf8();

// A name or a line holding names, for standard output or standard error: in
// UTF-8, each byte as the code page 437 character the screen shows for it;
// otherwise the bytes as they are. Raises nothing but std::bad_alloc.
std::string ShownText(std::string_view bytes, bool utf8);

// A name given on the command line as the bytes it stands for: in UTF-8, each
// character as the byte that typing it enters; otherwise the bytes as given.
// Nothing when a character has no byte of code page 437 (or the text is no
// UTF-8). Raises nothing but std::bad_alloc.
std::optional<std::string> TypedText(std::string_view argument, bool utf8);

}  // namespace fl
