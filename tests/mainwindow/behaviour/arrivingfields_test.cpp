// What the fields of a calculation hold when it arrives: every field it shows holds its own
// quantity's saved value, or nothing. The hard case is a text that an option left in a field it
// hid (the rate of the sinking-fund depreciation once the method is the sum of the years'
// digits, the absolute minimum payment once a credit card is paid by a fixed amount, the
// periodic change once the payments do not change): no later calculation that shows that field
// for another quantity may show that text, whether it comes next or after others.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/calculationmenu.h"
#include "base/convert.h"
#include "dates/datetexts.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/memory/savemap.h"
#include "mainwindow/savedinputslots.h"
#include "mainwindow/wholewindow.h"

namespace {

using ArrivingPopup = PopupChoices& (*)(WMain&);

// An option that hides a field: typed under the choice that shows it, then the choice that hides
// it.
struct HidingOption {
  const char* name;
  std::int32_t calculation;
  ArrivingPopup popup;
  std::int32_t shows, hides;
  std::int32_t field;  // the field the second choice hides
  std::string typed;   // "k=keys" for number field k, separated by spaces
};

PopupChoices& DepreciationMethod(WMain& w) { return w.PopupDepreciationType; }
PopupChoices& CardPayment(WMain& w) { return w.PopupCreditCardPayment; }
PopupChoices& Gradient(WMain& w) { return w.PopupGradient; }

// Every option pop-up choice that hides a number field: the classic depreciation methods that
// take no percentage (straight line 0, sum of the years' digits 2), the credit card paid by a
// fixed amount (1), the payments, perpetuity and withdrawals that do not change (0).
const std::vector<HidingOption>& HidingOptions() {
  static const std::vector<HidingOption> options = {
      {"sinking fund to sum of digits", Calc::DepreciationClassic, DepreciationMethod, 3, 2, 4,
       "1=47,250 2=7 3=2,900 4=5.3"},
      {"fixed percentage to straight line", Calc::DepreciationClassic, DepreciationMethod, 1, 0, 4,
       "1=47,250 2=7 3=2,900 4=20"},
      {"declining balance to sum of digits", Calc::DepreciationClassic, DepreciationMethod, 4, 2, 4,
       "1=47,250 2=7 3=2,900 4=150"},
      {"declining balance switching to straight line", Calc::DepreciationClassic, DepreciationMethod, 5, 0, 4,
       "1=47,250 2=7 3=2,900 4=175"},
      {"card paid by a percentage to a fixed amount", Calc::CreditCards, CardPayment, 0, 1, 5,
       "0=18 3=5,000 4=3 5=37.50"},
      {"payments changing by a percentage to none", Calc::PeriodicPayments, Gradient, 1, 0, 5, "0=6 3=10 4=100 5=2"},
      {"payments changing by an amount to none", Calc::PeriodicPayments, Gradient, 2, 0, 5, "0=6 3=10 4=100 5=25"},
      {"perpetuity changing by a percentage to none", Calc::Perpetuity, Gradient, 1, 0, 5, "0=6 3=2 4=100 5=3"},
      {"perpetuity changing by an amount to none", Calc::Perpetuity, Gradient, 2, 0, 5, "0=6 3=2 4=100 5=10"},
      {"withdrawals changing by a percentage to none", Calc::PeriodicWithdrawals, Gradient, 1, 0, 5,
       "0=6 3=10,000 4=1,000 5=3"},
      {"withdrawals changing by an amount to none", Calc::PeriodicWithdrawals, Gradient, 2, 0, 5,
       "0=6 3=10,000 4=1,000 5=50"},
  };
  return options;
}

struct ArrivingFields : ::testing::Test, WholeWindow {
  // The calculation of the option with the values typed under the choice that shows the field,
  // then the choice that hides it: the field is hidden and still holds its text.
  void TypeThenHide(const HidingOption& o) {
    Choose(o.calculation);
    PopupChoices& popup = o.popup(w());
    ASSERT_TRUE(popup.Visible()) << o.name;
    Pick(popup, o.shows);
    ASSERT_TRUE(w().FieldInput(o.field).Visible()) << o.name;
    TypeInputs(o.typed);
    Pick(popup, o.hides);
    ASSERT_FALSE(w().FieldInput(o.field).Visible()) << o.name;
    ASSERT_FALSE(w().FieldInput(o.field).Text().empty()) << o.name << ": the hidden field keeps its text";
  }

  // The slot that shown field k (a date field with `date`) of the calculation on screen saves
  // into under the option codes of the moment, as the save map has it; -1 for none.
  std::int32_t OwnSlot(bool date, std::int32_t k) {
    using memory::SaveKind;
    const CXDocValues& values = *w().values;
    const std::vector<memory::SaveStep>* steps = memory::SaveStepsOf(values.Calculation);
    if (!steps) return -1;
    for (const memory::SaveStep& step : *steps) {
      if (!step.Holds(values)) continue;
      switch (step.kind) {
        case SaveKind::Field: {
          const bool dateSlot = step.slot == Slot::FirstDate || step.slot == Slot::SecondDate;
          if (dateSlot == date && step.index == k) return step.slot;
          break;
        }
        case SaveKind::Duration:
          if (!date && k == step.index) {
            if (values.DurationType == 1) return Slot::Periods;
            if (values.DurationType == 0) return Slot::Years;
          }
          break;
        case SaveKind::Dates:
          if (date) return k == 0 ? Slot::FirstDate : Slot::SecondDate;
          break;
        default: break;
      }
    }
    return -1;
  }

  // Every field the calculation on screen shows holds its own quantity's saved value (a number
  // read back within the rounding of the decimals it shows, a date as its day's text) or, when
  // the slot holds none or the field has no slot, nothing; the periods before the first payment
  // show their default 1. `path` names the switches in the failure messages.
  void ExpectOwnValuesOrNothing(const std::string& path) {
    const CXDocValues& values = *w().values;
    const std::int32_t id = values.Calculation;
    const bool restored = application.prefs.copyValuesOnSwitch;
    for (std::int32_t k = 0; k < 6; ++k) {
      const OTEditNumberField& field = w().FieldInput(k);
      if (!field.Visible()) continue;
      const std::int32_t slot = OwnSlot(false, k);
      const std::string where = path + ": field " + std::to_string(k) + " of " + std::to_string(id) + ", slot " +
                                std::to_string(slot) + ", shows \"" + field.Text() + "\"";
      const auto at = static_cast<std::size_t>(slot);
      const bool held = restored && slot >= 0 && values.SavedInputValid[at];
      const double saved = slot >= 0 ? values.SavedInput[at] : 0;
      if (held && slot == Slot::ChangeAmount && id == Calc::Perpetuity && saved < 0) {
        EXPECT_EQ(field.Text(), "") << where << "; a perpetuity takes no negative change";
      } else if (held) {
        const std::size_t point = field.Text().find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(field.Text().size() - point - 1);
        const double shown = OTEditNumberField::NumberOfText(field.Text());
        EXPECT_FALSE(field.Text().empty()) << where << "; expected " << saved;
        EXPECT_LE(std::fabs(shown - saved), 0.5 * std::pow(10.0, -decimals) + 1e-9 * std::fabs(saved))
            << where << "; expected " << saved;
      } else if (restored && slot == Slot::DeferredPeriods) {
        EXPECT_EQ(field.Text(), "1") << where << "; the default of the periods before the first payment";
      } else {
        EXPECT_EQ(field.Text(), "") << where << "; its slot holds no value";
      }
    }
    for (std::int32_t k = 0; k < 2; ++k) {
      const OTEditDateField& field = w().FieldDate(k);
      if (!field.Visible()) continue;
      const std::int32_t slot = OwnSlot(true, k);
      const auto at = static_cast<std::size_t>(slot);
      const bool held = restored && slot >= 0 && values.SavedInputValid[at];
      EXPECT_EQ(field.Text(), held ? MDates::DaynumberToDateString(platform::CInt32(values.SavedInput[at])) : "")
          << path << ": date field " << k << " of " << id << ", slot " << slot;
    }
  }
};

}  // namespace

// Straight from the calculation with the hidden text to each other calculation; the text is
// typed and hidden again before each switch. With the preference that carries the inputs from
// one calculation to the next off, every arriving field is empty.
TEST_F(ArrivingFields, EachCalculationArrivingStraightAfterAHiddenTextShowsOnlyItsOwnValues) {
  for (bool copy : {true, false}) {
    application.prefs.copyValuesOnSwitch = copy;
    for (const HidingOption& o : HidingOptions()) {
      for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
        if (id == o.calculation) continue;
        TypeThenHide(o);
        Choose(id);
        Settle();
        ExpectOwnValuesOrNothing(std::string(o.name) + (copy ? "" : " (inputs not carried)") + ", then " +
                                 std::to_string(id));
        if (HasFailure()) return;
      }
    }
  }
}

// Round the whole ring of calculations from the calculation with the hidden text, as the next
// command goes: a text survives no number of switches. Back at the start, the option that shows
// the field again shows its own saved value.
TEST_F(ArrivingFields, EveryCalculationRoundTheRingShowsOnlyItsOwnValues) {
  const std::vector<std::int32_t>& ring = MCalculationMenu::CalculationOrder();
  for (const HidingOption& o : HidingOptions()) {
    TypeThenHide(o);
    std::size_t at = 0;
    while (ring[at] != o.calculation) ++at;
    std::string path = o.name;
    for (std::size_t step = 1; step <= ring.size(); ++step) {
      const std::int32_t id = ring[(at + step) % ring.size()];
      Choose(id);
      Settle();
      path += ", " + std::to_string(id);
      ExpectOwnValuesOrNothing(path);
      if (HasFailure()) return;
    }
    Pick(o.popup(w()), o.shows);
    ExpectOwnValuesOrNothing(path + ", the field shown again");
  }
}

// The bond's book value after the depreciation, straight or through MACRS: the face value is
// empty while the required yield is the sinking fund's rate (one quantity), and the bond is not
// computed until a face value is typed. Back in the depreciation, the sinking fund shows its rate
// again.
TEST_F(ArrivingFields, TheBondAfterTheDepreciationHasNoFaceValueUntilOneIsTyped) {
  const HidingOption& sinkingFund = HidingOptions().front();
  for (const std::vector<std::int32_t>& path :
       {std::vector<std::int32_t>{Calc::BondBookValue},
        std::vector<std::int32_t>{Calc::DepreciationMACRS, Calc::BondBookValue}}) {
    SCOPED_TRACE(path.size() == 1 ? "straight" : "through MACRS");
    TypeThenHide(sinkingFund);
    for (std::int32_t id : path) Choose(id);
    EXPECT_EQ(w().FieldInput(4).Text(), "") << "the face value";
    EXPECT_EQ(w().FieldInput(0).Text(), "5.3000") << "the required yield is the sinking fund's rate";
    TypeDate(0, "01/15/2024");
    TypeDate(1, "01/15/2034");
    Type(3, "6");
    Type(5, "1,000");
    EXPECT_EQ(Result(0), "") << "computed without a face value";
    Type(4, "1,000");
    EXPECT_NE(Result(0), "") << "the face value completes the inputs";
    Choose(Calc::DepreciationClassic);
    Pick(w().PopupDepreciationType, 3);
    EXPECT_EQ(w().FieldInput(4).Text(), "5.3000") << "the sinking fund's rate";
    // The next path starts without a face value again.
    Choose(Calc::BondBookValue);
    Type(4, "");
  }
}

// The balloon payment loan after a credit card paid by a fixed amount, which hid the absolute
// minimum payment: the balloon is empty.
TEST_F(ArrivingFields, TheBalloonLoanAfterTheCreditCardHasNoBalloon) {
  const HidingOption* card = nullptr;
  for (const HidingOption& o : HidingOptions())
    if (o.calculation == Calc::CreditCards) card = &o;
  ASSERT_NE(card, nullptr);
  TypeThenHide(*card);
  Choose(Calc::Balloon);
  EXPECT_EQ(w().FieldInput(5).Text(), "") << "the balloon payment";
  EXPECT_EQ(w().FieldInput(0).Text(), "18.0000") << "the card's rate";
}
