#pragma once
// The captions of the date inputs: the date's localized name (which ends in a blank), the
// display date format of the system's short date ("[mm/dd/yyyy]" in English for month, day,
// year with "/") and ":". One table says which input label of which calculation carries which
// date caption; the caption rows and the rewrite after a change of the system's date format
// (notation::ChangeLabelsDates) both take it from here, so the two never differ.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace captions {

using DateText = std::string (*)(std::string_view language);

// The caption of a date input with this name, in the current language and date format.
std::string DateLabel(DateText name);
// The date names of input labels 0 to 3 of the calculation (nullptr where a label carries no
// date); all nullptr for a calculation without dates.
const std::array<DateText, 4>& DateLabelsOf(std::int32_t calculation);

}  // namespace captions
