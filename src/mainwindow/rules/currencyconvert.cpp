/*
 * Converts amounts by way of the saved inputs: the screen is saved into the slots, the amount
 * slots are changed in place, and the restore writes them back to the fields.
 */
#include "mainwindow/rules/currencyconvert.h"

#include "currencies/workingcurrencies.h"
#include "formatting/currencyrounding.h"
#include "mainwindow/behaviour/wmain.h"

namespace rules {

namespace {
constexpr std::int32_t kRestoreAlways = 0;  // InputRestoreSaved: whatever the preferences say
}  // namespace

void CurrencyConvert(WMain& w) {
  w.InputSave();
  w.IsRestoring = true;
  w.OutputReset();
  CXDocValues& values = *w.values;
  for (const std::int32_t slot : kAmountSlots) {
    const auto at = static_cast<std::size_t>(slot);
    // The size checks stop a short array being read past its end; a slot not marked valid is left
    // unconverted.
    if (at < values.SavedInputValid.size() && at < values.SavedInput.size() && values.SavedInputValid[at])
      values.SavedInput[at] = MCurrencies::Convert(w.Application().Currencies(), values.SavedInput[at], w.LastCurrency,
                                                   MCurrencies::gCurrency);
  }
  w.InputRestoreSaved(kRestoreAlways);
  for (OTEditNumberField& field : w.FieldInput) field.SetSelStart(field.Length());
  // The restore cleared it already.
  w.IsRestoring = false;
  w.InputChanged();
}

}  // namespace rules
