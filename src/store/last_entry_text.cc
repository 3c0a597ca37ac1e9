// "Date of last entry: 4-15-93 at 10:30 a.m.": the stamp of a data file as the
// display's page header and the print report show it. The text is cut from the
// numbers' text forms by character position, which is how the 12-hour clock
// and the one-digit months come about.
#include "store/last_entry_text.h"

#include <cmath>

#include "base/number_format.h"

namespace fl {

namespace {

// Characters first..last of a text, counted from 1; positions beyond its end
// contribute nothing.
std::string Characters(const std::string& text, std::size_t first, std::size_t last) {
  if (first > text.size()) return "";
  return text.substr(first - 1, last - first + 1);
}

std::string LastTwo(const std::string& text) {
  return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

// The date number's text form. A date of the years 2000 to 2009 is stored
// without its leading zeros (10415 for 15 April 2001); it is read as the six
// digits it stands for, so that the positions below find month, day and year.
std::string DateDigits(float date) {
  if (date >= 1 && date <= 99999 && date == std::floor(date)) {
    std::string digits = std::to_string(static_cast<long>(date));
    return " " + std::string(6 - digits.size(), '0') + digits;
  }
  return TextForm(date);
}

std::string DatePart(float date) {
  std::string d = DateDigits(date);
  return "Date of last entry: " + Characters(d, 4, 5) + "-" + LastTwo(d) + "-" +
         Characters(d, 2, 3);
}

// The leading blank of the text forms gives the blank between "at" and the hour.
std::string TimePart(float time) {
  std::string t = TextForm(time);
  if (t.size() >= 7) {
    std::string minutes = Characters(t, 4, 5);
    if (time < 120000) return " at" + Characters(t, 1, 3) + ":" + minutes + " a.m.";
    if (time < 130000) return " at" + Characters(t, 1, 3) + ":" + minutes + " p.m.";
    std::string afternoon = TextForm(time - 120000);
    if (time < 220000) return " at" + Characters(afternoon, 1, 2) + ":" + minutes + " p.m.";
    return " at" + Characters(afternoon, 1, 3) + ":" + minutes + " p.m.";
  }
  if (t.size() == 6) return " at" + Characters(t, 1, 2) + ":" + Characters(t, 3, 4) + " a.m.";
  if (t.size() == 5) return " at 12:" + Characters(t, 2, 3) + " a.m.";
  if (t.size() == 4) return " at 12:0" + Characters(t, 2, 2) + " a.m.";
  return " at 12:00 a.m.";
}

}  // namespace

std::string LastEntryText(LastEntryStamp stamp) {
  std::string text = DatePart(stamp.date) + TimePart(stamp.time);
  // A month before October is shown with one digit.
  if (text.size() > 20 && text[20] == '0') text.erase(20, 1);
  return text;
}

}  // namespace fl
