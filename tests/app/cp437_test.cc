// Code page 437 on a Unicode terminal: every byte is drawn as its own glyph and
// typing that glyph gives the byte back.
#include "app/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace fl {
namespace {

TEST(Cp437, EveryByteButZeroTypesBackFromItsGlyph) {
  for (int byte = 1; byte < 256; ++byte) {
    char32_t glyph = Cp437Glyph(static_cast<unsigned char>(byte));
    std::optional<unsigned char> typed = Cp437Byte(glyph);
    ASSERT_TRUE(typed.has_value()) << "byte " << byte;
    EXPECT_EQ(*typed, byte) << "byte " << byte;
  }
}

TEST(Cp437, GlyphsAreDistinctAndByteZeroIsABlank) {
  std::set<char32_t> seen;
  for (int byte = 1; byte < 256; ++byte) {
    EXPECT_TRUE(seen.insert(Cp437Glyph(static_cast<unsigned char>(byte))).second)
        << "byte " << byte << " repeats a glyph";
  }
  EXPECT_EQ(Cp437Glyph(0), U' ');
}

TEST(Cp437, KnownGlyphs) {
  struct Case {
    unsigned char byte;
    char32_t glyph;
  };
  const Case cases[] = {
      {'A', U'A'},       {' ', U' '},       {'~', U'~'},       {0x01, U'\u263A'},
      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x81, U'\u00FC'}, {0x9A, U'\u00DC'},
      {0x9E, U'\u20A7'}, {0xB0, U'\u2591'}, {0xC4, U'\u2500'}, {0xDB, U'\u2588'},
      {0xE1, U'\u00DF'}, {0xEA, U'\u03A9'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437Glyph(c.byte), c.glyph) << "byte " << int{c.byte};
  }
}

TEST(Cp437, TypedCharacters) {
  struct Case {
    char32_t typed;
    std::optional<unsigned char> byte;
  };
  const Case cases[] = {
      {U'a', 'a'},
      {U'\r', '\r'},
      {U'\x1b', 0x1B},
      {U'\u00E9', 0x82},
      {U'\u00C5', 0x8F},
      {U'\u03B2', 0xE1},  // beta types as sharp s
      {U'\u03BC', 0xE6},
      {U'\u2126', 0xEA},
      {U'\u20AC', std::nullopt},
      {U'\u0151', std::nullopt},
      {U'\U0001F600', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437Byte(c.typed), c.byte) << "U+" << std::hex << static_cast<unsigned>(c.typed);
  }
}

TEST(Cp437, TextInUtf8) {
  EXPECT_EQ(Utf8FromCp437("A\x81\xdb\x01"), "A\u00FC\u2588\u263A");
  EXPECT_EQ(Utf8FromCp437(""), "");
  std::string astral;
  AppendUtf8(astral, U'\U0001F600');
  EXPECT_EQ(astral, "\xF0\x9F\x98\x80");
}

// A name given in UTF-8 on a command line stands for the bytes typing it
// enters; every byte's glyph reads back as the byte.
TEST(Cp437, Utf8TextAsTheBytesItStandsFor) {
  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  EXPECT_EQ(Cp437FromUtf8(Utf8FromCp437(everyByte)), everyByte);
  struct Case {
    std::string text;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"CAF\u00C9.ZIP", "CAF\x90.ZIP"},
      {"\u03B2ETA",
       "\xE1"
       "ETA"},                       // a look-alike
      {"EURO\u20AC", std::nullopt},  // not in the code page
      {"A\x82.ZIP", std::nullopt},   // a lone continuation byte
      {"\xC3", std::nullopt},        // cut short
      {"\xC0\x80", std::nullopt},    // overlong
      {"\xE2\x82", std::nullopt},    // cut short in a longer sequence
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437FromUtf8(c.text), c.bytes) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace fl
