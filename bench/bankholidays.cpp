// One country's holiday list for one year, names included, as the Bank Holidays schedule builds
// it (one list per year, up to 51 years). Target: under 20 microseconds per list.
#include <benchmark/benchmark.h>

#include "dates/bankholidays.h"
#include "platform/fakes.h"

namespace {

void BM_HolidayList(benchmark::State& state, const char* country) {
  platform::FakeServices fakes;
  OTBankHolidays calendar(platform::TheFolders().Resources() / "BankHolidays.plist");
  std::int32_t year = 2000;
  for (auto _ : state) {
    calendar.FillHolidayKeyNameDaynumberArrays(country, year);
    benchmark::DoNotOptimize(calendar.HolidayNames.data());
    year = year == 2050 ? 2000 : year + 1;
  }
}

BENCHMARK_CAPTURE(BM_HolidayList, US, "US");
BENCHMARK_CAPTURE(BM_HolidayList, JP, "JP");
BENCHMARK_CAPTURE(BM_HolidayList, DK, "DK");

}  // namespace
