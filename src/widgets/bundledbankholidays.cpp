/*
 * Builds the calendar from the bundle's file, either directly or from a read started earlier,
 * which waits in gReadingAhead until it is taken.
 */
#include "widgets/bundledbankholidays.h"

#include "base/startvalues.h"
#include "platform/services.h"
#include "plist/plistreadahead.h"

namespace {
std::unique_ptr<PlistReadAhead> gReadingAhead;
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gReadingAhead};
}  // namespace

std::filesystem::path BundledBankHolidaysFile() { return platform::TheFolders().Resources() / "BankHolidays.plist"; }

std::unique_ptr<OTBankHolidays> BundledBankHolidays() {
  if (!gReadingAhead) return std::make_unique<OTBankHolidays>(BundledBankHolidaysFile());
  auto calendar = std::make_unique<OTBankHolidays>(gReadingAhead->Take(BundledBankHolidaysFile()));
  // One read-ahead serves one calendar: with the pointer null again, the next call reads the file
  // itself unless another read was started in between.
  gReadingAhead.reset();
  return calendar;
}

void ReadBundledBankHolidaysAhead(const std::filesystem::path& resources) {
  if (!gReadingAhead) gReadingAhead = std::make_unique<PlistReadAhead>();
  gReadingAhead->Start(resources / "BankHolidays.plist");
}

void ReadBundledBankHolidaysAhead() { ReadBundledBankHolidaysAhead(platform::TheFolders().Resources()); }
