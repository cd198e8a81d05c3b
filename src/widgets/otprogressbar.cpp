/*
 * Takes one bar through a run: start shows it without a range, reset sets range and step,
 * increment moves it, and done fills and hides it. The bar's own maximum decides in increment and
 * done whether the run is long enough to draw.
 */
#include "widgets/otprogressbar.h"

#include "base/convert.h"

namespace {
// Short runs finish before a moving bar could be seen: the bar is only shown and hidden.
constexpr std::int32_t kLongestRunWithoutUpdates = 48;
}  // namespace

void OTProgressBar::start() {
  if (detailString_) detailString_->SetVisible(false);
  SetValue(0);
  SetMaximum(0);
  SetVisible(true);
  Redraw();
}

void OTProgressBar::reset(std::int32_t n) {
  SetValue(0);
  SetMaximum(n);
  SetVisible(true);
  tenth = platform::CInt32(n / 10.0);
}

void OTProgressBar::increment(std::int32_t k) {
  if (!Visible() || Maximum() <= kLongestRunWithoutUpdates) return;
  // A range of 250 gives tenth 25, so k = 25, 50, 75 pass; the test for 0 comes first because k %
  // 0 is undefined.
  const bool step = tenth == 0 ? k == 0 : k % tenth == 0;
  if (!step) return;
  SetValue(k);
  Redraw();
}

void OTProgressBar::incrementone(std::int32_t k) { SetValue(k); }

void OTProgressBar::done() {
  if (Maximum() > kLongestRunWithoutUpdates) {
    SetValue(Maximum());
    Redraw();
  }
  SetVisible(false);
  if (arrowTimer_) arrowTimer_->SetMode(platform::Timer::ModeSingle);
}
