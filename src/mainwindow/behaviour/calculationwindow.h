#pragma once
// The main window as the window's part of each calculation (mainwindow/calculate/) sees it: what
// a calculation reads (the numbers, dates and pop-up codes of its inputs, the options chosen,
// the unit suffixes, the tables the window has read, the values an earlier calculation carried
// over) and what it writes (the results and the captions it changes, the schedule's job, the
// code it leaves for the window's rules, the negative-payment mark). WMain implements it; a
// calculation sees nothing else of the window, and the calculation step
// (calculate/calculatesteps.cpp) is the one place that hands the window over.
//
// Fields and pop-ups are numbered as the window numbers them: number field k, date field k,
// periods pop-up k.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/carriedinputs.h"
#include "mainwindow/schedule/schedulejob.h"
#include "widgets/exportvalue.h"

namespace calculations {
struct RateTable;
struct LifeTableFigures;
struct HolidayList;
}  // namespace calculations

class CalculationWindow {
public:
  // The options the calculations read, each as the code its pop-up stores.
  enum class Choice {
    // The term unit: 0 years, 1 payment periods.
    DurationType,
    LoanExtraPaymentsPerYear,
    CreditCardPayment,
    Gradient,
    FindRatePayment,
    FindValue,
    Annuity,
    BondCouponFrequency,
    BondYieldQuote,
    DateAdjustmentDateSeries,
    RoundInterest,
    YearLength,
    DayCount,
    FixedVariableInterest,
    FactorCompounding,
    FactorPayment,
    DepreciationClassic,
    DepreciationMACRSConvention,
    OptionCallPut,
    // The pop-ups the calculations read where they stand, not from the document values.
    InvestmentOccurs,
    DepreciationType,
    DepreciationMACRSLife,
    MACRSStart,
    LifeAnnuityPaymentsPerYear,
  };

  // The inputs.
  // The text of number field k as a real, in the system's number format, and the decimals typed.
  virtual double Number(std::int32_t k) const = 0;
  virtual std::int32_t TypedDecimals(std::int32_t k) const = 0;
  // The day number of date field k.
  virtual std::int32_t Day(std::int32_t k) const = 0;
  // The periods-per-year code chosen in periods pop-up k, and the pop-up's rows in their order,
  // each its text and code.
  virtual std::int32_t PeriodsCode(std::int32_t k) const = 0;
  virtual std::vector<std::pair<std::string, std::int32_t>> PeriodsRows(std::int32_t k) const = 0;
  virtual std::int32_t Code(Choice choice) const = 0;
  // The suffixes written after amounts (" $") and percentages (" % ").
  virtual std::string CurrencySuffix() const = 0;
  virtual std::string PercentSuffix() const = 0;
  // The rate table chosen for calculations and the life table chosen, as the window read them
  // when they were chosen; no life table (none read, or a file refused) has no figures.
  virtual calculations::RateTable ChosenRateTable() const = 0;
  virtual calculations::LifeTableFigures ChosenLifeTable() const = 0;
  // The bank holidays of the year in the country chosen; none before the window has read its
  // calendar.
  virtual calculations::HolidayList Holidays(std::int32_t year) const = 0;
  // What one calculation leaves for the next: read and written.
  virtual CarriedInputs& Carried() = 0;

  // The outputs.
  // Result button k's text and the value a saved workbook keeps for it.
  virtual void SetResult(std::int32_t k, const std::string& text, const ExportFormats::CellValue& value) = 0;
  // Result button k's caption, until the captions are set again.
  virtual void SetResultCaption(std::int32_t k, const std::string& caption) = 0;
  // The captions and the result layout of the compound-interest factors of that compounding and
  // family.
  virtual void ShowFactorCaptions(std::int32_t compounding, std::int32_t family) = 0;
  // The schedule of calculation `id`, expecting `count` rows; or none (ScheduleJob).
  virtual void BindSchedule(std::int32_t id, ScheduleJob::Rows rows, std::int32_t count) = 0;
  virtual void DropSchedule() = 0;
  // The payments-per-year code the calculation read, which the window's rules read until the
  // payment pop-up changes.
  virtual void KeepPaymentPeriods(std::int32_t code) = 0;
  // The term unit becomes payment periods.
  virtual void SetTermInPayments() = 0;
  // The calculation gave a negative payment: no schedule starts.
  virtual void MarkNegativePayment() = 0;
  // Empties number field k as typing would: the field turns invalid and the outputs are reset.
  virtual void EmptyNumberField(std::int32_t k) = 0;

protected:
  CalculationWindow() = default;
  CalculationWindow(const CalculationWindow&) = default;
  CalculationWindow& operator=(const CalculationWindow&) = default;
  ~CalculationWindow() = default;
};
