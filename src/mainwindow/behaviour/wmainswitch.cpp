// Switching the calculation. Every way of choosing a calculation ends here: the window's first
// set-up, the Calculation menu, the calculation button bar and previous/next.
#include <algorithm>

#include "app/calculationmenu.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace {
// Modes of InputRestoreSaved.
constexpr std::int32_t kRestoreIfSavedOnQuit = 1;
constexpr std::int32_t kRestoreIfCopiedOnSwitch = 2;

}  // namespace

bool WMain::UnknownCalculation(std::int32_t id) {
  const auto& ids = MCalculationMenu::CalculationOrder();
  return std::find(ids.begin(), ids.end(), id) == ids.end();
}

bool WMain::IsALifeCalc(std::int32_t id) {
  using namespace Calc;
  for (std::int32_t life : {Probability, PureEndowmentPremium, WholeLifeAnnuityPremium, TemporaryLifeAnnuityPremium,
                            PureEndowmentPayment, WholeLifeAnnuityPayment, TemporaryLifeAnnuityPayment,
                            WholeLifeInsurancePremium, NYearTermInsurance, NYearTermEndowment})
    if (id == life) return true;
  return false;
}

bool WMain::IsYearLengthBasedCalc(std::int32_t id) {
  return id == Calc::ActuarialInterestDates || id == Calc::SimpleInterestDates;
}

// The steps run in this order; the callers pass ids of the 55 calculations. The flags are set
// at step 4 and cleared at step 23 as they stand then: steps in between may clear DoingUpdate
// (the periods and MACRS set-ups do), and the later steps see it as those left it.
void WMain::ChangeCalculation(std::int32_t id) {
  values->Calculation = id;
  if (id == LastCalc) return;
  // The first set-up switches with IsRestoring already set, so the still empty fields never
  // overwrite the stored inputs.
  if (!IsRestoring) InputSave();
  DoingUpdate = true;
  IsRestoring = true;
  // The hidden fields too: a text in a field that an option of the calculation left had hidden
  // would come back in the next calculation that shows the field, under another quantity.
  InputClearAll();
  MenuChange("Calculation");
  ButtonCalcsSelectCurrentCalc(id);
  LastCalc = id;
  ChangeLabels();
  ChangePopups();
  ChangeFieldProperties();
  ChangeISOCodes();
  ChangeNotation();
  OutputReset();
  Application().EnableMenuItems();
  // The bar hides and the arrow's timer shows or hides the triangle 100 ms later.
  ProgressBarCalculating.done();

  // The details area: the bank holidays always show in it; a calculation without a schedule
  // closes it and remembers to reopen it at the next calculation that has one. The triangle's
  // Action opens and closes the area.
  if (id == Calc::BankHolidays) PopupArrowDetails.SetValue(true);
  if (values->DetailShown) {
    DetailChange();
    if (!HasSchedule) {
      ReopenDetails = true;
      PopupArrowDetails.SetValue(false);
    }
  } else if (ReopenDetails && HasSchedule) {
    PopupArrowDetails.SetValue(true);
    ReopenDetails = false;
  }
  PopupArrowDetails.SetVisible(HasSchedule);

  ChangeFieldProperties();
  InputRestoreSaved(Application().Flags().startingUp ? kRestoreIfSavedOnQuit : kRestoreIfCopiedOnSwitch);
  UpdateNotation();
  // The extra-payment frequency of 49 may not exceed its payment frequency. The check runs
  // here, once the restore has selected 49's own payment frequency; run while the option
  // pop-ups were set up, it compared with the frequency of the calculation being left (none at
  // start-up) and lowered the stored extra-payment frequency for nothing.
  if (id == Calc::ExtraPrincipalPaymentsLoan) CheckLoanExtraPmtsPopup();
  IsRestoring = false;
  DoingUpdate = false;
  InputRestoreFocusField();
  UpdateNow();
  if (InputFilled()) Calculate();
}
