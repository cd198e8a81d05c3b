// The set-up of the controls when the window opens: the pictures of the header buttons, the
// first width, place and limits of the input fields, the rows of the option pop-ups whose rows
// never change, three help tags and the place of the progress bar. Everything that depends on
// the calculation is set later, by the first switch and every switch after it.
//
// A pop-up filled here raises no Change to the window: the choice pop-ups ignore their own
// selection changes while they open. Controls whose only set-up was to leave the caption that
// contained them on the form (prefixes, "+", the separator, the disclosure triangle) need none:
// the model places every control directly on the window.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/form/mminmax.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"

namespace {
// Picture sets of the header buttons.
enum { kOpenPictureButton = 1, kOpenRoundButton = 2 };
enum { kPreviousPictures = 2, kNextPictures = 3, kClearPictures = 5 };
constexpr int kOpenAmount = 1;
}  // namespace

void WMain::AttachOpenHandlers() {
  OTButtonCalcs.Open.Handle([this] { OTButtonCalcs_Open(); });
  OTButtonLeft.Open.Handle([this] { OTButtonLeft_Open(); });
  OTButtonRight.Open.Handle([this] { OTButtonRight_Open(); });
  OTButtonClear.Open.Handle([this] { OTButtonClear_Open(); });
  OTButtonHelp.Open.Handle([this] { OTButtonHelp_Open(); });
  FieldInput.Handle(&platform::Control::Open, [this](OTEditNumberField& f) { FieldInput_Open(f); });
  FieldDate.Handle(&platform::Control::Open, [this](OTEditDateField& f) { FieldDate_Open(f); });
  PopupFixedVariableInterest.Open.Handle([this] { PopupFixedVariableInterest_Open(); });
  PopupAnnuity.Open.Handle([this] { PopupAnnuity_Open(); });
  PopupGradient.Open.Handle([this] { PopupGradient_Open(); });
  DetailString.Open.Handle([this] { DetailString_Open(); });
  ProgressBarCalculating.Open.Handle([this] { ProgressBarCalculating_Open(); });
  PopupCreditCardPayment.Open.Handle([this] { PopupCreditCardPayment_Open(); });
  PopupFindRatePayment.Open.Handle([this] { PopupFindRatePayment_Open(); });
  PopupFindValue.Open.Handle([this] { PopupFindValue_Open(); });
  PopupBondCouponFrequency.Open.Handle([this] { PopupBondCouponFrequency_Open(); });
  PopupBondYieldQuote.Open.Handle([this] { PopupBondYieldQuote_Open(); });
  PopupDateAdjustmentDateSeries.Open.Handle([this] { PopupDateAdjustmentDateSeries_Open(); });
  PopupDayCount.Open.Handle([this] { PopupDayCount_Open(); });
  PopupFactorCompoundingType.Open.Handle([this] { PopupFactorCompoundingType_Open(); });
  PopupFactorPaymentType.Open.Handle([this] { PopupFactorPaymentType_Open(); });
  PopupLifeAnnuityPPY.Open.Handle([this] { PopupLifeAnnuityPPY_Open(); });
  PopupLoanExtraPmtPPY.Open.Handle([this] { PopupLoanExtraPmtPPY_Open(); });
  PopupOptionCallPut.Open.Handle([this] { PopupOptionCallPut_Open(); });
  PopupLifeTableCountry.Open.Handle([this] { PopupLifeTableCountry_Open(); });
  PopupYearLength.Open.Handle([this] { PopupYearLength_Open(); });
}

// Its picture and menu come with the calculation button bar.
void WMain::OTButtonCalcs_Open() {}

void WMain::OTButtonLeft_Open() {
  OTButtonLeft.ButtonStyle = kOpenPictureButton;
  OTButtonLeft.ButtonType = kPreviousPictures;
}

void WMain::OTButtonRight_Open() {
  OTButtonRight.ButtonStyle = kOpenPictureButton;
  OTButtonRight.ButtonType = kNextPictures;
}

void WMain::OTButtonClear_Open() {
  OTButtonClear.ButtonStyle = kOpenPictureButton;
  OTButtonClear.ButtonType = kClearPictures;
}

void WMain::OTButtonHelp_Open() {
  OTButtonHelp.ButtonStyle = kOpenRoundButton;
  OTButtonHelp.SetCaption("?");
  OTButtonHelp.CaptionCentered = true;
  OTButtonHelp.CaptionBold = true;
  OTButtonHelp.CaptionTextSize = 14;
}

// Hidden amounts from 0 to the largest amount, in the column of the number fields; the
// calculation's field step shows the fields it needs with their own kinds and limits.
void WMain::FieldInput_Open(OTEditNumberField& field) {
  field.SetWidth(124);
  field.SetLeft(262);
  field.Properties(false, false, 0, MMinMax::gMaxAmt, kOpenAmount);
}

// From here on a date field lies where its row's number field lies; it takes every date until
// its calculation sets its own limits.
void WMain::FieldDate_Open(OTEditDateField& field) {
  field.SetWidth(124);
  field.SetLeft(262);
  field.PropertiesDaynumber(false, MMinMax::kFirstDay, MMinMax::kLastDay);
}

void WMain::PopupFixedVariableInterest_Open() { PopupFixedVariableInterest.SetupPeriodsFixedVariableInterest(); }

void WMain::PopupAnnuity_Open() { PopupAnnuity.SetupPeriodsAnnuity(); }

void WMain::PopupGradient_Open() { PopupGradient.SetupPeriodsGradientType(); }

void WMain::DetailString_Open() { DetailString.SetText(LocHelp::Details()); }

void WMain::ProgressBarCalculating_Open() {
  ProgressBarCalculating.SetLeft(30);
  ProgressBarCalculating.SetWidth(395);
}

void WMain::PopupCreditCardPayment_Open() { PopupCreditCardPayment.SetupPeriodsCreditCardPayment(); }

void WMain::PopupFindRatePayment_Open() { PopupFindRatePayment.SetupPeriodsFindRatePayment(); }

void WMain::PopupFindValue_Open() { PopupFindValue.SetupPeriodsFindValue(); }

void WMain::PopupBondCouponFrequency_Open() { PopupBondCouponFrequency.SetupBondCouponFrequency(); }

void WMain::PopupBondYieldQuote_Open() { PopupBondYieldQuote.SetupBondYieldQuote(); }

void WMain::PopupDateAdjustmentDateSeries_Open() {
  PopupDateAdjustmentDateSeries.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::SelectDateAdjustment()));
}

void WMain::PopupDayCount_Open() { PopupDayCount.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::SelectDayCountMethod())); }

void WMain::PopupFactorCompoundingType_Open() { PopupFactorCompoundingType.SetupPeriodsFactorCompounding(); }

void WMain::PopupFactorPaymentType_Open() { PopupFactorPaymentType.SetupPeriodsFactorType(); }

void WMain::PopupLifeAnnuityPPY_Open() { PopupLifeAnnuityPPY.SetupPeriodsLifeAnnuityPPY(); }

void WMain::PopupLoanExtraPmtPPY_Open() { PopupLoanExtraPmtPPY.SetupPeriodsLoanExtraPmtPPYExtraPayment(); }

void WMain::PopupOptionCallPut_Open() { PopupOptionCallPut.SetupPeriodsOptionCallPut(); }

void WMain::PopupLifeTableCountry_Open() { PopupLifeTableCountry.SetupCountries(); }

void WMain::PopupYearLength_Open() { PopupYearLength.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::SelectYearLength())); }
