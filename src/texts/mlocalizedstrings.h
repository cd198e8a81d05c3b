#pragma once
// The bundle's "LocalizedStrings.plist": lists that are stored once per language (month,
// quarter and life-table country names, keyed by language folder code) and the currency table.
// Start-up reads it once; afterwards it is only read.
#include "plist/plist.h"

namespace MLocalizedStrings {

// The parsed file, the one copy of the program; nullptr until ReadLocalizedStrings. A missing
// or unreadable file gives an empty tree with its error set, which nobody consults: the lists
// then stay empty.
plist* LocalizedStrings();

void ReadLocalizedStrings();
// Starts reading the file on a thread of its own, for ReadLocalizedStrings to take: the program
// does so as it starts, so that the file is read while it makes its icon and its menus.
void ReadLocalizedStringsAhead();
// Forgets the parsed file, as before ReadLocalizedStrings (tests).
void ForgetLocalizedStrings();

}  // namespace MLocalizedStrings
