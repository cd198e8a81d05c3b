/*
 * Writes a number field's accepted range into its help tag.
 */
#include "mainwindow/fields/helptag.h"

#include "controls/custom/oteditnumberfield.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"

namespace fields {

std::string LimitsHelpTag(const OTEditNumberField& field) {
  return LoadStrings::SetHelpTag(LocHelp::EnterValueFrom() + field.MinimumString() + LocHelp::ToSpaces() +
                                 field.MaximumString());
}

// Uses the limits as they stand at the call, so set them first.
void SetLimitsHelpTag(OTEditNumberField& field) { field.SetHelpTag(LimitsHelpTag(field)); }

}  // namespace fields
