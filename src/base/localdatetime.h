#pragma once
// A calendar date and clock time in local time, as the system's clock gives it and as the
// property lists store their dates.
namespace platform {

struct LocalDateTime {
  int year = 1904, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

}  // namespace platform
