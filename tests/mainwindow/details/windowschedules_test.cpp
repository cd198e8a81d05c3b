// Schedules as the window shows them after the inputs are typed and the details opened: the
// sinking-fund loan whose fund earns nothing, and the loans that repay their balance, which
// close at 0.00 with the last payment absorbing what the arithmetic of the level payments leaves
// over, in the details, the saved text and the printout alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "formatting/numberformatting.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"
#include "widgets/mprintingfakes.h"

namespace {

constexpr int kSchedulePayments = 2;
constexpr int kSecond = 3;  // interest, or the total paid of the sinking-fund loan
constexpr int kThird = 4;   // principal, or the fund
constexpr int kBalance = 5;

constexpr std::int32_t kAnnual = 1;
constexpr std::int32_t kMonthly = 12;
constexpr std::int32_t kDaily = 365;
constexpr std::int32_t kYears = 0;

std::string Amount(double value) { return MNumberFormatting::FormatDoubleWP(value, 2); }

// "1,234.56" as 1234.56.
double ValueOf(std::string text) {
  if (text.rfind("+ ", 0) == 0) text = text.substr(2);
  std::string digits;
  for (char c : text)
    if (c != ',') digits += c;
  return digits.empty() ? NAN : std::stod(digits);
}

struct WindowSchedules : ::testing::Test, WholeWindow {
  void Frequencies(std::int32_t compounding, std::int32_t payments) {
    Pick(w().PopupPeriods(0), compounding);
    Pick(w().PopupPeriods(1), payments);
    Pick(w().PopupDuration, kYears);
  }
  // 44: the loan's rate, the fund's rate, the term in years and the loan.
  void SinkingFundLoan(const std::string& loanRate, const std::string& fundRate, std::int32_t perYear,
                       const std::string& years, const std::string& loan) {
    Choose(Calc::SinkingFundLoan);
    Type(0, loanRate);
    Type(1, fundRate);
    Frequencies(perYear, perYear);
    Type(3, years);
    Type(5, loan);
    ShowDetails();
  }
  // The installment loans: rate, term in years, loan in field 4 and, where the loan has one,
  // field 5 (balloon, extra payment) as given.
  void Loan(std::int32_t id, const std::string& rate, std::int32_t perYear, const std::string& years,
            const std::string& loan, const std::string& fifth = "", std::int32_t compounding = 0) {
    Choose(id);
    Type(0, rate);
    Frequencies(compounding ? compounding : perYear, perYear);
    Type(3, years);
    Type(4, loan);
    if (!fifth.empty()) Type(5, fifth);
    ShowDetails();
  }
  std::string LastRow() {
    const int row = Rows();
    return Cell(row, kSchedulePayments) + " | " + Cell(row, kSecond) + " | " + Cell(row, kThird) + " | " +
           Cell(row, kBalance);
  }
};

}  // namespace

// A fund that earns nothing grows by its deposits and the balance falls to 0. 100,000 at 8 %
// over ten annual payments: 8,000 interest and a deposit of 10,000 a year. 120,000 at 8 % over
// 30 years of monthly payments: 800.00 interest and 333.33 a month, twelve of each a year row.
TEST_F(WindowSchedules, ASinkingFundAtZeroGrowsByItsDepositsAndTheBalanceFallsToZero) {
  struct Case {
    std::int32_t perYear;
    const char* years;
    double loan;
    const char* loanTyped;
    const char* rowPayments;
    double rowDeposits;
    std::vector<int> checked;
  };
  const Case cases[] = {
      {kAnnual, "10", 100000, "100,000.00", "18,000.00", 10000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {kMonthly, "30", 120000, "120,000.00", "13,600.00", 4000, {1, 2, 15, 29, 30}},
  };
  for (const Case& c : cases) {
    SinkingFundLoan("8", "0", c.perYear, c.years, c.loanTyped);
    const int years = std::stoi(c.years);
    ASSERT_EQ(Rows(), years + 1) << c.perYear << " a year";
    EXPECT_EQ(Cell(1, kBalance), c.loanTyped);
    const double rowPaid = ValueOf(c.rowPayments);
    for (int year : c.checked) {
      const int row = year + 1;
      SCOPED_TRACE(std::to_string(c.perYear) + " a year, year " + std::to_string(year));
      EXPECT_EQ(Cell(row, kSchedulePayments), c.rowPayments);
      EXPECT_EQ(Cell(row, kSecond), Amount(rowPaid * year));
      EXPECT_EQ(Cell(row, kThird), Amount(c.rowDeposits * year));
      EXPECT_EQ(Cell(row, kBalance), Amount(c.loan - c.rowDeposits * year));
    }
    ShowDetails(false);
  }
}

// The largest loan the fields take at the highest rate, paid daily for ten years, and ordinary
// loans: every schedule closes at 0.00. The payment column of the last row holds the last
// payment that absorbed the residue, so its principal is its payment less its interest and the
// principal column adds up to the loan.
TEST_F(WindowSchedules, EveryLoanClosesAtZero) {
  struct Case {
    std::int32_t id;
    const char* rate;
    std::int32_t compounding;
    std::int32_t perYear;
    const char* years;
    const char* loan;
    const char* fifth;
  };
  // Compounded once a year, the largest loan's level payments used to leave 9.13 after the last
  // one; compounded every two weeks, 331.63.
  const Case cases[] = {
      {Calc::Amortization, "100", kAnnual, kDaily, "10", "1000000000000.00", ""},
      {Calc::Amortization, "100", 26, kDaily, "10", "1000000000000.00", ""},
      {Calc::Amortization, "100", kDaily, kDaily, "10", "1000000000000.00", ""},
      {Calc::Amortization, "5", kAnnual, kDaily, "10", "100,000.00", ""},
      {Calc::Amortization, "6", kMonthly, kMonthly, "30", "100,000.00", ""},
      {Calc::RuleOf78, "100", kDaily, kDaily, "10", "1000000000000.00", ""},
      {Calc::RuleOf78, "100", 26, kDaily, "10", "1000000000000.00", ""},
      {Calc::FixedPrincipalLoan, "100", kDaily, kDaily, "10", "1000000000000.00", ""},
      {Calc::PrepaidInterestLoan, "100", 26, kDaily, "10", "1000000000000.00", ""},
      {Calc::ExtraPrincipalPaymentsLoan, "100", kDaily, kDaily, "10", "1000000000000.00", "0.00"},
      {Calc::ExtraPrincipalPaymentsLoan, "100", 26, kDaily, "10", "1000000000000.00", "0.00"},
      {Calc::ExtraPrincipalPaymentsLoan, "6", kMonthly, kMonthly, "30", "100,000.00", "0.00"},
  };
  for (const Case& c : cases) {
    Loan(c.id, c.rate, c.perYear, c.years, c.loan, c.fifth, c.compounding);
    const std::string what = "calculation " + std::to_string(c.id) + ", " + c.loan + " at " + c.rate + " %, " +
                             "compounded " + std::to_string(c.compounding) + " and paid " + std::to_string(c.perYear) +
                             " times a year for " + c.years + " years";
    ASSERT_GT(Rows(), 2) << what;
    const int last = Rows();
    EXPECT_EQ(Cell(last, kBalance), "0.00") << what;
    // Each cell is rounded to the cent, and a year's sums of daily amounts near 1e12 carry a
    // few units of rounding of their own.
    const double loan = ValueOf(c.loan);
    const double sums = 4e-13 * loan;
    double principal = 0;
    for (int row = 2; row <= last; ++row) {
      principal += ValueOf(Cell(row, kThird));
      if (c.id == Calc::PrepaidInterestLoan && row == last) continue;  // its last interest cell stays empty
      EXPECT_NEAR(ValueOf(Cell(row, kThird)), ValueOf(Cell(row, kSchedulePayments)) - ValueOf(Cell(row, kSecond)),
                  0.015 + sums)
          << what << ", row " << row;
    }
    EXPECT_NEAR(principal, loan, 0.005 * Rows() + sums) << what;
    ShowDetails(false);
  }
}

// The balloon loan's level payments leave exactly the balloon, which the closing row pays; the
// interest-only loan keeps the loan until its closing row repays it.
TEST_F(WindowSchedules, TheBalloonAndTheInterestOnlyLoanCloseAtZeroAfterTheirLastRow) {
  Loan(Calc::Balloon, "100", kDaily, "10", "1000000000000.00", "100000000000.00", 26);
  int last = Rows();
  EXPECT_EQ(Cell(last - 1, kBalance), "100,000,000,000.00");
  EXPECT_EQ(Cell(last, kBalance), "0.00");
  ShowDetails(false);
  Loan(Calc::InterestOnlyLoan, "100", kDaily, "10", "1000000000000.00");
  last = Rows();
  EXPECT_EQ(Cell(last - 1, kBalance), "1,000,000,000,000.00");
  EXPECT_EQ(Cell(last, kBalance), "0.00");
}

// The sinking-fund loan of the largest amount: the last deposit makes the fund the loan.
TEST_F(WindowSchedules, TheLargestSinkingFundLoanClosesAtZero) {
  SinkingFundLoan("100", "100", kDaily, "10", "1000000000000.00");
  const int last = Rows();
  EXPECT_EQ(Cell(last, kThird), "1,000,000,000,000.00");
  EXPECT_EQ(Cell(last, kBalance), "0.00");
}

// An ordinary loan keeps the figures it always had: the worked example of 100,000 at 6 % over
// 30 years, whose last year a spreadsheet's CUMIPMT and CUMPRINC confirm.
TEST_F(WindowSchedules, AnOrdinaryLoanKeepsItsLastYear) {
  Loan(Calc::Amortization, "6", kMonthly, "30", "100,000.00");
  ASSERT_EQ(Rows(), 31);
  EXPECT_EQ(LastRow(), "7,194.61 | 228.47 | 6,966.14 | 0.00");
}

// The saved text and the printout show the last row as the details do, with the last payment
// that closed the loan.
TEST_F(WindowSchedules, TheSavedTextAndThePrintoutShowTheClosingPayment) {
  MPrinting::FakePrintingSystem printing;
  printing.chosen = {"letter", 288, 288, 2448, 3168};
  application.output.pageSetup = printing.chosen;
  Loan(Calc::Amortization, "100", kDaily, "10", "1000000000000.00", "", kAnnual);
  const int last = Rows();
  const std::string payments = Cell(last, kSchedulePayments);
  ASSERT_EQ(Cell(last, kBalance), "0.00");

  w().SaveDetailsSetup();
  const std::string saved = w().ExportBuffer.Text();
  const std::string lastLine = "\t" + payments + "\t" + Cell(last, kSecond) + "\t" + Cell(last, kThird) + "\t0.00\n";
  EXPECT_NE(saved.find(lastLine), std::string::npos) << saved;
  w().ExportBuffer.SetText("");

  w().PrintResults();
  ASSERT_EQ(printing.printed.size(), 1u);
  std::vector<std::string> printed;
  for (const auto& t : printing.printed.front().texts) printed.push_back(t.text);
  const auto at = std::find(printed.begin(), printed.end(), payments);
  ASSERT_NE(at, printed.end()) << "the last payments " << payments << " printed";
  EXPECT_NE(std::find(at, printed.end(), "0.00"), printed.end());
}

// The other divisions by a rate that a field takes as 0, each at its limit: the sinking-fund
// depreciation at 0 % writes the straight line's equal steps, and the sinking-fund loan at a
// fund rate of 0 deposits a tenth of the loan a year (its schedule is checked above).
TEST_F(WindowSchedules, TheOtherRatesOfZeroGiveTheirLimits) {
  constexpr std::int32_t kSinkingFundMethod = 3;
  Choose(Calc::DepreciationClassic);
  Pick(w().PopupDepreciationType, kSinkingFundMethod);
  Type(1, "100,000.00");
  Type(2, "5");
  Type(3, "10,000.00");
  Type(4, "0");
  ShowDetails();
  ASSERT_EQ(Rows(), 6);
  for (int year = 1; year <= 5; ++year) {
    SCOPED_TRACE("year " + std::to_string(year));
    EXPECT_EQ(Cell(year + 1, 3), "18,000.00");
    EXPECT_EQ(Cell(year + 1, 4), Amount(18000.0 * year));
    EXPECT_EQ(Cell(year + 1, 5), Amount(100000.0 - 18000.0 * year));
  }
  ShowDetails(false);

  SinkingFundLoan("8", "0", kAnnual, "10", "100,000.00");
  EXPECT_EQ(Result(0).substr(0, 9), "18,000.00");
  EXPECT_EQ(Result(1).substr(0, 18), "8,000.00/10,000.00");
}
