// The payment of a life annuity keeps its yearly amount when the user changes the number of
// payments a year: it is rescaled from the frequency the pop-up showed to the one chosen,
// whichever of the life-annuity calculations showed that frequency, and the premium is that of
// the rescaled payment.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"

namespace {

constexpr std::int32_t kAnnual = 1;
constexpr std::int32_t kQuarterly = 4;
constexpr std::int32_t kMonthly = 12;

struct LifeAnnuityAcrossCalculations : ::testing::Test, WholeWindow {
  // The payment field of the two premium calculations.
  static std::int32_t PaymentField(std::int32_t id) { return id == Calc::TemporaryLifeAnnuityPremium ? 3 : 4; }

  // Ages 30 and 65 at 5 %, the temporary annuity for 10 years; the payment as given, or as the
  // calculation before left it when none is given.
  void Inputs(std::int32_t id, const std::string& payment = "") {
    const bool temporary = id == Calc::TemporaryLifeAnnuityPremium || id == Calc::TemporaryLifeAnnuityPayment;
    Type(temporary ? 1 : 2, "30");
    Type(temporary ? 2 : 3, "65");
    if (!payment.empty()) Type(PaymentField(id), payment);
    Type(temporary ? 4 : 5, "5");
    if (temporary) Type(5, "10");
  }
  std::string Payment() { return w().FieldInput(PaymentField(w().values->Calculation)).Text(); }
  std::int32_t Frequency() { return w().PopupLifeAnnuityPPY.ValueSet; }

  // The premium of the calculation shown when its payment is typed afresh at that frequency.
  std::string PremiumTypedAt(std::int32_t frequency, const std::string& payment) {
    Pick(w().PopupLifeAnnuityPPY, frequency);
    Type(PaymentField(w().values->Calculation), payment);
    return Result(0);
  }
};

}  // namespace

// Monthly 1,000 in the whole life annuity premium; the payment calculation then shows annual
// payments; the temporary annuity premium shows annual and 1,000.00. Quarterly makes it 250.00
// a quarter, the same 1,000 a year.
TEST_F(LifeAnnuityAcrossCalculations, FromTheFrequencyShownAfterAnotherCalculationChoseIt) {
  ASSERT_TRUE(lifeTables.CanDoLifeTableCalcs) << "no life tables in the bundle";
  Choose(Calc::WholeLifeAnnuityPremium);
  Pick(w().PopupLifeAnnuityPPY, kMonthly);
  Inputs(Calc::WholeLifeAnnuityPremium, "1,000.00");
  Choose(Calc::WholeLifeAnnuityPayment);
  Pick(w().PopupLifeAnnuityPPY, kAnnual);
  Choose(Calc::TemporaryLifeAnnuityPremium);
  Inputs(Calc::TemporaryLifeAnnuityPremium);
  ASSERT_EQ(Frequency(), kAnnual);
  ASSERT_EQ(Payment(), "1,000.00") << "carried over from the whole life annuity";

  Pick(w().PopupLifeAnnuityPPY, kQuarterly);
  EXPECT_EQ(Payment(), "250.00") << "1,000.00 a year shown, quarterly chosen";
  const std::string premium = Result(0);
  EXPECT_NE(premium, "");
  EXPECT_EQ(PremiumTypedAt(kQuarterly, "250.00"), premium) << "the premium of 250.00 a quarter typed afresh";

  // Back to annual: 1,000.00 again.
  Pick(w().PopupLifeAnnuityPPY, kAnnual);
  EXPECT_EQ(Payment(), "1,000.00");
}

// 3,000 typed as quarterly in the temporary annuity; the temporary annuity payment then shows
// monthly payments; the whole life annuity premium shows monthly and 3,000.00. Quarterly makes
// it 9,000.00 a quarter.
TEST_F(LifeAnnuityAcrossCalculations, FromTheFrequencyShownWhateverFrequencyTheAmountWasTypedAt) {
  ASSERT_TRUE(lifeTables.CanDoLifeTableCalcs) << "no life tables in the bundle";
  Choose(Calc::TemporaryLifeAnnuityPremium);
  Pick(w().PopupLifeAnnuityPPY, kQuarterly);
  Inputs(Calc::TemporaryLifeAnnuityPremium, "3,000.00");
  Choose(Calc::TemporaryLifeAnnuityPayment);
  Pick(w().PopupLifeAnnuityPPY, kMonthly);
  Choose(Calc::WholeLifeAnnuityPremium);
  Inputs(Calc::WholeLifeAnnuityPremium);
  ASSERT_EQ(Frequency(), kMonthly);
  ASSERT_EQ(Payment(), "3,000.00") << "carried over from the temporary life annuity";

  Pick(w().PopupLifeAnnuityPPY, kQuarterly);
  EXPECT_EQ(Payment(), "9,000.00") << "3,000.00 a month shown, quarterly chosen";
  const std::string premium = Result(0);
  EXPECT_EQ(PremiumTypedAt(kQuarterly, "9,000.00"), premium) << "the premium of 9,000.00 a quarter typed afresh";
}

// Every pair of frequencies, in each premium calculation: the yearly amount stays.
TEST_F(LifeAnnuityAcrossCalculations, EveryChangeKeepsTheYearlyAmount) {
  struct Case {
    std::int32_t from;
    std::int32_t to;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {kAnnual, kMonthly, "1,200.00", "100.00"},  {kMonthly, kAnnual, "100.00", "1,200.00"},
      {2, kQuarterly, "600.00", "300.00"},        {kQuarterly, 2, "300.00", "600.00"},
      {kMonthly, kQuarterly, "100.00", "300.00"}, {kAnnual, 2, "1,000.00", "500.00"},
  };
  for (std::int32_t id : {Calc::WholeLifeAnnuityPremium, Calc::TemporaryLifeAnnuityPremium}) {
    Choose(id);
    for (const Case& c : cases) {
      Pick(w().PopupLifeAnnuityPPY, c.from);
      Type(PaymentField(id), c.typed);
      Pick(w().PopupLifeAnnuityPPY, c.to);
      EXPECT_EQ(Payment(), c.shown) << "calculation " << id << ": " << c.typed << " at " << c.from << " a year, "
                                    << c.to << " a year chosen";
    }
  }
}

// The payment calculations name the frequency in their result's caption, drawn again at once
// even while inputs are missing and nothing is calculated.
TEST_F(LifeAnnuityAcrossCalculations, ThePaymentCaptionFollowsTheFrequencyAtOnce) {
  Choose(Calc::WholeLifeAnnuityPayment);
  std::string drawn;
  w().BevelButtonResult(0).Changed.Add([&](platform::Prop p) {
    if (p == CustomCanvas::kRepaint) drawn = w().BevelButtonResult(0).Caption();
  });
  const std::pair<std::int32_t, const char*> cases[] = {
      {kQuarterly, "Quarterly payments:"}, {kAnnual, "Annual payments:"}, {kMonthly, "Monthly payments:"}};
  for (const auto& [frequency, caption] : cases) {
    Pick(w().PopupLifeAnnuityPPY, frequency);
    EXPECT_EQ(drawn, caption) << "frequency " << frequency;
  }
}
