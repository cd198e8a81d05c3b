// The window as the calculations see it (calculationwindow.h).
#include <cstddef>

#include "calculations/dateschedules.h"
#include "calculations/interest.h"
#include "calculations/life.h"
#include "mainwindow/behaviour/wmain.h"

// Answers what a calculation asks about the window's inputs and takes its output back. Numbers,
// days and period codes are read from field or pop-up k at the moment of the call, while most
// option codes come from the stored values. Results, captions and schedule rows go the other way,
// to the result buttons and the schedule job. A few setters only leave a code or a flag in the
// window's state for other steps to read. The index k is passed on as given, with no range check
// here.
double WMain::Number(std::int32_t k) const { return OTEditNumberField::NumberOfText(FieldInput(k).Text()); }

std::int32_t WMain::TypedDecimals(std::int32_t k) const { return FieldInput(k).Precision; }

std::int32_t WMain::Day(std::int32_t k) const { return FieldDate(k).DayNumber; }

std::int32_t WMain::PeriodsCode(std::int32_t k) const { return PopupPeriods(k).ValueSet; }

std::vector<std::pair<std::string, std::int32_t>> WMain::PeriodsRows(std::int32_t k) const {
  const PopupChoices& popup = PopupPeriods(k);
  std::vector<std::pair<std::string, std::int32_t>> rows;
  for (std::int32_t row = 0; row < popup.ListCount(); ++row) {
    const auto at = static_cast<std::size_t>(row);
    // A row with no matching entry in Values gets code 0: with three rows and two values, the
    // third is paired with 0.
    rows.emplace_back(popup.List(row), at < popup.Values.size() ? popup.Values[at] : 0);
  }
  return rows;
}

// Most choices answer from the stored values; the last five read their pop-up's ValueSet directly,
// so they follow the control itself.
std::int32_t WMain::Code(Choice choice) const {
  const CXDocValues& v = *values;
  switch (choice) {
    case Choice::DurationType: return v.DurationType;
    case Choice::LoanExtraPaymentsPerYear: return v.LoanExtraPmtPPY;
    case Choice::CreditCardPayment: return v.CreditCardPaymentType;
    case Choice::Gradient: return v.GradientType;
    case Choice::FindRatePayment: return v.FindRatePaymentType;
    case Choice::FindValue: return v.FindValueType;
    case Choice::Annuity: return v.AnnuityType;
    case Choice::BondCouponFrequency: return v.BondCouponFrequency;
    case Choice::BondYieldQuote: return v.BondYieldQuote;
    case Choice::DateAdjustmentDateSeries: return v.DateAdjustmentDateSeries;
    case Choice::RoundInterest: return v.RoundInterestType;
    case Choice::YearLength: return v.YearLength;
    case Choice::DayCount: return v.DayCountMethod;
    case Choice::FixedVariableInterest: return v.FixedVariableInterest;
    case Choice::FactorCompounding: return v.FactorCompoundingType;
    case Choice::FactorPayment: return v.FactorPaymentTypeValue;
    case Choice::DepreciationClassic: return v.DepreciationTypeClassic;
    case Choice::DepreciationMACRSConvention: return v.DepreciationMACRSConvention;
    case Choice::OptionCallPut: return v.OptionCallPut;
    case Choice::InvestmentOccurs: return PopupInvestmentOccurs.ValueSet;
    case Choice::DepreciationType: return PopupDepreciationType.ValueSet;
    case Choice::DepreciationMACRSLife: return PopupDepreciationMACRSLife.ValueSet;
    case Choice::MACRSStart: return PopupMACRSStart.ValueSet;
    case Choice::LifeAnnuityPaymentsPerYear: return PopupLifeAnnuityPPY.ValueSet;
  }
  // Reached only by a value that matches no case, as the switch has no default.
  return 0;
}

// ClipboardCopy searches a result for this same string to split off the unit, then drops its first
// character. If it is " USD", "12.50 USD" gives the value "12.50" and the unit "USD".
std::string WMain::CurrencySuffix() const { return cv->CurString; }

// ClipboardCopy looks for this string before the currency's and writes "%" in its place.
std::string WMain::PercentSuffix() const { return cv->PctString; }

calculations::RateTable WMain::ChosenRateTable() const { return {mainTable.startDay, mainTable.rate}; }

calculations::LifeTableFigures WMain::ChosenLifeTable() const { return {lifeTable.lx, lifeTable.dx}; }

calculations::HolidayList WMain::Holidays(std::int32_t year) const {
  // Without holiday data the list is empty, whatever the year.
  if (!cv->BankHolidays) return {};
  return calculations::BankHolidays(*cv->BankHolidays, application_.Prefs().holidayCountryKey, year);
}

CarriedInputs& WMain::Carried() { return carried; }

void WMain::SetResult(std::int32_t k, const std::string& text, const ExportFormats::CellValue& value) {
  BevelButtonResult(k).SetResult(text, value);
}

void WMain::SetResultCaption(std::int32_t k, const std::string& caption) { BevelButtonResult(k).SetCaption(caption); }

void WMain::ShowFactorCaptions(std::int32_t compounding, std::int32_t family) {
  ChangeLabelsFactors(compounding, family);
}

void WMain::BindSchedule(std::int32_t id, ScheduleJob::Rows rows, std::int32_t count) {
  // The rows are moved into the job, so the parameter must not be used after this call.
  scheduleJob.Bind(id, std::move(rows), count);
}

void WMain::DropSchedule() { scheduleJob.Drop(); }

void WMain::KeepPaymentPeriods(std::int32_t code) { cv->InputPaymentPeriods = code; }

// Changes the stored code only; Code(Choice::DurationType) answers 1 from then on.
void WMain::SetTermInPayments() { values->DurationType = 1; }

// Only raises the flag; none of these methods lowers it.
void WMain::MarkNegativePayment() { cv->ErrorNegativePayment = true; }

// Leaves the field blank rather than showing a zero.
void WMain::EmptyNumberField(std::int32_t k) { FieldInput(k).SetText(""); }
