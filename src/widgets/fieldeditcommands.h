#pragma once
// The Edit menu's Select All and Clear as the calculator's number and date fields answer them:
// on the whole text, and only while the owner's HasFocus flag says the field has the focus
// (the commands follow the owner's view of the focus, not the platform's).
#include "platform/kinds.h"

void AnswerSelectAllAndClear(platform::TextField& field, const bool& hasFocus);
