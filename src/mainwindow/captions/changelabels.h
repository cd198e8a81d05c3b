#pragma once
// The caption step: makes the window's input labels and result buttons speak for the current
// calculation, with the details flag, the dates column of the details, the Currency menu mark,
// the result layout and the few placements and field settings that go with the captions.
class WMain;

namespace captions {
// Resets the label places and the row-3 label, the dates column and the two fixed labels; then
// applies the calculation's caption row, or shows the alert for an id without one; then
// redraws the visible result buttons. Nothing is cleared: what a row does not set keeps the
// text of the calculation shown before.
void ChangeLabels(WMain& w);
}  // namespace captions
