// Small usage logs for the reader's tests, built line by line with the columns
// Telix writes (date in 1-8, time in 11-18, event from 21, file name from 31).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "support/on_screen.h"

namespace fl::test {

// A log whose lines are one second apart, starting at the given date; a
// "++ Chars per second" line carries the time of its "++ File" line.
class LogBuilder {
 public:
  explicit LogBuilder(std::string date = "93-04-15") : date_(std::move(date)) {}

  LogBuilder& date(std::string date) {
    date_ = std::move(date);
    return *this;
  }
  // A line with date, time and event text, as Telix writes it.
  LogBuilder& event(const std::string& text) { return raw(stampText() + text); }
  LogBuilder& download() { return event("Download: Zmodem"); }
  LogBuilder& file(const std::string& name) { return event("++ File   " + name); }
  LogBuilder& charsPerSecond() { return raw(lastStamp_ + "++ Chars per second: 1638"); }
  // A download entry with one completed file per name.
  LogBuilder& batch(const std::vector<std::string>& names) {
    download();
    for (const std::string& name : names) file(name).charsPerSecond();
    return *this;
  }
  // Lines that are no download ("Connect", "Disconnect" ...), each 28+ characters.
  LogBuilder& others(int count) {
    for (int i = 0; i < count; ++i) event("Connect to Some BBS");
    return *this;
  }
  LogBuilder& raw(const std::string& line) {
    lines_.push_back(line);
    return *this;
  }

  // The date and time text the next line will carry ("93-04-15  00:00:07  ").
  std::string stampText() {
    int s = seconds_++;
    char text[32];
    std::snprintf(text, sizeof text, "%s  %02d:%02d:%02d  ", date_.c_str(), s / 3600 % 24,
                  s / 60 % 60, s % 60);
    lastStamp_ = text;
    return text;
  }
  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  // Every line ended by CR LF.
  std::string text() const {
    std::string out;
    for (const std::string& line : lines_) out += line + "\r\n";
    return out;
  }

 private:
  std::string date_;
  int seconds_ = 0;
  std::string lastStamp_ = "xx-xx-xx  xx:xx:xx  ";
  std::vector<std::string> lines_;
};

// The fields of a log as every file of the program is read (a comma makes two).
inline std::vector<std::string> LogFields(const std::string& text) {
  FieldReader reader(text);
  std::vector<std::string> fields;
  while (!reader.atEnd()) fields.push_back(reader.readField());
  return fields;
}

}  // namespace fl::test
