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
