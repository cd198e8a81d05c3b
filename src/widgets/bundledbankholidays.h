#pragma once
// The bank-holiday calendar of the bundle: "BankHolidays.plist" of the resources folder.
#include <filesystem>
#include <memory>

#include "dates/bankholidays.h"

// The bundle's bank-holiday file, in the resources folder of the folders service.
std::filesystem::path BundledBankHolidaysFile();
// The calendar read from it.
std::unique_ptr<OTBankHolidays> BundledBankHolidays();
// Starts reading the file on a thread of its own; the next BundledBankHolidays takes what was
// read. The program does so before anything else, so that the file is read while the toolkit
// sets itself up and the main window is built. The folder is the resources folder that the
// folders service will give (a file read from another folder is not taken); without it, the
// service's.
void ReadBundledBankHolidaysAhead(const std::filesystem::path& resources);
void ReadBundledBankHolidaysAhead();
