#pragma once
// The main window's calculation record: the display state that several of the window's steps
// share, what the current calculation shows and how, and the bank-holiday calendar. It holds no
// result of a calculation: each calculation writes its results into the result buttons and
// binds its own terms and results to its schedule (schedule/schedulejob.h), which also carries
// the rows the schedule expects. The window makes one record when it opens and keeps it for its
// whole life; nothing clears it when the user switches calculations. What one calculation leaves
// for the next is not here but in the window's CarriedInputs (carriedinputs.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dates/bankholidays.h"

class CXCalcValues {
public:
  // Every number 0, every flag false, the texts empty, no calendar; the button bar's list has
  // the single index 0.
  CXCalcValues();

  // The unit suffixes, set with the unit suffixes of the current currency.
  // Suffix written after percentages, " % ".
  std::string PctString;
  // Suffix written after amounts: a blank and the currency symbol, or a blank and the ISO code when
  // the currency has no symbol, or empty when no currency is chosen.
  std::string CurString;

  // The periods-per-year code the payment pop-up last set, or the last calculation read from it,
  // which the window's rules (the term limits, the years-or-periods conversion, the saving of
  // inputs, the extra-payment frequency) read.
  std::int32_t InputPaymentPeriods = 0;
  // Set by the notation setup of a calculation: true when its notation shows periods-per-year
  // figures that must follow changes of the period pop-ups.
  bool CanUpdateNotation = false;

  // Layout code of the result rows last applied (3, 11 or 22), applied again when the window is
  // resized.
  std::int32_t ResultsShown = 0;
  // True after a calculation has shown its results; cleared when the outputs are reset; enables the
  // commands that copy, print or save results.
  bool ResultsCalculated = false;
  // True when the calculation produced a negative payment (Periodic Payments, Balloon Payment Loan,
  // Equipment Lease); the schedule is then not computed; cleared at the start of every calculation
  // request.
  bool ErrorNegativePayment = false;

  // Whether the schedule of the current calculation can show a period, year or date column; the
  // caption step sets it to false for every calculation and then to true for Single Payment,
  // Periodic Payments, Annuity, Perpetuity, Installment Loan, Sinking Fund, Credit Cards, Balloon
  // Payment Loan, Savings Goal, Periodic Withdrawals, Equipment Lease, Date Series, Rule of 78 Loan,
  // Prepaid Interest Loan, Interest Only Loan, Fixed Principal Loan, Sinking Fund Loan, Investments,
  // Extra Principal Payments Loan and Fractional Withdrawals; read by the schedule's column switch,
  // the menus, printing and export.
  bool CanShowPeriodsDates = false;
  // Which column the schedule shows beside its rows: 1 the period (or year) column, 0 the date
  // column; set to 0 at initialisation, then by the column switch.
  std::int32_t ShowPeriodsDates = 0;
  // Point size of the printed schedule, 9 or 8, set when printing starts.
  std::int32_t PrintTextSize = 0;

  // Calculation id of each item of the calculation button bar's menu, 0 for a separator; rebuilt
  // with the button bar.
  std::vector<std::int32_t> ButtonCalcsList;
  // Today's day number when the application was last deactivated; on activation a different day re-
  // runs the calculation.
  std::int32_t LastToday = 0;
  // The bank-holiday calendar, created once when the main window initialises; used by Bank Holidays
  // and its country pop-up.
  std::unique_ptr<::OTBankHolidays> BankHolidays;
};
