#pragma once
// Views of the framework's standard kinds of control.

namespace qtui {

// Registers the views of the standard kinds, the validating fields' among them (fieldviews.h).
void RegisterStandardViews();

}  // namespace qtui
