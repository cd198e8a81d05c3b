// The installment, rule-of-78 and balloon loans on the calculation bench. The expected texts are
// worked out from the loan formulas (payment L i / (1 - (1 + i)^-N)); the table test compares the
// payment with spreadsheet PMT values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "controls/custom/oteditnumberfield.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"

namespace {

using Texts = std::array<std::string, 4>;

struct LoanCalculations : ::testing::Test, CalculateBench {};

constexpr std::int32_t kYears = 0;
constexpr std::int32_t kPayments = 1;

}  // namespace

TEST_F(LoanCalculations, InstallmentAndRuleOf78LoansShowTheSameFourAmounts) {
  const Texts expected = {"599.55 $", "602,257.52 $", "215,838.19 $", "115,838.19 $"};
  struct Case {
    std::int32_t id;
    const char* term;
    std::int32_t durationType;
  };
  for (const Case c : {Case{Calc::Amortization, "30", kYears}, Case{Calc::Amortization, "360", kPayments},
                       Case{Calc::RuleOf78, "30", kYears}, Case{Calc::RuleOf78, "360", kPayments}}) {
    Loan(c.id, "6", 12, 12, c.term, "100,000.00", "", c.durationType);
    Compute();
    EXPECT_EQ(Results(), expected) << Describe();
    EXPECT_EQ(w().cv->DetailPeriods, std::stoi(c.term)) << Describe();
  }
  // Compounded annually: i = 1.06^(1/12) - 1.
  Loan(Calc::Amortization, "6", 1, 12, "30", "100,000.00");
  Compute();
  EXPECT_EQ(Result(0), "589.37 $") << Describe();
}

TEST_F(LoanCalculations, ThePaymentAgreesWithTheSpreadsheetsPmt) {
  int compared = 0;
  for (const SpreadsheetRow& row : MonthlySpreadsheetRows({"PMT"})) {
    Loan(Calc::Amortization, row.typedRate, 12, 12, std::to_string(row.n), "100,000.00", "", kPayments);
    Compute();
    const double shown = OTEditNumberField::NumberOfText(Result(0));
    EXPECT_NEAR(shown, 100000 * row.value, 0.005) << Describe() << "; spreadsheet: " << row.line;
    ++compared;
  }
  EXPECT_EQ(compared, 20);
}

TEST_F(LoanCalculations, TheBalloonEarnsInterestAndThePartAboveItIsAmortized) {
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "50,000.00");
  Compute();
  EXPECT_EQ(Results(), (Texts{"1,216.64 $", "50,000.00 $", "122,998.40 $", "22,998.40 $"})) << Describe();

  // No balloon: the installment loan's payment, total paid and total interest.
  Loan(Calc::Amortization, "6", 12, 12, "5", "100,000.00");
  Compute();
  const Texts installment = Results();
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "0");
  Compute();
  EXPECT_EQ(Result(0), installment[0]) << Describe();
  EXPECT_EQ(Result(1), "100,000.00 $") << Describe();
  EXPECT_EQ(Result(2), installment[2]) << Describe();
  EXPECT_EQ(Result(3), installment[3]) << Describe();

  // A balloon as large as the loan: interest only, 0.5 % of it each month.
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "100,000.00");
  Compute();
  EXPECT_EQ(Result(0), "500.00 $") << Describe();
  EXPECT_EQ(Result(1), "0.00 $") << Describe();
}

TEST_F(LoanCalculations, ABalloonAboveTheLoanWritesNothingAndShowsTheDetailsList) {
  w().values->DetailShown = true;
  w().DetailField.SetVisible(false);
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "100,000.01");
  log.Clear();
  Compute();
  EXPECT_EQ(Results(), (Texts{"", "", "", ""})) << Describe();
  EXPECT_TRUE(w().cv->ErrorNegativePayment);
  EXPECT_EQ(fakes.alerts.shown.size(), 0u);
  EXPECT_EQ(log.Count("CalculateDetails"), 0);
  EXPECT_EQ(w().WaitDetailCalculate.Mode(), platform::Timer::ModeOff);
  EXPECT_EQ(log.Count("Calculating(false)"), 1);
  EXPECT_TRUE(w().DetailField.Visible());
}

TEST_F(LoanCalculations, KeepingTheTypedDecimalsShowsTheLoansDecimals) {
  MGlobalsAndConstants::gPrecision = {false, true, false, false};
  Loan(Calc::Amortization, "6", 12, 12, "30", "100,000.125");
  Compute();
  EXPECT_EQ(Results(), (Texts{"599.551 $", "602,258.274 $", "215,838.459 $", "115,838.334 $"})) << Describe();

  // In 16 the more decimals of the loan and the balloon.
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "50,000.125");
  Compute();
  EXPECT_EQ(Results(), (Texts{"1,216.638 $", "49,999.875 $", "122,998.422 $", "22,998.422 $"})) << Describe();
}
