// The Life group: the fields of each calculation, and the ages and terms that follow each other
// and the chosen table's last age while the user types. The tables are small files of a test
// bundle whose last ages (with deaths) are 110 and 100.
#include <memory>
#include <string>
#include <vector>

#include "lifetables/lifetablefolder.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"
#include "widgets/otcolors.h"

namespace {

// Four lines come before the rows: source, description, date and the column names. The rows that
// Table adds are tab-separated in the same column order, so the two must change together.
const char* kHead = "Source line\nDescription line\n1-7-2011\nAge\tlx\tdx\tqx\n";

// Ages 0 to `last`: some deaths every year and all remaining at `last`, or none at all.
std::string Table(int last, bool deaths = true) {
  std::string text = kHead;
  // The bound is inclusive: Table(110) writes 111 rows, with a qx of 0.01 for ages 0 to 109 and 1
  // at age 110. Without deaths each qx is 0, and MaxAge() then finds no age.
  for (int age = 0; age <= last; ++age)
    text += std::to_string(age) + "\t100000\t0\t" + (!deaths ? "0" : age == last ? "1" : "0.01") + "\n";
  return text;
}

// The constructor writes the three tables and reads the 110 one into openingTable while no window
// exists. The first OpenIn opens the window and copies that table into it; later calls in the same
// test reuse the window and only switch the calculation. A Read before OpenIn therefore reaches
// the window through the copy, and a Read afterwards goes straight into the window's table.
struct LifeFields : ::testing::Test, FieldsFixture {
  LifeFields() : folder(fakes) {
    folder.Write("CSO US 2001 M", Table(110));
    folder.Write("CSO US 2001 F", Table(100));
    folder.Write("CSO US 1980 M", Table(90, false));
    // Has to follow the three writes: the dictionary must list the tables before Read asks for one
    // by name.
    lifeTables.Rebuild();
    Read("CSO US 2001 M");
  }
  // The table the calculations use: the window's once it is open, the one it opens with before.
  OTLifeTable& Calculating() { return window ? window->lifeTable : openingTable; }
  void Read(const std::string& name) { MLifeTables::ReadMainLifeTable(lifeTables, name, Calculating()); }
  WMain& OpenIn(std::int32_t id) {
    // The table goes in before ChangeCalculation, because the starting limits of the ages are
    // taken from its last age.
    if (!window) OpenFields().lifeTable = openingTable;
    WMain& w = *window;
    w.ChangeCalculation(id);
    return w;
  }
  // Types the text into FieldInput(i): the field checks it and the window's handler runs the
  // age step with i.
  void Type(int i, const std::string& text) { window->FieldInput(i).SetText(text); }
  std::string LimitsOf(int i) { return Limits(window->FieldInput(i)); }

  LifeTableFolder folder;
  // Read only until the window opens. From then on Calculating() returns the window's own table
  // and this one keeps its old contents.
  OTLifeTable openingTable;
};

}  // namespace

// No window is opened here, so both reads fill openingTable and the second replaces the first.
TEST_F(LifeFields, TheTablesLastAgeIsTheOneWithDeaths) {
  ASSERT_EQ(Calculating().MaxAge(), 110);
  Read("CSO US 2001 F");
  ASSERT_EQ(Calculating().MaxAge(), 100);
}

TEST_F(LifeFields, EachCalculationsFieldsAndStartingLimits) {
  struct Case {
    std::int32_t id;
    std::string shown;                                // the indexes of the shown fields
    std::vector<std::pair<int, std::string>> limits;  // of the ages and terms
  };
  // The three ages of Probability must rise strictly, so each range leaves room for the others:
  // with a last age of 110 the first stops at 108, the second runs from 1 to 109 and the third
  // starts at 2.
  const std::vector<Case> cases = {
      {Calc::Probability, "234", {{2, Range(0, 108)}, {3, Range(1, 109)}, {4, Range(2, 110)}}},
      {Calc::PureEndowmentPremium, "2345", {{2, Range(0, 110)}, {3, Range(0, 110)}}},
      {Calc::PureEndowmentPayment, "2345", {{2, Range(0, 110)}, {3, Range(0, 110)}}},
      {Calc::WholeLifeAnnuityPremium, "2345", {{2, Range(0, 110)}, {3, Range(0, 110)}}},
      {Calc::WholeLifeAnnuityPayment, "2345", {{2, Range(0, 110)}, {3, Range(0, 110)}}},
      {Calc::TemporaryLifeAnnuityPremium, "12345", {{1, Range(0, 110)}, {2, Range(0, 110)}, {5, Range(1, 110)}}},
      {Calc::TemporaryLifeAnnuityPayment, "12345", {{1, Range(0, 110)}, {2, Range(0, 110)}, {5, Range(1, 110)}}},
      {Calc::WholeLifeInsurancePremium, "234", {{2, Range(0, 110)}}},
      {Calc::NYearTermInsurance, "2345", {{2, Range(0, 110)}, {3, Range(1, 110)}}},
      {Calc::NYearTermEndowment, "2345", {{2, Range(0, 110)}, {3, Range(1, 110)}}},
  };
  for (const Case& c : cases) {
    // Each case passes through a calculation that is not in the list, so that the fields and
    // limits checked are those set by the switch and not remains of the case before.
    WMain& w = OpenIn(Calc::BSOptionPricing);
    w.ChangeCalculation(c.id);
    std::string shown;
    for (int i = 0; i < 6; ++i)
      if (w.FieldInput(i).Visible()) shown += std::to_string(i);
    EXPECT_EQ(shown, c.shown) << c.id;
    for (const auto& [field, limits] : c.limits) {
      EXPECT_EQ(LimitsOf(field), limits) << c.id << " FieldInput(" << field << ")";
      EXPECT_TRUE(w.FieldInput(field).IsInteger) << c.id << " FieldInput(" << field << ")";
      EXPECT_EQ(w.FieldInput(field).Type, kCount) << c.id << " FieldInput(" << field << ")";
    }
    // The tab order covers the hidden fields too, so showing a field needs no renumbering.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.FieldInput(i).TabIndex(), i) << c.id;
    EXPECT_FALSE(w.FieldDate(0).Visible()) << c.id;
  }
}

TEST_F(LifeFields, AmountsStartAt001AndRatesRunTo100) {
  struct Case {
    std::int32_t id;
    // Indexes into FieldInput. They shift with the number of age fields before them: the temporary
    // annuities and the whole life insurance have the amount at 3, the others at 4.
    int amount, rate;
  };
  const std::vector<Case> cases = {
      {Calc::PureEndowmentPremium, 4, 5},        {Calc::PureEndowmentPayment, 4, 5},
      {Calc::WholeLifeAnnuityPremium, 4, 5},     {Calc::WholeLifeAnnuityPayment, 4, 5},
      {Calc::TemporaryLifeAnnuityPremium, 3, 4}, {Calc::TemporaryLifeAnnuityPayment, 3, 4},
      {Calc::WholeLifeInsurancePremium, 3, 4},   {Calc::NYearTermInsurance, 4, 5},
      {Calc::NYearTermEndowment, 4, 5},
  };
  for (const Case& c : cases) {
    WMain& w = OpenIn(c.id);
    EXPECT_FALSE(Accepts(w.FieldInput(c.amount), "0")) << c.id;
    EXPECT_TRUE(Accepts(w.FieldInput(c.amount), "0.01")) << c.id;
    EXPECT_EQ(w.FieldInput(c.amount).Maximum, MMinMax::gMaxAmt) << c.id;
    EXPECT_FALSE(Accepts(w.FieldInput(c.rate), "0")) << c.id;
    EXPECT_TRUE(Accepts(w.FieldInput(c.rate), "0.01")) << c.id;
    EXPECT_TRUE(Accepts(w.FieldInput(c.rate), "100")) << c.id;
    EXPECT_FALSE(Accepts(w.FieldInput(c.rate), "100.01")) << c.id;
  }
}

TEST_F(LifeFields, ProbabilityAgesFollowEachOther) {
  WMain& w = OpenIn(Calc::Probability);
  Type(2, "30");
  // An age of 30 in FieldInput(2) puts the minimum of the next age at 31 and of the last at 32,
  // which keeps one year free for the age between them.
  EXPECT_EQ(LimitsOf(3), Range(31, 109));
  EXPECT_EQ(LimitsOf(4), Range(32, 110));
  Type(4, "80");
  // The same works downwards: 80 as the last age leaves at most 79 for the middle one and 78 for
  // the first.
  EXPECT_EQ(LimitsOf(3), Range(31, 79));
  EXPECT_EQ(LimitsOf(2), Range(0, 78));
  // x checked against its new limits turns both others valid again after they were made invalid.
  w.FieldInput(2).MinMax(0, 10);
  // Checks the text already in the field against the narrowed limits. 30 and, below, 80 are both
  // above 10, so both fields turn invalid without any typing.
  w.FieldInput(2).IsValidCheck();
  w.FieldInput(4).MinMax(0, 10);
  w.FieldInput(4).IsValidCheck();
  ASSERT_FALSE(w.FieldInput(2).IsValid);
  Type(3, "50");
  EXPECT_EQ(LimitsOf(2), Range(0, 49));
  EXPECT_EQ(LimitsOf(4), Range(51, 110));
  EXPECT_TRUE(w.FieldInput(2).IsValid) << "checked again";
  EXPECT_TRUE(w.FieldInput(4).IsValid) << "checked again";
}

TEST_F(LifeFields, ThePaymentAgeNeverBeforeTheCurrentAge) {
  WMain& w = OpenIn(Calc::PureEndowmentPremium);
  Type(2, "40");
  EXPECT_EQ(LimitsOf(3), Range(40, 110));
  Type(3, "65");
  EXPECT_EQ(LimitsOf(2), Range(0, 65));
  EXPECT_TRUE(Accepts(w.FieldInput(3), "40")) << "the payment age may be the current age";
  // Accepts leaves its text in the field, so 65 is put back here; with 40 still there the current
  // age would end at 40 and the last expectation would fail.
  Type(3, "65");
  Type(2, "");
  EXPECT_EQ(LimitsOf(3), Range(0, 110)) << "widened at once";
  EXPECT_EQ(w.FieldInput(2).Maximum, 65);
}

// An invalid age does not bound the other one. The 40 exceeds the maximum of 30 set by the payment
// age, so the payment age gets its full range and not 40 to 110, while the valid 30 goes on
// limiting the current age.
TEST_F(LifeFields, ACurrentAgeAboveAnEarlierPaymentAgeIsInvalid) {
  WMain& w = OpenIn(Calc::WholeLifeAnnuityPayment);
  Type(3, "30");
  EXPECT_EQ(LimitsOf(2), Range(0, 30));
  Type(2, "40");
  EXPECT_FALSE(w.FieldInput(2).IsValid);
  EXPECT_EQ(w.FieldInput(2).Text(), "40") << "never clamped";
  EXPECT_EQ(LimitsOf(3), Range(0, 110));
  EXPECT_EQ(LimitsOf(2), Range(0, 30));
}

TEST_F(LifeFields, TheTemporaryAnnuitysDurationRunsToTheLastAge) {
  WMain& w = OpenIn(Calc::TemporaryLifeAnnuityPremium);
  Type(1, "60");
  EXPECT_EQ(LimitsOf(2), Range(60, 110));
  // The duration counts both end ages: 110 - 60 + 1 = 51. Once FieldInput(2) holds 65 it is
  // counted from there, 110 - 65 + 1 = 46.
  EXPECT_EQ(LimitsOf(5), Range(1, 51));
  Type(2, "65");
  EXPECT_EQ(LimitsOf(1), Range(0, 65));
  EXPECT_EQ(LimitsOf(5), Range(1, 46));
  Type(5, "10");
  Type(3, "1000");
  EXPECT_EQ(LimitsOf(1), Range(0, 65)) << "the duration and the amount move no limit";
  EXPECT_EQ(LimitsOf(2), Range(60, 110));
  EXPECT_EQ(LimitsOf(5), Range(1, 46));
  (void)w;
}

TEST_F(LifeFields, TheTermEndsAtTheLastAge) {
  WMain& w = OpenIn(Calc::NYearTermInsurance);
  Type(2, "70");
  // Unlike the annuity's duration, the term does not count the starting age: 110 - 70 = 40. The
  // endowment below uses the same sum the other way round, 110 - 10 = 100.
  EXPECT_EQ(LimitsOf(3), Range(1, 40));
  // Both texts are emptied before the switch, so that neither bounds the other field in the next
  // calculation.
  Type(2, "");
  Type(3, "");
  w.ChangeCalculation(Calc::NYearTermEndowment);
  Type(3, "10");
  EXPECT_EQ(LimitsOf(2), Range(0, 100));
}

TEST_F(LifeFields, TheWholeLifeInsurancesAgeNeverMoves) {
  WMain& w = OpenIn(Calc::WholeLifeInsurancePremium);
  for (int i : {2, 3, 4}) {
    Type(i, "50");
    EXPECT_EQ(LimitsOf(2), Range(0, 110)) << i;
  }
  EXPECT_EQ(log.Count("PropertiesAge(2)"), 1) << "called, and does nothing";
  (void)w;
}

TEST_F(LifeFields, AnotherTableMovesTheLimitsOnlyAtTheNextChange) {
  WMain& w = OpenIn(Calc::PureEndowmentPremium);
  Type(2, "40");
  ASSERT_EQ(LimitsOf(3), Range(40, 110));
  Read("CSO US 2001 F");
  EXPECT_EQ(LimitsOf(3), Range(40, 110));
  Type(4, "1000");
  EXPECT_EQ(LimitsOf(3), Range(40, 110)) << "the amount moves no limit";
  // Writing the same text again still runs the age step, and that step reads the last age of the
  // table now in the window, 100.
  Type(2, "40");
  EXPECT_EQ(LimitsOf(3), Range(40, 100));
  (void)w;
}

TEST_F(LifeFields, ATableWithoutDeathsMakesEveryAgeInvalid) {
  Read("CSO US 1980 M");
  // -1 is the answer for a table in which no age has deaths. It was read before OpenIn, so the
  // window opens with it.
  ASSERT_EQ(Calculating().MaxAge(), -1);
  for (std::int32_t id : {Calc::Probability, Calc::PureEndowmentPremium, Calc::TemporaryLifeAnnuityPayment,
                          Calc::WholeLifeInsurancePremium, Calc::NYearTermEndowment}) {
    WMain& w = OpenIn(id);
    for (int i = 1; i < 6; ++i) {
      // Restricts the check to the whole-number ages and terms; an amount or a rate would accept 1
      // and 50 whatever the table.
      if (!w.FieldInput(i).Visible() || w.FieldInput(i).Type != kCount) continue;
      for (const char* age : {"0", "1", "50"})
        EXPECT_FALSE(Accepts(w.FieldInput(i), age)) << id << " " << i << ": " << age;
    }
  }
}

TEST_F(LifeFields, WithoutATableTheAgesKeepTheirLimits) {
  WMain& w = OpenIn(Calc::Probability);
  Type(2, "30");
  Calculating() = OTLifeTable();
  // Taken once the table is gone, so that both steps below run without one. The first is started
  // by a text change, the second by a direct call with -1, which is no field's index.
  const std::string before = Snapshot(w);
  Type(3, "");
  w.PropertiesAge(-1);
  EXPECT_EQ(Snapshot(w), before);
}

TEST_F(LifeFields, AValueOutsideItsNewLimitsStaysAndAZeroStaysWhite) {
  WMain& w = OpenIn(Calc::PureEndowmentPremium);
  OTEditNumberField& payment = w.FieldInput(3);
  // Payment ages written while the window updates its fields, so that no step follows them.
  auto write = [&](const std::string& text) {
    w.DoingUpdate = true;
    payment.SetText(text);
    w.DoingUpdate = false;
  };
  struct Case {
    const char* text;
    platform::Color colour;
  };
  for (const Case& c : std::vector<Case>{{"0", OTColors::kColorWhite}, {"20", OTColors::kColorNotOK}}) {
    Type(2, "");
    w.ChangeFieldProperties();  // the starting limits again
    // Written without the age step, so the current age keeps its starting maximum. If the step
    // ran, a payment age of 20 would limit the current age to 20, and the 30 typed below would be
    // invalid and move nothing.
    write(c.text);
    ASSERT_TRUE(payment.IsValid) << c.text;
    Type(2, "30");
    EXPECT_EQ(LimitsOf(3), Range(30, 110)) << c.text;
    EXPECT_EQ(payment.Text(), c.text) << "never changed, cleared or clamped";
    EXPECT_FALSE(payment.IsValid) << c.text << " is checked again against its new minimum";
    EXPECT_EQ(payment.BackColor(), c.colour) << c.text << ": a 0 below the minimum stays white";
  }
}
