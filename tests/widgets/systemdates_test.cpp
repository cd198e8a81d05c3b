// Today's day number read from the clock, and the dates' today following it.
#include "widgets/systemdates.h"

#include <gtest/gtest.h>

#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "platform/fakes.h"

namespace {
std::int32_t ClockDay(int day, int month, int year) { return MDates::DaynumberFromDayMonthYear(day, month, year); }
}  // namespace

// The time of day is dropped: a minute before midnight is still that day, a minute after is the
// next, and today never runs ahead of the clock's date.
TEST(TodayFromClock, TodayFollowsTheClockAndNeverRunsAhead) {
  platform::FakeServices fakes;
  MToday::ConnectDatesToSystem();
  const struct {
    platform::LocalDateTime now;
    std::int32_t today;
  } cases[] = {
      {{2009, 3, 15, 23, 59, 0}, ClockDay(15, 3, 2009)},
      {{2009, 3, 16, 0, 1, 0}, ClockDay(16, 3, 2009)},
      {{2009, 3, 16, 12, 0, 0}, ClockDay(16, 3, 2009)},
      {{2008, 2, 29, 23, 59, 59}, ClockDay(29, 2, 2008)},
      {{1904, 1, 1, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    fakes.clock.now = c.now;
    EXPECT_EQ(MToday::FromClock(), c.today) << c.now.year << "-" << c.now.month << "-" << c.now.day;
    MDates::SetupToday();
    EXPECT_EQ(MGlobalsAndConstants::gToday, c.today) << c.now.year << "-" << c.now.month << "-" << c.now.day;
  }
}

// Once connected, the short and long texts of a day are the date-format service's, and the probe
// of the system's order reads them.
TEST(TodayFromClock, DateTextsAreTheDateFormatServicesOnceConnected) {
  platform::FakeServices fakes;
  EXPECT_EQ(MDates::ShortDateFromDaynumber(1), "") << "nothing writes dates before the connection";
  MToday::ConnectDatesToSystem();
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  fakes.dateFormat.leadingZeros = true;
  fakes.dateFormat.fourDigitYear = true;
  EXPECT_EQ(MDates::ShortDateFromDaynumber(1), fakes.dateFormat.ShortDate(1904, 1, 2));
  EXPECT_EQ(MDates::LongDateFromDaynumber(1), fakes.dateFormat.LongDate(1904, 1, 2));
  EXPECT_EQ(MDates::SystemDateFormat(), "[dd.mm.yyyy]");
}
