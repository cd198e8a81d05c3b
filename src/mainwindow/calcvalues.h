#pragma once
// The main window's calculation record: the inputs of the current calculation as read from its
// fields, its intermediate and final results, the row count of its schedule, the display state
// several steps share, and the engine objects a calculation keeps after it has run. The
// schedules take no value from it: each calculation binds its own terms and results to its
// schedule (schedule/schedulejob.h). The window makes one record when it opens and
// keeps it for its whole life; nothing clears it when the user switches calculations, so the
// values of one calculation stay until another overwrites them. What one calculation leaves for
// the next is not here but in the window's CarriedInputs (carriedinputs.h).
//
// Rates are fractions (5 % is 0.05) unless a field says percent; days are day numbers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dates/bankholidays.h"
#include "finance/depreciation.h"
#include "finance/optionblackscholes.h"

class CXCalcValues {
public:
  // One payment a year; every other number 0, every flag false, the
  // texts empty, no engine object; Factors has the indexes 0 to 3, the other arrays the single
  // index 0.
  CXCalcValues();

  // Effective rate per payment period (Effective Rates).
  double EPR = 0;
  // Decimals chosen for the percentage results of the current calculation.
  std::int32_t PrecisionPct = 0;
  // Decimals chosen for the amount results of the current calculation.
  std::int32_t PrecisionAmt = 0;
  // Decimals chosen for the result being formatted; most calculations and the variable-rate interest
  // step use it.
  std::int32_t Precision = 0;
  // Suffix written after percentages, " % ", set with the unit suffixes.
  std::string PctString;
  // Payments per year of Equipment Lease; 1 at creation.
  std::int32_t PaymentPeriods = 0;
  // Present value result of the time-value calculations, Equipment Lease, Sinking Fund Loan and the
  // zero-coupon bonds.
  double PresentValue = 0;
  // Future value result (time-value calculations, Installment Loan, Rule of 78 Loan, the interest-
  // between-dates calculations).
  double FutureValue = 0;
  // Total interest result of the time-value, loan and interest-between-dates calculations.
  double Interest = 0;
  // Total of the payments (time-value and loan calculations); Bond Duration stores the bond's
  // duration price here, which its schedule divides by; the Bond Book Value schedule keeps a running
  // total in it.
  double Sum = 0;
  // Set by Compound Interest between Dates: true when the day-count method counts actual days
  // (codes 0, 1, 2, 21, 22 and 23), false for the 30/360 family; steers how the interest days of
  // the span and of each rate period are counted.
  bool Actual = false;
  // Present-value factor of the current time-value calculation.
  double FactorPresentValue = 0;
  // Future-value factor of the current time-value or loan calculation.
  double FactorFutureValue = 0;
  // True when the calculation produced a negative payment (Periodic Payments, Balloon Payment Loan,
  // Equipment Lease); the schedule is then not computed; cleared at the start of every calculation
  // request.
  bool ErrorNegativePayment = false;
  // Suffix written after amounts: a blank and the currency symbol, or a blank and the ISO code when
  // the currency has no symbol, or empty when no currency is chosen; set with the unit suffixes.
  std::string CurString;
  // Single-payment compounding factor that moves values between points in time (time-value and loan
  // calculations).
  double FactorConversion = 0;
  // The compound-interest-table factors of Compound Interest Factors, up to four for the chosen
  // payment type.
  std::vector<double> Factors;
  // Days between the two dates in 30-day months (Time between Dates, Date Series).
  std::int32_t ApproximateTime = 0;
  // The bank-holiday calendar, created once when the main window initialises; used by Bank Holidays
  // and its country pop-up.
  std::unique_ptr<::OTBankHolidays> BankHolidays;
  // Whether the schedule of the current calculation can show a period, year or date column; the
  // caption step sets it to false for every calculation and then to true for Single Payment,
  // Periodic Payments, Annuity, Perpetuity, Installment Loan, Sinking Fund, Credit Cards, Balloon
  // Payment Loan, Savings Goal, Periodic Withdrawals, Equipment Lease, Date Series, Rule of 78 Loan,
  // Prepaid Interest Loan, Interest Only Loan, Fixed Principal Loan, Sinking Fund Loan, Investments,
  // Extra Principal Payments Loan and Fractional Withdrawals; read by the schedule's column switch,
  // the menus, printing and export.
  bool CanShowPeriodsDates = false;
  // Calculation id of each item of the calculation button bar's menu, 0 for a separator; rebuilt
  // with the button bar.
  std::vector<std::int32_t> ButtonCalcsList;
  // Capitalized cost per unit produced (Capitalized Cost).
  double CapCostPerUnit = 0;
  // Capitalized cost (Capitalized Cost).
  double CapCost = 0;
  // Days between the two dates as the day-count method counts them (Compound Interest between
  // Dates).
  std::int32_t Days = 0;
  // Set by the notation setup of a calculation: true when its notation shows periods-per-year
  // figures that must follow changes of the period pop-ups.
  bool CanUpdateNotation = false;
  // Depreciation schedule of the last Classic or MACRS Depreciation run; replaced by a new object on
  // every run.
  std::unique_ptr<::OTDepreciation> Depreciation;
  // Last day of the series (Date Series).
  std::int32_t EndDay = 0;
  // Yield to maturity per year: the bond's periodic yield i × coupon frequency (Bond Yield).
  double EffMaturityYield = 0;
  // Actual days between the two dates (Time between Dates, Date Series).
  std::int32_t ExactTime = 0;
  // Year fraction between the two dates by the chosen day-count method (Compound Interest between
  // Dates).
  double Fraction = 0;
  // Whole periods between the two dates (Actuarial and Simple Interest between Dates).
  std::int32_t FullPeriods = 0;
  // Today's day number when the application was last deactivated; on activation a different day re-
  // runs the calculation.
  std::int32_t LastToday = 0;
  // Insurance factor (Whole Life Insurance, Temporary Life Insurance, Temporary Endowment
  // Insurance).
  double LifeInsuranceFactor = 0;
  // Life-annuity factor (whole and temporary life annuity premiums and payments).
  double LifeAnnuityFactor = 0;
  // Option model of the last Black-Scholes run; replaced by a new object on every run of the two
  // option calculations; the details schedule reads its Greeks.
  std::unique_ptr<::OptionBlackScholes> OptionBlackScholes;
  // Call value (Black-Scholes Option Pricing).
  double OptionCallValue = 0;
  // Put value (Black-Scholes Option Pricing).
  double OptionPutValue = 0;
  // Implied volatility in percent (Black-Scholes Implied Volatility).
  double OptionVolatility = 0;
  // Total paid (loan calculations, Sinking Fund, Periodic Withdrawals).
  double Paid = 0;
  // Periodic payment result (time-value and loan calculations, Credit Cards, Equipment Lease).
  double Payment = 0;
  // Which column the schedule shows beside its rows: 1 the period (or year) column, 0 the date
  // column; set to 0 at initialisation, then by the column switch.
  std::int32_t ShowPeriodsDates = 0;
  // Pure-endowment factor (Pure Endowment Premium and Payment, Temporary Endowment Insurance).
  double PureEndowmentFactor = 0;
  // Residual (balloon) amount read by the Balloon Payment Loan schedule.
  double Residual = 0;
  // Layout code of the result rows last applied (3, 11 or 22), applied again when the window is
  // resized.
  std::int32_t ResultsShown = 0;
  // True after a calculation has shown its results; cleared when the outputs are reset; enables the
  // commands that copy, print or save results.
  bool ResultsCalculated = false;
  // Odd days beyond the whole periods (Actuarial and Simple Interest between Dates).
  std::int32_t StubDays = 0;
  // Point size of the printed schedule, 9 or 8, set when printing starts.
  std::int32_t PrintTextSize = 0;
  // Balance result (Credit Cards, Savings Goal, Periodic Withdrawals, Extra Principal Payments
  // Loan).
  double Balance = 0;
  // Interest-only payment (Sinking Fund Loan).
  double InterestOnly = 0;
  // Payment or amount as entered (time-value, date-interest, life and other calculations).
  double InputPayment = 0;
  // Compounding periods per year chosen (periods-per-year code).
  std::int32_t InputCompoundingPeriods = 0;
  // Payment periods per year chosen (periods-per-year code).
  std::int32_t InputPaymentPeriods = 0;
  // Present value as entered (Find Rate, Periodic Withdrawals).
  double InputPresentValue = 0;
  // Future value as entered (Find Rate, Savings Goal).
  double InputFutureValue = 0;
  // Gradient as entered (Periodic Payments, Perpetuity, Periodic Withdrawals).
  double InputGradient = 0;
  // Deferment periods (Annuity, Perpetuity, Investments).
  std::int32_t InputDefermentPeriods = 0;
  // Initial amount (Balloon Payment Loan, Savings Goal, Equipment Lease).
  double InputInitialAmount = 0;
  // Useful life in years (Capitalized Cost, Classic Depreciation).
  std::int32_t InputUsefulLife = 0;
  // Option price whose implied volatility is sought, call or put (Black-Scholes Implied Volatility).
  double InputOptionCallValue = 0;
  // Dividend yield, divided by 100 (option calculations).
  double InputOptionDividend = 0;
  // Volatility, divided by 100 (Black-Scholes Option Pricing).
  double InputOptionVolatility = 0;
  // Number of days from the start date (Term Date).
  std::int32_t InputExactTime = 0;
  // Additional rate, divided by 100 (Compound Interest between Dates).
  double InputAddRate = 0;
  // Periods per year chosen (Date Series, Periods and Days, the life-annuity calculations).
  std::int32_t InputPPY = 0;
  // Balance (Investments).
  double InputBalance = 0;
  // Current age (life calculations).
  std::int32_t InputCurrentAge = 0;
  // Target age (life calculations).
  std::int32_t InputTargetAgeX = 0;
  // Second target age (Probability).
  std::int32_t InputTargetAgeY = 0;
  // Nominal annual rate, divided by 100 (life calculations).
  double InputNAR = 0;
  // Term in years of the temporary insurances.
  double InputTerm = 0;
  // Year whose holidays are listed (Bank Holidays).
  std::int32_t InputHolidaysYear = 0;
};
