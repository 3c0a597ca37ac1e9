// How single-precision numbers look on screen and in files, and how typed or
// stored text is read back as a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fl {

// Print form: a blank (or '-'), up to seven significant digits, a trailing
// blank. 1000 -> " 1000 ", 0.5 -> " .5 ", -3 -> "-3 ".
std::string PrintForm(float value);
// Text form: the print form without its trailing blank. 1000 -> " 1000".
std::string TextForm(float value);
// A whole count joined into a text, without blanks: 81 -> "81".
std::string CountText(double value);

// Reads a whole field as a decimal number (sign, digits, point, fraction,
// exponent; surrounding blanks allowed). Empty gives 0; anything else that is
// not a number gives nullopt.
std::optional<float> ParseNumberField(std::string_view field);
// Reads the leading part of a text that can belong to a number, ignoring blanks,
// as the log's date columns are read: "93 04 15" -> 930415, "ab" -> 0.
float LeadingNumber(std::string_view text);

}  // namespace fl
