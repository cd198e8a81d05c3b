#pragma once
// A schedule job on its own: a calculation record, document values, the progress bar and the
// start date; a run writes `table`, which is then shown in the two details lists as the
// window's driver shows it. The number and date formats are those of MainWindowFixture: ","
// thousands, "." decimals, month/day/year.
//
//   ScheduleBench bench;
//   bench.WriteJob(InstallmentLoanJob(0.01, 1000, 12, 1));
//   bench.Cell(2, 5)                         // "0.00", the balance after the year
//
// InstallmentLoanJob is the installment loan's schedule as its calculation binds it, for the
// driver's runs of a schedule job.
//
// Plain C++ without the test framework, so that the benchmark programs use it too.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calculations/loans.h"
#include "calculations/loanschedules.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/schedule/schedulejob.h"
#include "mainwindow/schedule/scheduletable.h"
#include "prefs/cxdocvalues.h"
#include "testpaths.h"
#include "widgets/detailtable.h"
#include "widgets/otprogressbar.h"

// What the window's driver does with a run's table, on the two lists alone: both emptied and
// given the table's rows when it set them, both texts of column 1 kept in the hidden list and
// the chosen one shown, the value cells written, column 1 switched when the body chose it.
// `setups` and `shows` count the row set-ups and the choices of the last run.
struct ListCopy {
  void Show(const ScheduleTable& table, DetailTable& field, DetailTable& periodsDates, std::int32_t choice) {
    setups = table.RowsSet() ? 1 : 0;
    shows = table.FirstColumnChosen() ? 1 : 0;
    if (table.RowsSet()) {
      field.RemoveAllRows();
      periodsDates.RemoveAllRows();
      field.AddRows(table.RowCount());
      periodsDates.AddRows(table.RowCount());
    }
    for (std::int32_t row = 0; row < table.RowCount(); ++row) {
      if (table.HasDateAndPeriod(row)) {
        periodsDates.SetCell(row + 1, 1, std::string(table.DateText(row)));
        periodsDates.SetCell(row + 1, 2, std::string(table.PeriodText(row)));
      }
      for (std::int32_t column = 0; column < ScheduleTable::kMaxColumns; ++column)
        if (table.IsWritten(row, column)) field.SetCell(row + 1, column + 1, std::string(table.Cell(row, column)));
    }
    if (table.FirstColumnChosen() && field.ListCount() == periodsDates.ListCount())
      for (std::int32_t row = 1; row <= field.ListCount(); ++row)
        field.SetCell(row, 1, periodsDates.GetCell(row, choice + 1));
  }
  int setups = 0;
  int shows = 0;
};

// The installment loan of `loan` at `rate` per payment, `units` years of `paymentsPerYear`
// payments (or `units` payments when termInPeriods), its amounts with `decimals` decimals.
inline ScheduleJob InstallmentLoanJob(double rate, double loan, std::int32_t paymentsPerYear, std::int32_t units,
                                      bool termInPeriods = false, std::int32_t decimals = 2) {
  calculations::LoanTerms t;
  t.periodic.paymentsPerYear = calculations::PeriodsPerYear{paymentsPerYear};
  t.periodic.term = units;
  t.periodic.termInPayments = termInPeriods;
  t.loan = loan;
  calculations::AmortizationResults r;
  r.periodicRate = rate;
  r.payments = calculations::PaymentCount(t.periodic);
  r.payment = rate == 0 ? loan / r.payments : loan * rate / (1 - std::pow(1 + rate, -r.payments));
  return {Calc::Amortization,
          [t, r, decimals](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
            return calculations::AmortizationSchedule(t, r, decimals, start, run);
          }};
}

class ScheduleBench : public MainWindowFixture {
public:
  ScheduleBench() {
    field.SetColumns(5, "75, 80, 80, 80, 80");
    periodsDates.SetColumns(2, "75, 75");
    // 15 March 2009, a Sunday.
    startDay = MDates::DaynumberFromDayMonthYear(15, 3, 2009);
  }

  // Runs the job of its calculation into `table` and shows the table in the two lists.
  void WriteJob(const ScheduleJob& job) {
    details::ProgressBarSteps steps(progress);
    values.Calculation = job.calculation;
    table = details::RunScheduleJob(job, cv, values, startDay, steps);
    seam.Show(table, field, periodsDates, cv.ShowPeriodsDates);
  }

  // Runs a schedule function of calculations/, bound to its terms as a calculation binds it, the
  // way the driver runs a calculation's job, and shows the table in the two lists.
  void WriteJob(
      std::function<calculations::Schedule(const calculations::ScheduleStart&, calculations::ScheduleRun&)> rows) {
    details::ProgressBarSteps steps(progress);
    table = details::RunScheduleJob(ScheduleJob{values.Calculation, std::move(rows)}, cv, values, startDay, steps);
    seam.Show(table, field, periodsDates, cv.ShowPeriodsDates);
  }

  std::string Cell(std::int32_t row, std::int32_t column) const { return field.GetCell(row, column); }
  std::string Date(std::int32_t row) const { return periodsDates.GetCell(row, 1); }
  std::string Period(std::int32_t row) const { return periodsDates.GetCell(row, 2); }
  // A five-column row as "period | column 2 | ... | column 5".
  std::string RowText(std::int32_t row) const {
    std::string text = Period(row);
    for (std::int32_t column = 2; column <= 5; ++column) text += " | " + Cell(row, column);
    return text;
  }
  // The value of a cell as a number, its grouping commas dropped; NaN for a text that is not
  // a number (empty, the too-big text, the infinity sign).
  double Value(std::int32_t row, std::int32_t column) const {
    std::string text;
    for (char c : Cell(row, column))
      if (c != ',') text += c;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return text.empty() || *end != '\0' ? std::nan("") : value;
  }
  // The lines of a reference table under tests/data/mainwindow/details/ whose first word is
  // `kind`, without that word; comments skipped, and lines whose value (the last word) reaches
  // 1e12, whose cells would show fewer decimals or the too-big text.
  static std::vector<std::string> ReferenceLines(const std::string& file, const std::string& kind) {
    std::vector<std::string> lines;
    std::ifstream in(std::string(CORVEX_TEST_DATA_DIR) + "/mainwindow/details/" + file);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind(kind + " ", 0) != 0) continue;
      const double value = std::strtod(line.c_str() + line.rfind(' '), nullptr);
      if (std::abs(value) < 1e12) lines.push_back(line.substr(kind.size() + 1));
    }
    return lines;
  }
  static std::string DateText(std::int32_t day, std::int32_t month, std::int32_t year) {
    return MDates::DaynumberToDateString(MDates::DaynumberFromDayMonthYear(day, month, year));
  }

  CXCalcValues cv;
  CXDocValues values{nullptr, DocumentDefaults{}};
  DetailTable field{"DetailField"};
  DetailTable periodsDates{"DetailPeriodsDates"};
  OTProgressBar progress{"ProgressBarCalculating"};
  ScheduleTable table;
  ListCopy seam;
  std::int32_t startDay = 0;
};
