#pragma once
// The help tag of a number field names its limits: "Enter a value from 0 to 10,000". The steps
// that move a field's limits while the user types rewrite its tag with them, so that it says
// what the window shows when the mouse next enters the field.
#include <string>

class OTEditNumberField;

namespace helptags {

std::string LimitsHelpTag(const OTEditNumberField& field);
// Stores LimitsHelpTag as the field's help tag.
void SetLimitsHelpTag(OTEditNumberField& field);

}  // namespace helptags
