// The option pop-ups of the rate, payment, interest, miscellaneous, option, asset and date
// calculations, and the steps the rows share. Within a row the pop-ups are handled in the order
// listed, since each selection runs the pop-up's change handler at once.
#include "mainwindow/popups/calculationpopups.h"

#include <vector>

#include "dates/bankholidays.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/popups/popupsetups.h"
#include "texts/loclanguage.h"

namespace popups {

namespace rows {

void Restored(PopupChoices& popup, void (PopupChoices::*builder)()) {
  (popup.*builder)();
  popup.Restore = true;
}

void ShownSelect(PopupChoices& popup, std::int32_t code) {
  popup.SetVisible(true);
  popup.SetValue(code);
}

void OnRow(WMain& w, platform::Control& control, int k) { control.SetTop(w.LabelInput(k).Top()); }

void LeftByLanguage(platform::Control& control, int english, int italian, int french, int dutch, int german) {
  const std::string language = LocLanguage::Language();
  int left = kKeep;
  if (language == "English")
    left = english;
  else if (language == "Italian")
    left = italian;
  else if (language == "French")
    left = french;
  else if (language == "Dutch")
    left = dutch;
  else if (language == "German")
    left = german;
  if (left != kKeep) control.SetLeft(left);
}

void NormalPeriodsAndPayments(WMain& w) {
  Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriodsNormal);
  Restored(w.PopupPeriods(1), &PopupChoices::SetupPaymentFrequency);
}

}  // namespace rows

using namespace rows;

void RatesPopups(WMain& w, std::int32_t id) {
  CXDocValues& v = *w.values;
  switch (id) {
    case Calc::EffectiveRates: Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriodsNormalContinuous); break;
    case Calc::EquivalentRates:
      Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriodsNormalContinuous);
      Restored(w.PopupPeriods(1), &PopupChoices::SetupPeriodsNormal);
      break;
    case Calc::PeriodicToAnnualRates: Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriodsNormal); break;
    case Calc::FindRate:
      ShownSelect(w.PopupFindRatePayment, v.FindRatePaymentType);
      NormalPeriodsAndPayments(w);
      w.PopupDuration.SetVisible(true);
      PopupDurationSetup(w, 1);
      // The payment type as its selection left it.
      if (v.FindRatePaymentType == 1) {
        OnRow(w, w.PopupFindValue, 4);
        w.PopupFindValue.SetLeft(13);
        ShownSelect(w.PopupFindValue, v.FindValueType);
      }
      break;
    default:  // inflation
      break;
  }
}

void PaymentsPopups(WMain& w, std::int32_t id) {
  if (id == Calc::SinglePayment) {
    Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriodsNoneNormalContinuous);
    Restored(w.PopupPeriods(1), &PopupChoices::SetupPeriods);
    PopupDurationSetup(w, 1);
    w.PopupDuration.SetVisible(true);
  } else {
    NormalPeriodsAndPayments(w);
    PopupDurationSetup(w, 2);
    w.PopupDuration.SetVisible(true);
    w.PopupGradient.SetValue(w.values->GradientType);
    w.PopupGradient.SetVisible(true);
  }
}

void InterestPopups(WMain& w, std::int32_t id) {
  CXDocValues& v = *w.values;
  switch (id) {
    case Calc::CompoundInterestDates:
      ShownSelect(w.PopupFixedVariableInterest, v.FixedVariableInterest);
      // The choice as its selection left it: a variable rate needs a table.
      if (v.FixedVariableInterest == 0) {
        w.PopupMainTable.SetVisible(false);
      } else {
        w.PopupMainTable.SetVisible(true);
        w.PopupMainTableSetup();
      }
      Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriodsNoneNormal);
      w.PopupDayCount.SetVisible(true);
      w.PopupDayCount.SetupPeriodsDaycount();
      w.PopupDayCount.SetValue(v.DayCountMethod);
      break;
    case Calc::ActuarialInterestDates:
    case Calc::SimpleInterestDates:
      Restored(w.PopupPeriods(0), id == Calc::ActuarialInterestDates
                                      ? &PopupChoices::SetupActuarialInterestCompoundingFrequency
                                      : &PopupChoices::SetupPeriods);
      w.PopupYearLength.SetVisible(true);
      w.PopupYearLength.SetupPeriodsYearLength();
      w.PopupYearLength.SetValue(v.YearLength);
      break;
    default:  // factors
      ShownSelect(w.PopupFactorCompoundingType, v.FactorCompoundingType);
      ShownSelect(w.PopupFactorPaymentType, v.FactorPaymentTypeValue);
      break;
  }
}

void MiscellaneousPopups(WMain& w, std::int32_t id) {
  CXDocValues& v = *w.values;
  // Savings goals and periodic withdrawals count their term in periods, without a term-unit
  // pop-up.
  if (id == Calc::SavingsGoal || id == Calc::PeriodicWithdrawals) v.DurationType = 1;
  NormalPeriodsAndPayments(w);
  switch (id) {
    case Calc::Annuity:
      PopupDurationSetup(w, 2);
      w.PopupDuration.SetVisible(true);
      ShownSelect(w.PopupAnnuity, v.AnnuityType);
      break;
    case Calc::Perpetuity:
      // Filled and selected for the term in payments, but a perpetuity shows no term.
      PopupDurationSetup(w, 2);
      w.PopupDuration.SetVisible(false);
      w.PopupGradient.SetValue(v.GradientType);
      w.PopupGradient.SetVisible(true);
      break;
    case Calc::SinkingFund:
      PopupDurationSetup(w, 2);
      w.PopupDuration.SetVisible(true);
      break;
    case Calc::Investments:
      PopupDurationSetup(w, 1);
      w.PopupDuration.SetVisible(true);
      w.PopupInvestmentOccurs.SetupPeriodsInvestmentStart();
      w.PopupInvestmentOccurs.SetValue(v.InvestmentOccurs);
      break;
    case Calc::PeriodicWithdrawals:
      w.PopupGradient.SetValue(v.GradientType);
      w.PopupGradient.SetVisible(true);
      break;
    case Calc::FractionalWithdrawals:
      PopupDurationSetup(w, 3);
      w.PopupDuration.SetVisible(true);
      break;
    default:  // savings goal
      break;
  }
}

void OptionsPopups(WMain& w, std::int32_t id) {
  if (id == Calc::BSImpliedVolatility) ShownSelect(w.PopupOptionCallPut, w.values->OptionCallPut);
}

// The MACRS method's selection, made while the window restores, sets up the recovery-period,
// convention and start pop-ups through the method pop-up's change handler.
void AssetsPopups(WMain& w, std::int32_t id) {
  if (id == Calc::DepreciationClassic) {
    w.PopupDepreciationType.SetupPeriodsDepreciationClassic();
    w.PopupDepreciationType.SetValue(w.values->DepreciationTypeClassic);
  } else if (id == Calc::DepreciationMACRS) {
    w.PopupDepreciationType.SetupPeriodsDepreciationMACRS();
    w.PopupDepreciationType.SetValue(w.values->DepreciationTypeMACRS);
  }
}

void DatesPopups(WMain& w, std::int32_t id) {
  switch (id) {
    case Calc::DateSeries: {
      Restored(w.PopupPeriods(1), &PopupChoices::SetupPeriods);
      OnRow(w, w.PopupPeriods(1), 0);
      // The payment frequency last taken from its pop-up; the restore of the saved frequency
      // applies the same rule through the pop-up's change handler.
      const std::int32_t payments = w.cv->InputPaymentPeriods;
      PopupChoices& adjust = w.PopupDateAdjustmentDateSeries;
      if (payments <= 24) {
        if (payments < 24)
          adjust.SetupPeriodsAdjustDateExtended();
        else
          adjust.SetupPeriodsAdjustDateSimple();
        adjust.SetValue(w.values->DateAdjustmentDateSeries);
        adjust.SetVisible(true);
      }
      break;
    }
    case Calc::PeriodsDays:
      Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriods);
      OnRow(w, w.PopupPeriods(0), 2);
      break;
    case Calc::BankHolidays: {
      // An empty calendar leaves the pop-up without rows; selecting row 0 then selects nothing.
      const std::vector<std::string> none;
      w.PopupHolidayCountry.SetupHolidayCountry(w.cv->BankHolidays ? w.cv->BankHolidays->CountryNames : none);
      w.PopupHolidayCountry.SetListIndex(IndexForHolidayCountryKey(w));
      break;
    }
    default:  // time, term date, year fraction
      break;
  }
}

}  // namespace popups
