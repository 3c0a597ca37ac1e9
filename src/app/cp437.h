// The characters of the original console's code page 437: what a byte of the
// screen looks like on a Unicode terminal, and which byte a typed character is.
// Names and log lines may hold bytes above 127; they show and type as on DOS.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fl {

// The character the console shows for a byte: code page 437's glyphs, the
// control bytes 1-31 and 127 included; byte 0 shows as a blank.
char32_t Cp437Glyph(unsigned char byte);

// The byte a typed character stands for: ASCII as it is, a character code page
// 437 holds as its byte (a few look-alikes too, such as Greek beta for sharp s);
// nothing for a character the code page lacks.
std::optional<unsigned char> Cp437Byte(char32_t character);

// Appends the character in UTF-8.
void AppendUtf8(std::string& out, char32_t character);

// The bytes as their glyphs in UTF-8 (for text written after the screen ends).
std::string Utf8FromCp437(std::string_view bytes);

// UTF-8 text as the bytes its characters stand for, as if typed (Cp437Byte);
// nothing when the text is not UTF-8 or holds a character the code page lacks.
std::optional<std::string> Cp437FromUtf8(std::string_view text);

}  // namespace fl
