#pragma once
// The two push buttons of the table editor's dialogs take their best size for their localized
// captions and stand at the right: the default button 20 pixels from the window's right edge,
// the other 12 pixels to its left, whatever the captions' lengths.
#include "controls/custom/mcarbondeclares.h"
#include "controls/kinds.h"
#include "controls/window.h"

namespace MTables {

inline void PlaceDialogButtons(const platform::Window& window, platform::PushButton& defaultButton,
                               platform::PushButton& other) {
  MCarbonDeclares::CDSetControlOptimumSize(defaultButton);
  MCarbonDeclares::CDSetControlOptimumSize(other);
  defaultButton.SetLeft(window.Width() - defaultButton.Width() - 20);
  other.SetLeft(defaultButton.Left() - other.Width() - 12);
}

}  // namespace MTables
