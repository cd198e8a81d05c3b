#pragma once
// A window system whose push buttons' best width grows with their caption, as on screen: 20
// pixels and 7 per character, 20 pixels high, in place.
#include "platform/kinds.h"
#include "widgets/desktopfakes.h"

namespace platform {

class CaptionWidths : public FakeWindowSystem {
public:
  bool BestRect(const Control& c, Edges& best) override {
    const auto* b = dynamic_cast<const PushButton*>(&c);
    if (!b) return false;
    best = {c.Left(), c.Top(), c.Left() + 20 + 7 * static_cast<int>(b->Caption().size()), c.Top() + 20};
    return true;
  }
};

}  // namespace platform
