#include "texts/classtexts.h"

namespace OTBankHolidaysTexts {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"OTBankHolidays.kInLieu", " (observed)"},
};
constexpr texts::TextModule kModule{"OTBankHolidays", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string kInLieu(std::string_view lang) { return kModule.Text(kModule.Row("kInLieu"), lang); }

}  // namespace OTBankHolidaysTexts

namespace MDaycountTexts {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"MDaycount.DaycountActGroup", "Actual number of days"},
    {"MDaycount.Daycount30Group", "30-day months, end of month adjustments"},
    {"MDaycount.Daycount30FebGroup", "30-day months, end of month & February adjustments"},
    {"MDaycount.DaycountActuarial365DayYearGroup", "Actuarial, 365 day year"},
    {"MDaycount.DaycountActuarial364DayYearGroup", "Actuarial, 364 day year"},
    {"MDaycount.DaycountActuarial360DayYearGroup", "Actuarial, 360 day year"},
    {"MDaycount.DaycountActuarial", "actuarial"},
};
constexpr texts::TextModule kModule{"MDaycount", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string DaycountActGroup(std::string_view lang) { return kModule.Text(kModule.Row("DaycountActGroup"), lang); }
std::string Daycount30Group(std::string_view lang) { return kModule.Text(kModule.Row("Daycount30Group"), lang); }
std::string Daycount30FebGroup(std::string_view lang) { return kModule.Text(kModule.Row("Daycount30FebGroup"), lang); }
std::string DaycountActuarial365DayYearGroup(std::string_view lang) {
  return kModule.Text(kModule.Row("DaycountActuarial365DayYearGroup"), lang);
}
std::string DaycountActuarial364DayYearGroup(std::string_view lang) {
  return kModule.Text(kModule.Row("DaycountActuarial364DayYearGroup"), lang);
}
std::string DaycountActuarial360DayYearGroup(std::string_view lang) {
  return kModule.Text(kModule.Row("DaycountActuarial360DayYearGroup"), lang);
}
std::string DaycountActuarial(std::string_view lang) { return kModule.Text(kModule.Row("DaycountActuarial"), lang); }

}  // namespace MDaycountTexts
