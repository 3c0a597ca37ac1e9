// Numbers as the program shows and stores them: single-precision values with at
// most seven significant digits, a sign place in front and a blank behind, and
// the two ways text is read back as a number (a whole field, or a leading part).
#include "base/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace fl {

namespace {

constexpr int kSignificantDigits = 7;

// The digits and sign of a value rounded to seven significant digits, without
// trailing zeros: value = 0.d1d2d3... * 10^(exponent + 1).
struct Digits {
  bool negative = false;
  std::string digits;  // "1234568"; "0" for zero
  int exponent = 0;    // decimal exponent of the first digit
};

Digits RoundedDigits(float value) {
  Digits d;
  double v = value;
  d.negative = std::signbit(v) && v != 0.0;
  if (v == 0.0 || !std::isfinite(v)) {
    // Infinities and NaN never arise from the program's arithmetic; show the
    // largest single value rather than garbage.
    if (v == 0.0) {
      d.digits = "0";
      return d;
    }
    v = std::isnan(v) ? 0.0 : (d.negative ? -1.0 : 1.0) * std::numeric_limits<float>::max();
    if (v == 0.0) {
      d.digits = "0";
      return d;
    }
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(v));
  // buffer is "d.dddddde+XX"
  std::string text(buffer);
  std::size_t e = text.find('e');
  d.digits = text.substr(0, 1) + text.substr(2, e - 2);
  d.exponent = std::atoi(text.c_str() + e + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The number without its sign place: "1000", ".5", "1.234568E+07".
std::string UnsignedForm(const Digits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.digits == "0") return "0";
  if (d.exponent >= 0 && d.exponent < kSignificantDigits) {
    // Whole part of up to seven digits, then the fraction if any.
    std::string whole = d.digits.substr(0, std::min(count, d.exponent + 1));
    whole.append(std::max(0, d.exponent + 1 - count), '0');
    if (count <= d.exponent + 1) return whole;
    return whole + "." + d.digits.substr(d.exponent + 1);
  }
  // Below one: the fixed form is used while its zeros after the point and its
  // digits still fit in seven places (1E-7 is ".0000001", 1E-8 is not).
  if (d.exponent < 0 && (-d.exponent - 1) + count <= kSignificantDigits) {
    return "." + std::string(-d.exponent - 1, '0') + d.digits;
  }
  std::string mantissa = d.digits.substr(0, 1);
  if (count > 1) mantissa += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return mantissa + exponent;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number syntax at the start of text (sign, digits, point,
// fraction, exponent), or 0 when it holds no digit of a mantissa.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // "1E" reads as 1: the exponent letter without digits adds nothing.
    while (j < text.size() && IsDigit(text[j])) ++j;
    i = j;
  }
  return i;
}

// Converts number syntax (as NumberLength accepted it) to a value; nullopt when
// it lies beyond the range of a single value.
std::optional<float> Convert(std::string_view syntax) {
  std::string plain;
  plain.reserve(syntax.size() + 1);
  for (std::size_t i = 0; i < syntax.size(); ++i) {
    char c = syntax[i];
    if (c == '+' && i == 0) continue;  // from_chars takes no plus sign
    if (c == 'D' || c == 'd') c = 'e';
    plain.push_back(c);
  }
  if (!plain.empty() &&
      (plain.back() == 'e' || plain.back() == 'E' || plain.back() == '+' || plain.back() == '-')) {
    // A bare exponent letter (and sign): drop it.
    std::size_t e = plain.find_first_of("eE");
    plain.erase(e);
  }
  double value = 0;
  auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too small to represent is zero; too large is no number.
    if (plain.find("e-") != std::string::npos) return 0.0f;
    return std::nullopt;
  }
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

std::string PrintForm(float value) { return TextForm(value) + " "; }

std::string TextForm(float value) {
  Digits d = RoundedDigits(value);
  return (d.negative ? "-" : " ") + UnsignedForm(d);
}

std::string CountText(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  std::string text = TextForm(static_cast<float>(value));
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::optional<float> ParseNumberField(std::string_view field) {
  std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0.0f;
  std::size_t last = field.find_last_not_of(' ');
  std::string_view body = field.substr(first, last - first + 1);
  std::size_t length = NumberLength(body);
  if (length == 0 || length != body.size()) return std::nullopt;
  return Convert(body);
}

float LeadingNumber(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (c != ' ') compact.push_back(c);
  }
  std::size_t length = NumberLength(compact);
  if (length == 0) return 0.0f;
  std::optional<float> value = Convert(std::string_view(compact).substr(0, length));
  if (!value) {
    return compact[0] == '-' ? -std::numeric_limits<float>::max()
                             : std::numeric_limits<float>::max();
  }
  return *value;
}

}  // namespace fl
