/*
 * Moves the two dates between their fields and their slots, field 0 with the first slot and field
 * 1 with the second.
 */
#include "mainwindow/memory/inputdates.h"

#include <array>
#include <cstdint>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/memory/savefield.h"
#include "mainwindow/notation/datecaptions.h"
#include "mainwindow/savedinputslots.h"

namespace memory {

namespace {
constexpr std::array<std::int32_t, 2> kDateSlots = {Slot::FirstDate, Slot::SecondDate};
}  // namespace

void InputSaveDates(WMain& w, bool empty) {
  if (w.IsRestoring) return;
  for (int i = 0; i < 2; ++i) InputSaveField(w, i, kDateSlots[static_cast<std::size_t>(i)]);
  if (!empty) return;
  for (int i = 0; i < 2; ++i) w.FieldDate(i).SetText("");
}

void InputRestoreDates(WMain& w) {
  for (int i = 0; i < 2; ++i) w.InputRestoreField(i, kDateSlots[static_cast<std::size_t>(i)]);
}

void DateConvert(WMain& w) {
  // Visibility is read once, so the same fields are stored, emptied and written back whatever the
  // steps between do to it.
  std::array<bool, 2> shown{};
  for (int i = 0; i < 2; ++i) shown[static_cast<std::size_t>(i)] = w.FieldDate(i).Visible();
  // During a restore the slots already hold the days to show, so the fields are not stored over
  // them.
  if (!w.IsRestoring) {
    for (int i = 0; i < 2; ++i)
      if (shown[static_cast<std::size_t>(i)]) InputSaveField(w, i, kDateSlots[static_cast<std::size_t>(i)]);
    // Emptying starts only after both visible dates are stored.
    for (int i = 0; i < 2; ++i)
      if (shown[static_cast<std::size_t>(i)]) w.FieldDate(i).SetText("");
  }
  notation::ChangeLabelsDates(w);
  for (int i = 0; i < 2; ++i)
    if (shown[static_cast<std::size_t>(i)]) w.InputRestoreField(i, kDateSlots[static_cast<std::size_t>(i)]);
  if (w.cv->CanShowPeriodsDates) w.Calculate();
}

}  // namespace memory
