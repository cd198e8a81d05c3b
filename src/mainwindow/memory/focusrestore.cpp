#include "mainwindow/memory/focusrestore.h"

#include <cstddef>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/memory/focusrules.h"
#include "platform/focushandon.h"

namespace memory {

namespace {

platform::Control* ControlOf(WMain& w, const FocusTarget& target) {
  switch (target.kind) {
    case FocusTarget::Kind::Number: return &w.FieldInput(target.index);
    case FocusTarget::Kind::Date: return &w.FieldDate(target.index);
    case FocusTarget::Kind::None: break;
  }
  return nullptr;
}

bool AnyFocusFlag(WMain& w) {
  for (int k = 0; k < 6; ++k)
    if (w.FieldInput(k).HasFocus) return true;
  for (int k = 0; k < 2; ++k)
    if (w.FieldDate(k).HasFocus) return true;
  return w.DetailField.HasFocus();
}

// A control that cannot take the focus keeps the flags as they were, so the check after the
// rule sees whether it did.
void FirstVisibleInput(WMain& w) {
  if (AnyFocusFlag(w)) return;
  for (int i = 0; i < 6; ++i) {
    if (w.FieldInput(i).Visible()) {
      w.FieldInput(i).SetFocus();
      return;
    }
    for (int j = 0; j < 2; ++j) {
      OTEditDateField& date = w.FieldDate(j);
      if (date.Visible() && date.Top() == w.LabelInput(i).Top()) {
        date.SetFocus();
        return;
      }
    }
  }
  if (w.DetailField.Visible()) w.DetailField.SetFocus();
}

template <class Field>
void CaretToEnd(Field& field) {
  field.SetSelStart(field.Length());
  field.SetSelLength(0);
}

}  // namespace

void InputSaveFocusField(WMain& w) {
  if (platform::HandingOnFocus()) return;
  for (int k = 0; k < 6; ++k) w.SavedFocusField[static_cast<std::size_t>(k)] = w.FieldInput(k).HasFocus;
}

void InputRestoreFocusField(WMain& w) {
  if (w.DetailField.HasFocus()) {
    w.DetailField.SetFocus();
    FirstVisibleInput(w);
    return;
  }
  for (int k = 0; k < 6; ++k) CaretToEnd(w.FieldInput(k));
  for (int k = 0; k < 2; ++k) CaretToEnd(w.FieldDate(k));
  // The keyboard rests on a pop-up or button that the user reached with Tab (its arrow keys
  // switched an option): the focus stays there, and the next option is one key away.
  if (const platform::Control* keyed = w.Focus(); keyed && keyed->FocusFromKeysOnly()) return;
  if (const FocusRule* rule = FocusRuleOf(w.values->Calculation)) {
    const FocusOptions options{w.values->GradientType, w.values->CreditCardPaymentType};
    const FocusTarget target = ChooseFocus(*rule, w.SavedFocusField, options, [&w](const FocusTarget& t) {
      const platform::Control* c = ControlOf(w, t);
      return c != nullptr && c->Visible();
    });
    if (platform::Control* control = ControlOf(w, target)) {
      // A control that already holds the focus, handed on to it while the inputs were rebuilt,
      // raises no got-focus: its row is recorded here as the got-focus would.
      if (control->HasFocus() && target.kind == FocusTarget::Kind::Number)
        w.InputSaveFocusField();
      else if (control->HasFocus())
        w.InputSaveFocusDate(target.index);
      else
        control->SetFocus();
    }
  }
  FirstVisibleInput(w);
}

}  // namespace memory
