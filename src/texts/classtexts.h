#pragma once
// Texts that belong to classes outside the catalogue's modules. They are looked up like the
// catalogue's own, by their dotted name with the English default, and are translated in the
// same per-language files.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace OTBankHolidaysTexts {
// The mark after the name of a holiday moved off a weekend (a leading blank, then the word in
// parentheses).
std::string kInLieu(std::string_view lang = "");

// The texts in their order, with their English defaults.
const texts::TextModule& Module();
}  // namespace OTBankHolidaysTexts

namespace MDaycountTexts {
// Captions of the groups of day-count conventions and of the actuarial counts.
std::string DaycountActGroup(std::string_view lang = "");
std::string Daycount30Group(std::string_view lang = "");
std::string Daycount30FebGroup(std::string_view lang = "");
std::string DaycountActuarial365DayYearGroup(std::string_view lang = "");
std::string DaycountActuarial364DayYearGroup(std::string_view lang = "");
std::string DaycountActuarial360DayYearGroup(std::string_view lang = "");
std::string DaycountActuarial(std::string_view lang = "");

const texts::TextModule& Module();
}  // namespace MDaycountTexts
