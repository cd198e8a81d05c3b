#pragma once
// The bundle's "LocalizedStrings.plist": lists that are stored once per language (month,
// quarter and life-table country names, keyed by language folder code) and the currency table.
// Start-up reads it once; afterwards it is only read.
#include <filesystem>

#include "plist/plist.h"

namespace MLocalizedStrings {

// The parsed file, the one copy of the program; nullptr until ReadLocalizedStrings. A missing
// or unreadable file gives an empty tree with its error set, which nobody consults: the lists
// then stay empty.
plist* LocalizedStrings();

void ReadLocalizedStrings();
// Starts reading the file on a thread of its own, for ReadLocalizedStrings to take: the program
// does so before anything else, so that the file is read while the toolkit sets itself up. The
// folder is the resources folder that the folders service will give (which ReadLocalizedStrings
// checks: a file read from another folder is not taken); without it, the service's.
void ReadLocalizedStringsAhead(const std::filesystem::path& resources);
void ReadLocalizedStringsAhead();
// Forgets the parsed file, as before ReadLocalizedStrings (tests).
void ForgetLocalizedStrings();

}  // namespace MLocalizedStrings
