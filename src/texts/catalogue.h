#pragma once
// Every module of named texts, for the checks that concern the catalogue as a whole (names that
// are unique, translation files that name only known texts).
#include <vector>

#include "texts/textmodule.h"

namespace texts {

// The modules in a fixed order: the shared, window, menu, help, alert, printing and pop-up
// texts, the language, the update check, the currencies, and the texts of other classes.
const std::vector<const TextModule*>& CatalogueModules();

}  // namespace texts
