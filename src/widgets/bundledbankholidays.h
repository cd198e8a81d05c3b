#pragma once
// The bank-holiday calendar of the bundle: "BankHolidays.plist" of the resources folder.
#include <filesystem>
#include <memory>

#include "dates/bankholidays.h"

// The bundle's bank-holiday file, in the resources folder of the folders service.
std::filesystem::path BundledBankHolidaysFile();
// The calendar read from it.
std::unique_ptr<OTBankHolidays> BundledBankHolidays();
