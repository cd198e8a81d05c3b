// The bond calculations on the calculation bench. The coupon bond's figures are compared with
// fixed-rate bonds priced by QuantLib (tests/data/finance/bond_quantlib_reference.txt) on coupon
// days, where the two price alike; the other expected texts are worked out from the bond
// formulas (price at the yield compounded with the coupons, 30/360 durations, zero-coupon price
// R (1 + y / m)^(-m t) on 30-day months).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "dates/daynumbers.h"
#include "finance/quantlibbonds.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/calculate/bonds.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"
#include "widgets/oteditnumberfield.h"

namespace {

using Texts = std::array<std::string, 4>;

constexpr std::int32_t kYieldGiven = 0;
constexpr std::int32_t kQuoteGiven = 1;

struct BondCalculations : ::testing::Test, CalculateBench {
  BondCalculations() { MGlobalsAndConstants::gPercentageRounding = 4; }

  // Date field k on month/day/year, open from 1904 to 2200.
  void Date(std::int32_t k, const std::string& text) {
    w().DoingUpdate = true;
    w().FieldDate(k).PropertiesDaynumber(true, 0, MDates::DaynumberFromDayMonthYear(31, 12, 2200));
    w().FieldDate(k).SetText(text);
    w().DoingUpdate = false;
  }
  // A coupon bond: field 0 (a yield, or a quote in percent), settlement and redemption, coupons
  // per year, coupon rate, face and redemption value.
  void CouponBond(std::int32_t id, const std::string& yieldOrQuote, const std::string& settlement,
                  const std::string& redemption = "3/15/2011", std::int32_t frequency = 2,
                  const std::string& couponRate = "6", const std::string& face = "100.00",
                  const std::string& redemptionValue = "100.00") {
    Calculation(id);
    w().values->BondCouponFrequency = frequency;
    Number(0, yieldOrQuote, 0.01, 1000, kPercent);
    Date(0, settlement);
    Date(1, redemption);
    Number(3, couponRate, 0.01, 100, kPercent);
    Number(4, face, 0.01, 1e13, kAmount);
    Number(5, redemptionValue, 0.01, 1e13, kAmount);
  }
  // A zero-coupon bond compounded m times a year.
  void ZeroBond(std::int32_t id, const std::string& yieldOrQuote, const std::string& settlement,
                const std::string& redemption, std::int32_t m, const std::string& redemptionValue = "1,000.00") {
    Calculation(id);
    Number(0, yieldOrQuote, 0.01, 1000, kPercent);
    Date(0, settlement);
    Date(1, redemption);
    Periods(0, m);
    Number(4, redemptionValue, 0.01, 1e13, kAmount);
  }
  void Direction(std::int32_t yieldOrQuote) { w().values->BondYieldQuote = yieldOrQuote; }
};

}  // namespace

TEST_F(BondCalculations, ThePriceAtARequiredYield) {
  Direction(kYieldGiven);
  struct Case {
    const char* settlement;
    Texts expected;
  };
  for (const Case& c : {
           Case{"3/15/2009", {"101.88 $", "0.00 $", "101 7/8", "101.88 $"}},
           // Two months into the coupon period: 0.994565 of accrued interest.
           Case{"5/15/2009", {"101.73 $", "0.99 $", "101 3/4", "102.73 $"}},
           // On a coupon day after whole coupon periods: nothing accrued.
           Case{"9/15/2009", {"101.43 $", "0.00 $", "101 3/8", "101.43 $"}},
       }) {
    CouponBond(Calc::BondPrice, "5", c.settlement);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe() << ", settled " << c.settlement;
  }
  // Month-end coupon days: 28 February is a coupon day though 30-day months count it short of
  // the 30th; nothing is accrued on it.
  CouponBond(Calc::BondPrice, "5", "2/28/2010", "8/31/2011");
  Compute();
  EXPECT_EQ(Result(1), "0.00 $") << Describe();
  EXPECT_EQ(Result(0), Result(3)) << Describe();
}

TEST_F(BondCalculations, TheYieldToMaturityOfAMarketQuote) {
  Direction(kQuoteGiven);
  // The price at 5 % in percent of the face value gives 5 % back; the price shown is exactly the
  // quote times the face value, the purchase price that plus the accrued interest.
  CouponBond(Calc::BondPrice, "101.730816", "5/15/2009");
  Compute();
  EXPECT_EQ(Results(), (Texts{"101.73 $", "0.99 $", "5.0000 % ", "102.73 $"})) << Describe();

  // Above the 112.00 of coupons and redemption left: no yield from 0 to 100 % gives it.
  CouponBond(Calc::BondPrice, "120", "5/15/2009");
  Compute();
  EXPECT_EQ(Results(), (Texts{"120.00 $", "0.99 $", "? % ", "120.99 $"})) << Describe();
}

TEST_F(BondCalculations, TheCurrentAverageAndMaturityYields) {
  CouponBond(Calc::BondYield, "101.880987", "3/15/2009");
  Compute();
  EXPECT_EQ(Results(), (Texts{"101.88 $", "5.8892 % ", "5.0124 % ", "5.0000 % "})) << Describe();

  // No yield from 0 to 100 % a year gives the quote: above the coupons and redemption left, or
  // below the price at 100 % a year (a 60 % coupon at 50): "?" for both yields, where the
  // average yield alone would have been below 0 or above 100 %.
  CouponBond(Calc::BondYield, "120", "3/15/2009");
  Compute();
  EXPECT_EQ(Results(), (Texts{"120.00 $", "5.0000 % ", "? % ", "? % "})) << Describe();
  CouponBond(Calc::BondYield, "50", "3/15/2009", "3/15/2011", 2, "60");
  Compute();
  EXPECT_EQ(Results(), (Texts{"50.00 $", "120.0000 % ", "? % ", "? % "})) << Describe();
}

TEST_F(BondCalculations, TheYieldDisplayRule) {
  struct Case {
    double v;
    bool boundBelowZero;
    const char* expected;
  };
  for (const Case& c : {Case{-0.001, false, "0.0000 % "}, Case{-0.001, true, "< 0.0000 % "},
                        Case{1.001, false, "> 100.0000 % "}, Case{1.001, true, "> 100.0000 % "},
                        Case{0, true, "0.0000 % "}, Case{1, true, "100.0000 % "}, Case{0.05, false, "5.0000 % "}}) {
    std::int32_t decimals = 4;
    EXPECT_EQ(calculate::YieldText(" % ", c.v, c.boundBelowZero, decimals), c.expected)
        << "v " << c.v << (c.boundBelowZero ? " with" : " without") << " the bound below 0";
  }
  // A yield shown takes the decimals the output rule gives it, and the next yield starts from
  // them: here three significant digits of 0.00123 % need five decimals, and the later 5 %
  // keeps them under the keep-the-decimals preference.
  MGlobalsAndConstants::gPrecision = {true, true, false, false};
  std::int32_t decimals = 4;
  EXPECT_EQ(calculate::YieldText(" % ", 0.0000123, true, decimals), "0.00123 % ");
  EXPECT_EQ(decimals, 5);
  EXPECT_EQ(calculate::YieldText(" % ", 0.05, false, decimals), "5.00000 % ");
}

TEST_F(BondCalculations, TheBookValueWithItsPremiumOrDiscount) {
  struct Case {
    const char* yield;
    const char* settlement;
    Texts expected;
    const char* caption;
  };
  for (const Case& c : {
           Case{"6", "3/15/2009", {"100.00 $", "0.00 $", "100", "4"}, "Premium:"},
           Case{"7", "3/15/2009", {"98.16 $", "1.84 $", "98 1/8", "4"}, "Discount:"},
           // Just after a coupon day and just before the next: the same four coupons left.
           Case{"7", "3/16/2009", {"98.16 $", "1.84 $", "98 1/8", "4"}, "Discount:"},
           Case{"7", "9/14/2009", {"98.16 $", "1.84 $", "98 1/8", "4"}, "Discount:"},
           Case{"5", "9/15/2009", {"101.43 $", "1.43 $", "101 3/8", "3"}, "Premium:"},
       }) {
    CouponBond(Calc::BondBookValue, c.yield, c.settlement);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe() << ", settled " << c.settlement;
    EXPECT_EQ(w().BevelButtonResult(1).Caption(), c.caption) << Describe() << ", settled " << c.settlement;
    EXPECT_EQ(w().scheduleJob.rowCount, std::stoi(c.expected[3])) << Describe() << ", settled " << c.settlement;
  }
}

TEST_F(BondCalculations, TheMacaulayAndModifiedDurations) {
  w().BevelButtonResult(2).SetResult("left");
  CouponBond(Calc::BondDuration, "5", "3/15/2009");
  Compute();
  EXPECT_EQ(Results(), (Texts{"1.915", "1.868", "left", ""})) << Describe();

  // One coupon period left, 120 days on 30-day months: a third of a year, and that over 1.025.
  CouponBond(Calc::BondDuration, "5", "11/15/2010");
  Compute();
  EXPECT_EQ(Result(0), "0.333") << Describe();
  EXPECT_EQ(Result(1), "0.325") << Describe();
  EXPECT_EQ(w().scheduleJob.rowCount, 1) << Describe();
}

TEST_F(BondCalculations, CouponBondsAgreeWithQuantLibOnCouponDays) {
  int couponDays = 0;
  int compared = 0;
  const auto date = [](int y, int m, int d) {
    return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
  };
  const auto text = [](double x) {
    std::ostringstream out;
    out.precision(12);
    out << x;
    return out.str();
  };
  for (const quantlib::ReferenceBond& r : quantlib::ReferenceBonds()) {
    // Every third coupon-day bond keeps the test fast.
    if (!r.onCouponDay || couponDays++ % 3 != 0) continue;
    ++compared;
    const auto bond = [&](std::int32_t id, double field0) {
      CouponBond(id, text(field0), date(r.settlementYear, r.settlementMonth, r.settlementDay),
                 date(r.maturityYear, r.maturityMonth, r.maturityDay), r.frequency, text(100 * r.coupon), "100.00",
                 text(r.redemption));
      Compute();
    };
    Direction(kYieldGiven);
    bond(Calc::BondPrice, 100 * r.yield);
    EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(0)), r.clean, 0.005) << Describe() << "; QuantLib: " << r.line;
    if (r.maturityDay < 28) {
      bond(Calc::BondDuration, 100 * r.yield);
      EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(0)), r.macaulay, 0.0005) << Describe() << "; " << r.line;
      EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(1)), r.modified, 0.0005) << Describe() << "; " << r.line;
    }
    // QuantLib's clean price as the quote gives its yield back.
    bond(Calc::BondYield, r.clean);
    EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(3)), 100 * r.yield, 0.00005) << Describe() << "; " << r.line;
  }
  EXPECT_EQ(couponDays, 102);
  EXPECT_EQ(compared, 34);
}

TEST_F(BondCalculations, TheZeroCouponBondsPriceAndYield) {
  ZeroBond(Calc::ZeroBondPrice, "5", "3/15/2009", "3/15/2011", 1);
  Compute();
  EXPECT_EQ(Result(0), "907.03 $") << Describe();
  EXPECT_EQ(Result(1), "90 3/4") << Describe();
  // 1,000 / 1.05^2 = 907.029478 a thousand: 90.702948 %.
  const std::string priceInPercent = std::to_string(100 / std::pow(1.05, 2));

  // No day between them on 30-day months: the redemption value.
  for (const auto& [settlement, redemption] :
       {std::pair{"3/15/2009", "3/15/2009"}, std::pair{"3/31/2009", "4/1/2009"}}) {
    ZeroBond(Calc::ZeroBondPrice, "5", settlement, redemption, 1);
    Compute();
    EXPECT_EQ(Result(0), "1,000.00 $") << Describe();
    EXPECT_EQ(Result(1), "100") << Describe();
    ZeroBond(Calc::ZeroBondYield, "95", settlement, redemption, 1);
    Compute();
    EXPECT_EQ(Result(0), "950.00 $") << Describe();
    EXPECT_EQ(Result(1), "? % ") << Describe();
  }

  ZeroBond(Calc::ZeroBondYield, "100", "3/15/2009", "3/15/2011", 1);
  Compute();
  EXPECT_EQ(Result(0), "1,000.00 $") << Describe();
  EXPECT_EQ(Result(1), "0.0000 % ") << Describe();

  // The price found at 5 % gives 5 % back, for yearly and for daily compounding, with the six
  // decimals typed in the quote.
  ZeroBond(Calc::ZeroBondYield, priceInPercent, "3/15/2009", "3/15/2011", 1);
  Compute();
  EXPECT_EQ(Result(1), "5.000000 % ") << Describe();
  // Daily over two years of 30-day months: 100 / (1 + 0.05 / 365)^730.
  ZeroBond(Calc::ZeroBondYield, std::to_string(100 / std::pow(1 + 0.05 / 365, 730)), "3/15/2009", "3/15/2011", 365);
  Compute();
  EXPECT_EQ(Result(1), "5.000000 % ") << Describe();
}
