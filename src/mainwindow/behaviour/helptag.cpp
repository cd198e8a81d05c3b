/*
 * Builds a number field's help tag from the field's own minimum and maximum texts, so callers set
 * new limits first and the tag afterwards.
 */
#include "mainwindow/behaviour/helptag.h"

#include "texts/loadstrings.h"
#include "texts/lochelp.h"
#include "widgets/oteditnumberfield.h"

namespace helptags {

std::string LimitsHelpTag(const OTEditNumberField& field) {
  return LoadStrings::SetHelpTag(LocHelp::EnterValueFrom() + field.MinimumString() + LocHelp::ToSpaces() +
                                 field.MaximumString());
}

void SetLimitsHelpTag(OTEditNumberField& field) { field.SetHelpTag(LimitsHelpTag(field)); }

}  // namespace helptags
