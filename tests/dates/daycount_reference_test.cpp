// Year fractions against QuantLib's day counters (tests/data/dates/quantlib_yearfractions.txt,
// computed once outside the build). Each code with a standard counterpart must agree to 1e-12;
// where a code's rule departs from its nearest counterpart, the departure is stated here with
// its reason and its exact size, and every other pair must agree.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dates/date.h"
#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "dates/quantlibyearfractions.h"

namespace {

using Pair = quantlib::YearFractions;

const std::vector<Pair>& Table() { return quantlib::YearFractionTable(); }

struct CountedDay {
  int day, month, year;
  bool lastOfFebruary, leapDay;
};

CountedDay DayOf(std::int32_t daynumber) {
  Date d(0.0);
  MDates::Daynumber(d, daynumber);
  return {d.Day(), d.Month(), d.Year(), MDates::IsLastDayOfFebruary(d), d.Month() == 2 && d.Day() == 29};
}

std::string CountedText(const CountedDay& d) {
  return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

// A code, its counterpart in the table, and what ours adds to the counterpart's year fraction
// (0 where the two agree).
struct Mapping {
  std::int32_t code;
  const char* column;
  const char* departure;
  double (*offset)(const CountedDay& start, const CountedDay& end);
};

double None(const CountedDay&, const CountedDay&) { return 0; }

const Mapping kMappings[] = {
    {0, "act365f", "", None},
    {1, "act360", "", None},
    {2, "actactisda", "", None},
    {22, "actactafb", "", None},
    {3, "bondbasis", "", None},
    {6, "bondbasis", "", None},
    {4, "european", "", None},
    {7, "italian", "", None},
    {8, "german", "", None},
    {21, "act365nl",
     "the reference leaves out the 29 Februaries in (start, end]; act/365 NL leaves out those in "
     "[start, end), so a span that begins on 29 February loses that day and one that ends on it keeps it",
     [](const CountedDay& s, const CountedDay& e) {
       if (s.leapDay == e.leapDay) return 0.0;
       return s.leapDay ? -1.0 / 365 : 1.0 / 365;
     }},
    {5, "european", "30E+/360 counts an end on the 31st as the 1st of the next month, one day more than 30E/360",
     [](const CountedDay&, const CountedDay& e) { return e.day == 31 ? 1.0 / 360 : 0.0; }},
    {12, "nasd",
     "30/360 US Bond keeps an end on the 31st when the start is the 30th or 31st, where the NASD rule "
     "moves it to the 30th",
     [](const CountedDay& s, const CountedDay& e) { return s.day >= 30 && e.day == 31 ? 1.0 / 360 : 0.0; }},
    {9, "usa",
     "30/360 US moves an end on the 31st to the 30th whatever the start day; the reference does so only "
     "after a start on the 30th or 31st",
     [](const CountedDay& s, const CountedDay& e) { return s.day < 30 && e.day == 31 ? -1.0 / 360 : 0.0; }},
    {10, "usa",
     "30/360 SIA moves the start off the end of February before it looks at an end on the 31st, so that "
     "end moves to the 30th; the reference looks at the end first",
     [](const CountedDay& s, const CountedDay& e) { return s.lastOfFebruary && e.day == 31 ? -1.0 / 360 : 0.0; }},
    {11, "bondbasis",
     "30/360 BMA moves a start on the last day of February to the 30th, and then an end on the 31st to "
     "the 30th as well; bond basis keeps both",
     [](const CountedDay& s, const CountedDay& e) {
       if (!s.lastOfFebruary) return 0.0;
       return -((30 - s.day) + (e.day == 31 ? 1 : 0)) / 360.0;
     }},
};

}  // namespace

TEST(DaycountReference, TableIsComplete) {
  ASSERT_EQ(Table().size(), 2000u);
  for (const auto& p : Table()) ASSERT_EQ(p.reference.size(), 11u);
}

TEST(DaycountReference, EveryCodeWithACounterpartAgrees) {
  for (const Mapping& m : kMappings) {
    int failures = 0, departures = 0;
    for (const Pair& p : Table()) {
      const CountedDay s = DayOf(p.start), e = DayOf(p.end);
      // Equal dates give 0 under every code, whatever the day adjustments.
      const double offset = p.start == p.end ? 0 : m.offset(s, e);
      if (offset != 0) ++departures;
      const double expected = p.reference.at(m.column) + offset;
      const double actual = MDaycount::Daycount(MDaycount::DayCount{m.code}, p.start, p.end);
      if (std::abs(actual - expected) > 1e-12 && ++failures <= 5)
        ADD_FAILURE() << "code " << m.code << " from " << CountedText(s) << " to " << CountedText(e) << ": reference "
                      << m.column << " " << p.reference.at(m.column)
                      << (offset != 0 ? " with the stated departure " : "")
                      << (offset != 0 ? std::to_string(offset) : "") << ", expected " << expected << ", got " << actual;
    }
    EXPECT_EQ(failures, 0) << "code " << m.code << " against " << m.column;
    // A stated departure must be met by some pairs of the table, or it tests nothing.
    if (*m.departure) {
      EXPECT_GT(departures, 5) << "code " << m.code << ": " << m.departure;
    }
  }
}
