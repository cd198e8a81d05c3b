// The single payment and the periodic payments on the calculation bench. The expected texts are
// worked out from the closed formulas (P (1 + i)^-n, P ((1 + i)^n - 1) / i and the gradient
// series); the table test compares them with spreadsheet PV and FV values.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"
#include "widgets/oteditnumberfield.h"

namespace {

using Texts = std::array<std::string, 4>;

constexpr std::int32_t kNoGradient = 0;
constexpr std::int32_t kPercentGradient = 1;
constexpr std::int32_t kAmountGradient = 2;

struct PaymentCalculations : ::testing::Test, CalculateBench {
  // Rate, compounding and periods (payments) per year, term in years (durationType 0) or in
  // periods (1), the amount or first payment.
  void Terms(std::int32_t id, const std::string& rate, std::int32_t compounding, std::int32_t periods,
             const std::string& term, const std::string& payment, std::int32_t durationType = 0) {
    Calculation(id);
    w().values->DurationType = durationType;
    Gradient(kNoGradient);
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, compounding);
    Periods(1, periods);
    Number(3, term, 1, durationType == 0 ? 100 : 1200, kCount, true);
    Number(4, payment, 0.01, 1e13, kAmount);
  }
  // The gradient pop-up on its row ("none", "percentage", "amount") and the option it keeps.
  void Gradient(std::int32_t type) {
    w().DoingUpdate = true;
    w().PopupGradient.SetupPeriodsGradientType();
    w().PopupGradient.SetListIndex(type);
    w().DoingUpdate = false;
    w().values->GradientType = type;
  }
  // 100.00 a month at 12 % compounded monthly for `payments` payments, with a change.
  void Series(std::int32_t gradientType, const std::string& change, const std::string& payments = "12") {
    Terms(Calc::PeriodicPayments, "12", 12, 12, payments, "100.00", 1);
    Gradient(gradientType);
    if (gradientType == kAmountGradient) Number(5, change, -1e13, 1e13, kAmount);
    if (gradientType == kPercentGradient) Number(5, change, -100, 1000, kPercent);
  }
};

}  // namespace

TEST_F(PaymentCalculations, ASinglePaymentUnderEachKindOfCompounding) {
  struct Case {
    std::int32_t compounding;
    Texts expected;
  };
  for (const Case& c : {Case{1, {"620.92 $", "1,610.51 $", "1,000.00 $", "610.51 $"}},
                        Case{0, {"666.67 $", "1,500.00 $", "1,000.00 $", "500.00 $"}},
                        Case{999, {"606.53 $", "1,648.72 $", "1,000.00 $", "648.72 $"}}}) {
    Terms(Calc::SinglePayment, "10", c.compounding, 1, "5", "1,000.00");
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
  }
  // Compounded monthly over one year: one annual period or twelve monthly ones.
  for (const std::int32_t periods : {1, 12}) {
    Terms(Calc::SinglePayment, "10", 12, periods, "1", "1,000.00");
    Compute();
    EXPECT_EQ(Result(1), "1,104.71 $") << Describe();
  }
}

TEST_F(PaymentCalculations, ARateBelowTheFieldsMinimumRunsNothing) {
  Terms(Calc::SinglePayment, "10", 1, 1, "5", "1,000.00");
  Compute();
  const Texts before = Results();
  std::array<bool, 4> enabled{};
  for (std::int32_t k = 0; k < 4; ++k) enabled[k] = w().BevelButtonResult(k).ButtonEnabled();
  Number(0, "0", 0.01, 100, kPercent);
  Compute();
  EXPECT_FALSE(w().FieldInput(0).IsValid);
  EXPECT_EQ(Results(), before) << Describe();
  for (std::int32_t k = 0; k < 4; ++k) EXPECT_EQ(w().BevelButtonResult(k).ButtonEnabled(), enabled[k]) << k;
}

TEST_F(PaymentCalculations, APeriodicSeriesWithEachKindOfChange) {
  struct Case {
    std::int32_t gradientType;
    const char* change;
    Texts expected;
  };
  for (const Case& c : {Case{kNoGradient, "", {"1,125.51 $", "1,268.25 $", "1,200.00 $", "68.25 $"}},
                        Case{kAmountGradient, "10.00", {"1,731.19 $", "1,950.75 $", "1,860.00 $", "90.75 $"}},
                        Case{kPercentGradient, "2", {"1,255.00 $", "1,414.17 $", "1,341.21 $", "72.96 $"}},
                        // The change equals the periodic rate: 12 payments of 100.00 / 1.01.
                        Case{kPercentGradient, "1", {"1,188.12 $", "1,338.80 $", "1,268.25 $", "70.55 $"}},
                        Case{kPercentGradient, "0", {"1,125.51 $", "1,268.25 $", "1,200.00 $", "68.25 $"}}}) {
    Series(c.gradientType, c.change);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
  }
}

TEST_F(PaymentCalculations, AnAmountChangeThatDrivesTheLastPaymentBelowZeroShowsTheAlert) {
  w().values->DetailShown = true;
  Series(kNoGradient, "");
  Compute();
  ASSERT_EQ(Result(0), "1,125.51 $");
  // That run started the wait before its schedule.
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
  w().DetailField.SetVisible(false);
  Series(kAmountGradient, "-10.00");
  log.Clear();
  Compute();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "Error");
  EXPECT_EQ(fakes.alerts.shown[0].explanation,
            "Payment will become less than zero before the last payment period!\r\r"
            "Please enter a smaller periodic change amount or adjust the number of payments or the first payment "
            "amount.");
  EXPECT_EQ(w().FieldInput(5).Text(), "");
  EXPECT_EQ(Results(), (Texts{"", "", "", ""})) << Describe();
  EXPECT_TRUE(w().cv->ErrorNegativePayment);
  EXPECT_EQ(log.Count("CalculateDetails"), 0);
  EXPECT_EQ(w().WaitDetailCalculate.Mode(), platform::Timer::ModeOff);
  EXPECT_TRUE(w().DetailField.Visible());

  // Over 11 payments the last one is exactly 0.
  Series(kAmountGradient, "-10.00", "11");
  Compute();
  EXPECT_FALSE(w().cv->ErrorNegativePayment);
  EXPECT_EQ(Result(2), "550.00 $") << Describe();
}

TEST_F(PaymentCalculations, OverOnePaymentTheAmountChangeAddsNothing) {
  Series(kAmountGradient, "10.00", "1");
  Compute();
  EXPECT_EQ(Results(), (Texts{"99.01 $", "100.00 $", "100.00 $", "0.00 $"})) << Describe();
}

TEST_F(PaymentCalculations, TheValuesAgreeWithTheSpreadsheetsPvAndFv) {
  int compared = 0;
  for (const SpreadsheetRow& row : MonthlySpreadsheetRows({"PV", "FV"})) {
    Terms(Calc::PeriodicPayments, row.typedRate, 12, 12, std::to_string(row.n), "100.00", 1);
    Compute();
    const double shown = OTEditNumberField::NumberOfText(Result(row.function == "PV" ? 0 : 1));
    EXPECT_NEAR(shown, 100 * row.value, 0.005) << Describe() << "; spreadsheet: " << row.line;
    ++compared;
  }
  EXPECT_EQ(compared, 40);
}
