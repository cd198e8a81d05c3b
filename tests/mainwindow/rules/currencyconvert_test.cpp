// A change of currency converts the saved amounts and fills the fields again. The saving and
// restoring steps of the input memory are the recording placeholders here: the tests put the
// saved inputs in place themselves and read what the restore would find.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/rules/currencyconvert.h"
#include "mainwindow/rules/rulessteps.h"
#include "mainwindow/savedinputslots.h"

namespace {

namespace C = MCurrencies;

// Runs CurrencyConvert between made-up currencies and checks the saved slots, the order of the
// steps and the carets. The fixture fills the currency lists and opens the window; a test then
// puts numbers into the saved inputs and calls Convert, which sets the old and the new currency
// first. The outcome is read from the saved inputs, the fields and the call log. These constants
// are positions in the four-entry currency lists.
constexpr std::int32_t kNoCurrency = 1;
constexpr std::int32_t kTwoPerEuro = 2;
constexpr std::int32_t kThreePerEuro = 3;

struct CurrencyConvert : ::testing::Test, MainWindowFixture {
  CurrencyConvert() {
    // Three currencies: none, one at 2 units per euro, one at 3.
    application.currencies.show = {false, true, true, true};
    application.currencies.symbol = {"", "", "A", "B"};
    // Units per euro by position. An amount is divided by the old entry and multiplied by the new
    // one, so going from currency 2 to 3 turns 1000 into 1000 / 2 * 3 = 1500.
    application.currencies.conversion = {1.0, 1.0, 2.0, 3.0};
    application.currencies.date = {0, 0, 0, 0};
    C::gCurrencyRounding = {2, 2, 2, 2};
    Open([](WMainSteps& s) { BindRulesSteps(s); });
  }

  // CurrencyConvert takes no arguments: it finds the old currency in LastCurrency and the new one
  // in the global gCurrency, so both must be set before the call.
  void Convert(std::int32_t from, std::int32_t to) {
    w().LastCurrency = from;
    C::gCurrency = to;
    w().CurrencyConvert();
  }
  // Every slot valid, holding `value` typed with 3 decimals.
  void FillAllSlots(double value) {
    CXDocValues& v = *w().values;
    std::fill(v.SavedInput.begin(), v.SavedInput.end(), value);
    std::fill(v.SavedInputValid.begin(), v.SavedInputValid.end(), true);
    std::fill(v.SavedInputPrecision.begin(), v.SavedInputPrecision.end(), 3);
  }
  // Membership comes from rules::kAmountSlots itself, so a slot added to that list is expected to
  // convert without a change here.
  bool IsAmountSlot(std::int32_t slot) const {
    return std::find(rules::kAmountSlots.begin(), rules::kAmountSlots.end(), slot) != rules::kAmountSlots.end();
  }
};

}  // namespace

TEST_F(CurrencyConvert, TheTwentyOneAmountSlotsConvertAndNoOther) {
  FillAllSlots(1000);
  Convert(kTwoPerEuro, kThreePerEuro);
  const CXDocValues& v = *w().values;
  for (std::int32_t slot = 0; slot < Slot::Count; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    // Each slot starts at the same 1000, so a slot that converts by mistake shows up as clearly as
    // one that is left out.
    const double expected = IsAmountSlot(slot) ? 1500 : 1000;
    EXPECT_NEAR(v.SavedInput[at], expected, 1e-9) << "slot " << slot << ": 1000 from 2 to 3 per euro";
    EXPECT_TRUE(v.SavedInputValid[at]) << "slot " << slot;
    EXPECT_EQ(v.SavedInputPrecision[at], 3) << "slot " << slot;
  }
  // The rate and the number of periods among them.
  EXPECT_EQ(v.SavedInput[Slot::Rate], 1000);
  EXPECT_EQ(v.SavedInput[Slot::Periods], 1000);
  // The savings goal that 17 saved converts while another calculation is shown.
  EXPECT_NEAR(v.SavedInput[Slot::FutureValue], 1500, 1e-9);
}

TEST_F(CurrencyConvert, BackAgainGivesTheAmountUpToRoundingOfReals) {
  CXDocValues& v = *w().values;
  v.SavedInput[Slot::PresentValue] = 1000;
  v.SavedInputValid[Slot::PresentValue] = true;
  v.SavedInputPrecision[Slot::PresentValue] = 2;
  Convert(kTwoPerEuro, kThreePerEuro);
  EXPECT_NEAR(v.SavedInput[Slot::PresentValue], 1500, 1e-9);
  // The way back computes 1500 / 3 * 2 = 1000 in floating point, hence the tolerance. The
  // precision is a saved count of decimals and must come through both conversions unchanged.
  Convert(kThreePerEuro, kTwoPerEuro);
  EXPECT_NEAR(v.SavedInput[Slot::PresentValue], 1000, 1e-9);
  EXPECT_EQ(v.SavedInputPrecision[Slot::PresentValue], 2);
}

TEST_F(CurrencyConvert, AnInvalidSlotKeepsItsNumberAndStaysInvalid) {
  CXDocValues& v = *w().values;
  v.SavedInput[Slot::PresentValue] = 1000;
  v.SavedInputValid[Slot::PresentValue] = false;
  Convert(kTwoPerEuro, kThreePerEuro);
  // Compared exactly, because the number must not be touched at all, not even converted and
  // rounded back.
  EXPECT_EQ(v.SavedInput[Slot::PresentValue], 1000);
  EXPECT_FALSE(v.SavedInputValid[Slot::PresentValue]);
}

TEST_F(CurrencyConvert, AmountsKeepTheirNumberWithoutACurrencyOrBetweenEqualOnes) {
  struct Case {
    std::int32_t from, to;
  };
  for (const Case c :
       {Case{kNoCurrency, kThreePerEuro}, Case{kTwoPerEuro, kNoCurrency}, Case{kThreePerEuro, kThreePerEuro}}) {
    // Slots and log are reset in each round, so the numbers and counts below belong to one pair of
    // currencies only.
    FillAllSlots(1234.567);
    log.Clear();
    // The placeholder reports the input as filled, so that the calculation is expected once even
    // when no amount changes.
    w().Steps().InputFilled.Answer(true);
    Convert(c.from, c.to);
    for (std::int32_t slot : rules::kAmountSlots)
      EXPECT_NEAR(w().values->SavedInput[static_cast<std::size_t>(slot)], 1234.567, 1e-9)
          << "slot " << slot << " from currency " << c.from << " to " << c.to;
    // Saved, refilled and calculated all the same.
    EXPECT_EQ(log.Count("InputSave"), 1) << "from " << c.from << " to " << c.to;
    EXPECT_EQ(log.Count("InputRestoreSaved(0)"), 1) << "from " << c.from << " to " << c.to;
    EXPECT_EQ(log.Count("Calculate"), 1) << "from " << c.from << " to " << c.to;
  }
}

TEST_F(CurrencyConvert, SavesBeforeRestoringThenConvertsThenRefillsThenAsksForTheCalculation) {
  CXDocValues& v = *w().values;
  v.SavedInput[Slot::PresentValue] = 1000;
  v.SavedInputValid[Slot::PresentValue] = true;
  w().Steps().InputFilled.Answer(true);
  // The results start with a text so that finding them empty at the end proves that the conversion
  // cleared them.
  for (int k = 0; k < 4; ++k) w().BevelButtonResult(k).SetResult("12.00 $");
  std::vector<std::string> seen;
  // Called for each logged step while the step runs, so it sees the window as it is at that
  // moment. The restore also notes the saved present value, which std::to_string writes with six
  // decimals: 1500 becomes "1500.000000".
  log.watch = [&](WMain& win, const std::string& call) {
    seen.push_back(call + (win.IsRestoring ? " restoring" : "") +
                   (call == "InputRestoreSaved(0)"
                        ? " holding " + std::to_string(win.values->SavedInput[Slot::PresentValue])
                        : ""));
  };
  Convert(kTwoPerEuro, kThreePerEuro);
  // The watcher refers to the local list seen, which ends with this test body, so it must be
  // detached before then.
  log.watch = nullptr;

  // A step that is not found gives seen.size(), the same value as none. The ASSERT_NE lines must
  // therefore come before the order checks: a missing last step would otherwise count as later
  // than the others and pass.
  const auto at = [&](const std::string& call) { return std::find(seen.begin(), seen.end(), call) - seen.begin(); };
  const auto none = static_cast<std::ptrdiff_t>(seen.size());
  ASSERT_NE(at("InputSave()"), none) << "the saving step ran, before the window was marked restoring";
  ASSERT_NE(at("InputRestoreSaved(0) restoring holding 1500.000000"), none)
      << "the restore ran while restoring, after the conversion";
  ASSERT_NE(at("InputFilled()"), none) << "the changed input asked, no longer restoring";
  EXPECT_LT(at("InputSave()"), at("InputRestoreSaved(0) restoring holding 1500.000000"));
  EXPECT_LT(at("InputRestoreSaved(0) restoring holding 1500.000000"), at("InputFilled()"));
  EXPECT_EQ(log.Count("Calculate"), 1);
  EXPECT_FALSE(w().IsRestoring);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(w().BevelButtonResult(k).Result(), "") << "result " << k;
}

TEST_F(CurrencyConvert, EveryNumberFieldsCaretEndsAtTheEndOfItsText) {
  const std::vector<std::string> texts = {"5", "", "1,234.50", "12", "100,000.00", "7.5"};
  // Raised only while the fields are set up and lowered before Convert, so the conversion itself
  // runs without it.
  w().DoingUpdate = true;
  for (int k = 0; k < 6; ++k) {
    w().FieldInput(k).SetText(texts[static_cast<std::size_t>(k)]);
    // The carets start at 0, so a caret found at the end was moved there. For \"100,000.00\" that
    // is position 10; for the empty field start and end are both 0.
    w().FieldInput(k).SetSelStart(0);
  }
  // A hidden field is held to the same rule as the visible ones.
  w().FieldInput(2).SetVisible(false);
  w().DoingUpdate = false;
  Convert(kTwoPerEuro, kThreePerEuro);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(w().FieldInput(k).SelStart(), static_cast<int>(texts[static_cast<std::size_t>(k)].size()))
        << "field " << k << " holding \"" << texts[static_cast<std::size_t>(k)] << "\"";
}
