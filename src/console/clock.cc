// The real time of day, in local time, for the dates and times the program
// shows and stamps.
#include "console/clock.h"

#include <ctime>

namespace fl {

DateTime SystemClock::now() const {
  std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace fl
