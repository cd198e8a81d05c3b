#include "widgets/bundledbankholidays.h"

#include "platform/services.h"

std::filesystem::path BundledBankHolidaysFile() { return platform::TheFolders().Resources() / "BankHolidays.plist"; }

std::unique_ptr<OTBankHolidays> BundledBankHolidays() {
  return std::make_unique<OTBankHolidays>(BundledBankHolidaysFile());
}
