// The main window without a mouse: Tab reaches every field, pop-up and button that a calculation
// shows, in reading order; a focused pop-up's arrow keys switch its option and the calculation
// follows; the focus memory goes on recording fields only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"
#include "texts/localizedstring.h"
#include "widgets/otbuttonclass.h"
#include "widgets/oteditnumberfield.h"
#include "widgets/popupchoices.h"

namespace {

struct KeyboardFocus : ::testing::Test, WholeWindow {
  // A control's name with its index, as "FieldInput0" or "PopupArrowDetails".
  static std::string NameOf(const platform::Control* c) {
    if (!c) return "";
    return c->Index() < 0 ? c->Name() : c->Name() + std::to_string(c->Index());
  }
  // The controls that Tab visits once round, from where it starts with nothing focused: the
  // first field (the cycle goes on to the controls that come before it).
  std::vector<const platform::Control*> Cycle() {
    w().ClearFocus();
    w().FocusNext();
    const platform::Control* first = w().Focus();
    std::vector<const platform::Control*> seen;
    if (!first) return seen;
    seen.push_back(first);
    for (int i = 0; i < 100; ++i) {
      w().FocusNext();
      if (w().Focus() == first || !w().Focus()) break;
      seen.push_back(w().Focus());
    }
    return seen;
  }
  // Whether a reader meets b before a: rows from the top, a row from the left. Two controls
  // share a row when their rectangles overlap in height by half of the lower one at least.
  static bool ReadsBefore(const platform::Control* b, const platform::Control* a) {
    const int overlap = std::min(a->Top() + a->Height(), b->Top() + b->Height()) - std::max(a->Top(), b->Top());
    if (overlap * 2 >= std::min(a->Height(), b->Height())) return b->Left() < a->Left();
    return b->Top() < a->Top();
  }
  // The Tab cycle, from the first field round, in reading order: it goes back to an earlier
  // place once, where the cycle closes. Empty when it does, else the cycle with the places.
  std::string OutOfReadingOrder() {
    const std::vector<const platform::Control*> cycle = Cycle();
    int backs = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i)
      if (ReadsBefore(cycle[(i + 1) % cycle.size()], cycle[i])) ++backs;
    if (cycle.size() < 2 || backs == 1) return "";
    std::string names;
    for (const platform::Control* c : cycle)
      names += NameOf(c) + "(" + std::to_string(c->Left()) + "," + std::to_string(c->Top()) + ") ";
    return names;
  }
  std::string CycleNames() {
    std::string names;
    for (const platform::Control* c : Cycle()) names += (names.empty() ? "" : " ") + NameOf(c);
    return names;
  }
};

}  // namespace

// Each cycle is read off the form as a person reads it: rows from the top, each row from the
// left, the option pop-ups in the captions before their fields, the details triangle last; a
// pop-up before the first field closes the cycle.
TEST_F(KeyboardFocus, TabVisitsTheControlsOfTheFormInReadingOrder) {
  struct Case {
    std::int32_t id;
    const char* cycle;
  };
  // After the fields and option pop-ups of a form come the result buttons (two rows of two), the
  // details triangle, then the buttons of the heading row, which close the cycle.
  const Case cases[] = {
      // The yield-or-quote pop-up begins the first caption, the frequency pop-up the fourth.
      {Calc::BondPrice,
       "FieldInput0 FieldDate0 FieldDate1 PopupBondCouponFrequency FieldInput3 FieldInput4 FieldInput5 "
       "BevelButtonResult0 BevelButtonResult2 BevelButtonResult1 BevelButtonResult3 "
       "OTButtonCalcs OTButtonLeft OTButtonRight OTButtonClear OTButtonHelp PopupBondYieldQuote"},
      // The compounding and payment pop-ups stand in place of fields 1 and 2; the duration pop-up
      // lies inside the fourth caption, the annuity pop-up begins the fifth.
      {Calc::Annuity,
       "FieldInput0 PopupPeriods0 PopupPeriods1 PopupDuration FieldInput3 PopupAnnuity FieldInput4 FieldInput5 "
       "BevelButtonResult0 BevelButtonResult2 BevelButtonResult1 BevelButtonResult3 PopupArrowDetails "
       "OTButtonCalcs OTButtonLeft OTButtonRight OTButtonClear OTButtonHelp"},
      {Calc::PeriodicPayments,
       "FieldInput0 PopupPeriods0 PopupPeriods1 PopupDuration FieldInput3 FieldInput4 PopupGradient "
       "BevelButtonResult0 BevelButtonResult2 BevelButtonResult1 BevelButtonResult3 PopupArrowDetails "
       "OTButtonCalcs OTButtonLeft OTButtonRight OTButtonClear OTButtonHelp"},
  };
  for (const Case& c : cases) {
    Choose(c.id);
    EXPECT_EQ(CycleNames(), c.cycle) << "calculation " << c.id;
  }
}

// In every calculation Tab reaches each shown, enabled control that takes the focus (the drawn
// buttons of the heading row and the result buttons among them), and only controls that lie
// inside the window; the result buttons tuck their one-pixel left border under the window's edge.
TEST_F(KeyboardFocus, TabReachesEveryEnabledControlOfEveryCalculation) {
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (id == 54 || id == 55) continue;
    Choose(id);
    std::set<std::string> expected, reached;
    for (const auto& c : w().Controls())
      if (c->AcceptsFocus() && c->TabStop() && c->Shown() && c->Enabled()) expected.insert(NameOf(c.get()));
    for (const platform::Control* c : Cycle()) {
      reached.insert(NameOf(c));
      EXPECT_TRUE(c->Left() + 1 >= 0 && c->Left() + c->Width() - 1 <= w().Width() && c->Top() + 1 >= 0 &&
                  c->Top() + c->Height() - 1 <= w().Height())
          << "calculation " << id << ": " << NameOf(c) << " at " << c->Left() << "," << c->Top();
    }
    EXPECT_EQ(reached, expected) << "calculation " << id;
  }
}

// A coupon bond priced at a yield: the arrow keys on the coupon-frequency pop-up, reached with
// Tab, switch between semiannual and other frequencies and the price follows each switch; the
// focus stays on the pop-up, and the focus memory keeps the field the user last typed in.
TEST_F(KeyboardFocus, ArrowKeysOnAFocusedPopupSwitchTheOptionAndTheResultsFollow) {
  namespace G = MGlobalsAndConstants;
  Choose(Calc::BondPrice);
  Type(0, "5");
  TypeDate(0, "3/15/2009");
  TypeDate(1, "3/15/2011");
  Type(3, "6");
  Type(4, "100");
  Type(5, "100");
  Settle();
  const auto before = Results();
  ASSERT_TRUE(w().cv->ResultsCalculated);
  EXPECT_TRUE(w().SavedFocusField[5]);
  // Tab passes the dates on its way: the memory records the last field it left.
  PopupChoices& frequency = w().PopupBondCouponFrequency;
  for (int i = 0; i < 20 && w().Focus() != &frequency; ++i) w().FocusNext();
  ASSERT_EQ(w().Focus(), &frequency);
  const auto memory = w().SavedFocusField;
  const int row = frequency.ListIndex();
  EXPECT_TRUE(frequency.OperateKey(row + 1 < frequency.ListCount() ? "\x1F" : "\x1E"));
  Settle();
  EXPECT_NE(frequency.ListIndex(), row);
  EXPECT_NE(Results(), before);
  EXPECT_EQ(w().Focus(), &frequency);
  EXPECT_EQ(w().SavedFocusField, memory);
  // Back to the first row: the first price again.
  EXPECT_TRUE(frequency.OperateKey(row + 1 < frequency.ListCount() ? "\x1E" : "\x1F"));
  Settle();
  EXPECT_EQ(frequency.ListIndex(), row);
  EXPECT_EQ(Results(), before);
  // Tab on into a field: the memory records it.
  for (int i = 0; i < 20 && !dynamic_cast<OTEditNumberField*>(w().Focus()); ++i) w().FocusNext();
  auto* field = dynamic_cast<OTEditNumberField*>(w().Focus());
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(w().SavedFocusField[static_cast<std::size_t>(field->Index())]);
}

// Space on the next-calculation button, reached with Shift+Tab from the first field, steps to
// the next calculation as a click does; the focus stays on the button, ready for the next press,
// and the focus memory keeps the fields it recorded. A button that is hidden takes no Space.
TEST_F(KeyboardFocus, SpaceOnAFocusedDrawnButtonPressesItAsAClickDoes) {
  namespace G = MGlobalsAndConstants;
  Choose(Calc::Annuity);
  Type(0, "5");
  const auto memory = w().SavedFocusField;
  w().FieldInput(0).SetFocus();
  for (int i = 0; i < 20 && w().Focus() != &w().OTButtonRight; ++i) w().FocusNext(true);
  ASSERT_EQ(w().Focus(), &w().OTButtonRight);
  const std::int32_t before = w().values->Calculation;
  EXPECT_TRUE(w().OTButtonRight.OperateKey(" "));
  Settle();
  EXPECT_NE(w().values->Calculation, before);
  EXPECT_EQ(w().Focus(), &w().OTButtonRight);
  EXPECT_EQ(w().SavedFocusField, memory);
  EXPECT_EQ(w().OTButtonRight.State(), OTButtonClass::StateNormal);
  // Other keys are left to the window; a hidden button takes none.
  const std::int32_t next = w().values->Calculation;
  EXPECT_FALSE(w().OTButtonRight.OperateKey("a"));
  w().OTButtonRight.SetVisible(false);
  EXPECT_FALSE(w().OTButtonRight.OperateKey(" "));
  EXPECT_EQ(w().values->Calculation, next);
}

// Every calculation, chosen from the menu after any other, has the Tab cycle of the places its
// controls have: rows from the top, each row from the left.
TEST_F(KeyboardFocus, TabFollowsTheControlsPlacesInEveryCalculation) {
  for (std::int32_t previous : {Calc::BondPrice, Calc::CompoundInterestDates, Calc::Amortization, Calc::Time}) {
    for (std::int32_t id = 1; id <= 57; ++id) {
      if (id == 54 || id == 55) continue;
      Choose(previous);
      Choose(id);
      EXPECT_EQ(OutOfReadingOrder(), "") << "calculation " << id << " after " << previous;
    }
  }
}

// A start straight into a calculation (the one left at the last quit), in a home whose values
// come from a run through the other calculations, in each language with its own layout of the
// pop-ups: Tab follows the places the controls have now.
TEST_F(KeyboardFocus, TabFollowsThePlacesAfterAStartStraightIntoACalculation) {
  for (std::int32_t id = 1; id <= 57; ++id)
    if (id != 54 && id != 55) Choose(id);
  for (const char* lang : {"en", "de", "nl", "it", "fr"}) {
    for (std::int32_t id = 1; id <= 57; ++id) {
      if (id == 54 || id == 55) continue;
      w().values->Calculation = id;
      w().values->SaveValuesToPlist();
      texts::SetCurrentLanguage(lang);
      window.reset();
      Open([](WMainSteps& s) { BindMainWindowSteps(s); }, WMain::Opening::FirstSetUp);
      w().Show();
      ASSERT_EQ(w().values->Calculation, id) << lang;
      EXPECT_EQ(OutOfReadingOrder(), "") << "start into calculation " << id << " in " << lang;
    }
  }
  texts::SetCurrentLanguage("en");
}
