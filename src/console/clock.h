// Interface for the time of day, so that tests and the replay driver can fix it.
#pragma once

namespace fl {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

// The system clock, local time.
class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

// Always the same instant.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime at) : at_(at) {}
  DateTime now() const override { return at_; }

 private:
  DateTime at_;
};

}  // namespace fl
