/*
 * Replays the save steps of the current calculation from the slots back to the fields. The mode
 * becomes a single yes or no, copied into one flag per group, and the groups then run in ascending
 * order with the two pop-ups between the rates and the rest. A group pass walks the whole step
 * list, so steps keep their table order within a group but not across groups.
 */
#include "mainwindow/memory/restoresaved.h"

#include <array>
#include <cstddef>
#include <optional>

#include "base/convert.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/memory/savemap.h"
#include "mainwindow/savedinputslots.h"

namespace memory {

namespace {

bool Restores(const Preferences& prefs, std::int32_t mode) {
  switch (mode) {
    case kRestoreAlways: return true;
    case kRestoreIfSavedOnQuit: return prefs.saveValuesOnQuit;
    case kRestoreIfCopiedOnSwitch: return prefs.copyValuesOnSwitch;
    default: return false;
  }
}

void RestoreStep(WMain& w, const SaveStep& step) {
  switch (step.kind) {
    case SaveKind::Field: w.InputRestoreField(step.index, step.slot); break;
    case SaveKind::Code: break;
    case SaveKind::Duration:
      // The option picks the unit for the one field: 1 shows the periods slot, 0 the years slot,
      // and any other code leaves the field untouched.
      if (w.values->DurationType == 1)
        w.InputRestoreField(step.index, Slot::Periods);
      else if (w.values->DurationType == 0)
        w.InputRestoreField(step.index, Slot::Years);
      break;
    case SaveKind::Dates:
      w.InputRestoreField(0, Slot::FirstDate);
      w.InputRestoreField(1, Slot::SecondDate);
      break;
    case SaveKind::DateLimits: w.DateProperties(step.index); break;
  }
}

void RunGroup(WMain& w, const std::vector<SaveStep>* steps, std::int32_t group) {
  // A calculation without a row in the save map has no steps, yet its pop-ups are still handled by
  // the caller.
  if (!steps) return;
  for (const SaveStep& step : *steps)
    if (step.Group() == group && step.Holds(*w.values)) RestoreStep(w, step);
}

// The periods pop-up k, when it remembers its choice: the stored code, or its default row. The
// code given it (the stored one even where the pop-up lacks it); nothing when it does not remember.
std::optional<std::int32_t> RestorePopup(WMain& w, std::int32_t k, bool restore, std::int32_t slot) {
  PopupChoices& popup = w.PopupPeriods(k);
  if (!popup.Restore) return std::nullopt;
  if (restore) {
    const std::int32_t n = platform::CInt32(w.values->SavedInput[static_cast<std::size_t>(slot)]);
    popup.SetValue(n);
    return n;
  }
  popup.SetDefaultIndex();
  return popup.ValueSet;
}

// Clears IsRestoring however the restore ends.
struct Restoring {
  explicit Restoring(WMain& w) : w(w) { w.IsRestoring = true; }
  ~Restoring() { w.IsRestoring = false; }
  Restoring(const Restoring&) = delete;
  Restoring& operator=(const Restoring&) = delete;
  WMain& w;
};
}  // namespace

void InputRestoreSaved(WMain& w, std::int32_t mode) {
  std::array<bool, kRestoreGroups> run{};
  Restoring restoring(w);
  run.fill(Restores(w.Prefs(), mode));
  const std::vector<SaveStep>* steps = SaveStepsOf(w.values->Calculation);
  const auto on = [&run](std::int32_t group) { return run[static_cast<std::size_t>(group)]; };
  if (on(kGroupRates)) RunGroup(w, steps, kGroupRates);
  RestorePopup(w, 0, on(kGroupCompoundingPopup), Slot::CompoundingCode);
  // The record has the new code before the groups below write any duration; InputSaveField
  // converts between periods and years with that same member.
  if (const std::optional<std::int32_t> code = RestorePopup(w, 1, on(kGroupPaymentPopup), Slot::PaymentCode))
    w.cv->InputPaymentPeriods = *code;
  for (std::int32_t group = kGroupAmounts; group < kRestoreGroups; ++group)
    if (on(group)) RunGroup(w, steps, group);
}

}  // namespace memory
