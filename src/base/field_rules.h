// The field rules, in one place for the keyboard and every file the program
// reads: blanks before a field are skipped, a comma or the line end closes it,
// a field that opens with a double quote runs to the next one. Lines end with
// CR LF, LF or CR alone; a trailing run of Ctrl-Z bytes and line ends ends the
// file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fl {

// Where one field lies in the text it was cut from.
struct FieldSpan {
  std::size_t start = 0;   // the field's first byte (behind an opening quote)
  std::size_t length = 0;  // without the quotes and, unquoted, without trailing blanks
  // A quoted field was followed by something other than blanks before the next
  // comma or the line end (a file discards it; the keyboard asks again).
  bool textAfterQuote = false;
};

// Cuts a text into fields, one after another across line ends, without
// copying it. Every byte is looked at a bounded number of times, so a text is
// cut in time proportional to its length, however many commas a line holds.
class FieldScanner {
 public:
  // REQUIRES: the text outlives the scanner.
  explicit FieldScanner(std::string_view text);

  // Whether every field has been cut.
  bool atEnd() const { return position_ >= end_ && !afterComma_; }
  // The next field. REQUIRES: !atEnd().
  FieldSpan next();

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;      // where the text ends for the rules (before a trailing Ctrl-Z run)
  bool afterComma_ = false;  // the last field ended at a comma: one more follows on its line
  // The next line feed and carriage return at or after the last field's start
  // (end_ when there is none), kept so that the fields of one line do not each
  // search for its end again.
  std::size_t nextLineFeed_ = 0;
  std::size_t nextCarriageReturn_ = 0;
  bool lineEndsFound_ = false;
};

// Splits one typed line by the keyboard's rules. Stores the single field and
// returns true; returns false when the line holds more than one field or text
// after a closing quote ("Redo from start").
bool SingleKeyboardField(std::string_view line, std::string& field);

// Whether a value written on a line of its own reads back as itself: it holds
// no comma, line end or Ctrl-Z, and neither opens with a quote nor has blanks
// at its edges.
bool ReadsBackAsWritten(std::string_view value);

// A value as it is written on a line of its own so that it reads back whole:
// itself, or between double quotes when a comma or edge blanks would otherwise
// cut or trim it. A value holding a double quote cannot be quoted and is
// written as it is.
std::string FieldText(std::string_view value);

}  // namespace fl
