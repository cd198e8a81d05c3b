#include "texts/programrelease.h"

#include "texts/loclanguage.h"
#include "texts/mlocalizedstrings.h"

namespace MacPADConstants {

// The twelfth month of the current language's month names. Unlike the month pop-up, a language
// without month names shows no month here rather than the English one.
std::string LocalizedReleaseMonthYear() {
  std::string month;
  if (MLocalizedStrings::LocalizedStrings())
    month = MLocalizedStrings::LocalizedStrings()->root.child("Months").child(LocLanguage::lproj()).GetString("11");
  return month + " 2014";
}

}  // namespace MacPADConstants
