// The option pop-ups of the loan, bond and life calculations.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/popups/calculationpopups.h"
#include "mainwindow/popups/popupsetups.h"
#include "texts/loclanguage.h"

namespace popups {

using namespace rows;

// The extra-payment frequency of 49 is checked against its payment frequency by the switch,
// once the restore has selected that frequency: checked here, it would compare with the
// frequency of the calculation being left.
void LoansPopups(WMain& w, std::int32_t id) {
  CXDocValues& v = *w.values;
  switch (id) {
    case Calc::EquipmentLease: break;
    case Calc::CreditCards:
      // The term of a credit card is counted in payments, without a term-unit pop-up.
      v.DurationType = 1;
      NormalPeriodsAndPayments(w);
      ShownSelect(w.PopupCreditCardPayment, v.CreditCardPaymentType);
      break;
    case Calc::ExtraPrincipalPaymentsLoan:
      Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriodsNormal);
      Restored(w.PopupPeriods(1), &PopupChoices::SetupPeriodsLoanExtraPmtPPYPayments);
      PopupDurationSetup(w, 2);
      w.PopupDuration.SetVisible(true);
      // German needs a place of its own: the form's would lie partly outside the window, and at
      // the English one the pop-up would touch the end of its caption.
      LeftByLanguage(w.PopupDuration, 136, 190, 123, 169, 142);
      w.PopupLoanExtraPmtPPY.SetVisible(true);
      LeftByLanguage(w.PopupLoanExtraPmtPPY, kKeep, 124, 172, kKeep, kKeep);
      w.PopupLoanExtraPmtPPY.SetValue(v.LoanExtraPmtPPY);
      break;
    default:
      NormalPeriodsAndPayments(w);
      PopupDurationSetup(w, 2);
      w.PopupDuration.SetVisible(true);
      // The sinking-fund loan's first row holds another input: its pop-ups stand one row lower.
      if (id == Calc::SinkingFundLoan) {
        OnRow(w, w.PopupPeriods(0), 2);
        OnRow(w, w.PopupPeriods(1), 3);
        OnRow(w, w.PopupDuration, 4);
      }
      break;
  }
}

void BondsPopups(WMain& w, std::int32_t id) {
  CXDocValues& v = *w.values;
  switch (id) {
    case Calc::ZeroBondPrice:
    case Calc::ZeroBondYield:
      Restored(w.PopupPeriods(0), &PopupChoices::SetupPeriodsNormal);
      OnRow(w, w.PopupPeriods(0), 1);
      break;
    case Calc::BondPrice:
      ShownSelect(w.PopupBondYieldQuote, v.BondYieldQuote);
      ShownSelect(w.PopupBondCouponFrequency, v.BondCouponFrequency);
      break;
    default: ShownSelect(w.PopupBondCouponFrequency, v.BondCouponFrequency); break;
  }
}

namespace {

// The country pop-up above the year pop-up, which moves to row 1.
void CountryAboveYear(WMain& w) {
  w.PopupLifeTableCountry.SetLeft(w.PopupLifeTableYear.Left());
  w.PopupLifeTableCountry.SetVisible(true);
  OnRow(w, w.PopupLifeTableYear, 1);
  w.PopupLifeTableYear.SetVisible(true);
  w.SetCountryAndYearPopups(w.values->MainWindowLifeTableName);
}

// The country pop-up beside the year pop-up on row 0, ending six pixels before it.
void CountryBesideYear(WMain& w) {
  OnRow(w, w.PopupLifeTableYear, 0);
  w.PopupLifeTableYear.SetVisible(true);
  if (LocLanguage::Language() == "Italian") w.PopupLifeTableCountry.SetWidth(136);
  w.PopupLifeTableCountry.SetLeft(w.PopupLifeTableYear.Left() - w.PopupLifeTableCountry.Width() - 6);
  w.PopupLifeTableCountry.SetVisible(true);
  w.SetCountryAndYearPopups(w.values->MainWindowLifeTableName);
}

void LifeAnnuityFrequency(WMain& w, int row, int italian, int french) {
  OnRow(w, w.PopupLifeAnnuityPPY, row);
  LeftByLanguage(w.PopupLifeAnnuityPPY, kKeep, italian, french, kKeep, kKeep);
  ShownSelect(w.PopupLifeAnnuityPPY, w.values->LifeAnnuityPPY);
}

}  // namespace

// The payment calculations word their result after the frequency themselves: selecting the
// stored frequency when its row is already selected raises no change.
void LifePopups(WMain& w, std::int32_t id) {
  switch (id) {
    case Calc::WholeLifeAnnuityPremium:
      CountryAboveYear(w);
      LifeAnnuityFrequency(w, 4, 82, 89);
      break;
    case Calc::WholeLifeAnnuityPayment:
      CountryAboveYear(w);
      LifeAnnuityFrequency(w, 3, 136, 162);
      w.ChangeLifeAnnuityResultLabel();
      break;
    case Calc::TemporaryLifeAnnuityPremium:
      CountryBesideYear(w);
      LifeAnnuityFrequency(w, 3, 82, 89);
      break;
    case Calc::TemporaryLifeAnnuityPayment:
      CountryBesideYear(w);
      LifeAnnuityFrequency(w, 2, 136, 162);
      w.ChangeLifeAnnuityResultLabel();
      break;
    default: CountryAboveYear(w); break;
  }
}

}  // namespace popups
