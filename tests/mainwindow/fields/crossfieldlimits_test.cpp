// What every step with limits that follow other inputs shares: the caret of the field being
// typed in stays where it was, and a restore of saved inputs (texts written while IsRestoring is
// set, which runs the step without the updating flag) ends, with the limits following the
// restored values.
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"

namespace {

struct CrossFieldLimits : ::testing::Test, FieldsFixture {};

using Texts = std::vector<std::pair<int, const char*>>;

}  // namespace

TEST_F(CrossFieldLimits, TheCaretStaysInTheFieldBeingTypedIn) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t id;
    Texts before;
    int typed;
    int caret;
    const char* after;
  };
  const std::vector<Case> cases = {
      {Calc::Balloon, {{4, "1000"}, {5, "5000"}}, 4, 1, "19000"},
      {Calc::Balloon, {{4, "1000"}, {5, "500"}}, 5, 0, "9500"},
      {Calc::EquipmentLease, {{3, "5000"}, {1, "10000"}}, 1, 2, "109000"},
      {Calc::EquipmentLease, {{1, "10000"}, {3, "5000"}}, 3, 0, "95000"},
      {Calc::EquipmentLease, {{5, "3"}, {4, "60"}}, 4, 1, "690"},
      {Calc::SavingsGoal, {{5, "9000"}, {3, "1000"}}, 3, 1, "19000"},
      {Calc::SavingsGoal, {{3, "1000"}, {5, "9000"}}, 5, 0, "99000"},
      {Calc::CapitalizedCost, {{3, "5000"}, {1, "10000"}}, 1, 2, "109000"},
      {Calc::DepreciationClassic, {{1, "10000"}, {3, "5000"}}, 3, 1, "59000"},
  };
  for (const Case& c : cases) {
    w.ChangeCalculation(c.id);
    for (const auto& [field, text] : c.before) w.FieldInput(field).SetText(text);
    OTEditNumberField& typed = w.FieldInput(c.typed);
    typed.SetSelStart(c.caret);
    typed.TypeKey("9");
    EXPECT_EQ(typed.Text(), c.after) << c.id << " FieldInput(" << c.typed << ")";
    EXPECT_EQ(typed.SelStart(), c.caret + 1) << c.id << " FieldInput(" << c.typed << ")";
  }
}

TEST_F(CrossFieldLimits, ARestoreEndsWithTheLimitsFollowingTheRestoredValues) {
  // A switch empties the fields before it sets them up and restores the saved inputs.
  WMain& w = OpenFields([](WMainSteps& s) {
    s.InputClearAll.Bind([](WMain& w) {
      for (int i = 0; i < 6; ++i) w.FieldInput(i).SetText("");
    });
  });
  struct Case {
    std::int32_t id;
    const char* step;
    Texts restored;  // in the order the restore writes them
    std::vector<std::pair<int, std::string>> limits;
  };
  const double maxAmt = MMinMax::gMaxAmt;
  const std::vector<Case> cases = {
      {Calc::Balloon,
       "PropertiesBalloonLoan",
       {{0, "5"}, {3, "10"}, {4, "80000"}, {5, "20000"}},
       {{4, Range(20000, maxAmt)}, {5, Range(0, 80000)}}},
      {Calc::EquipmentLease,
       "PropertiesEquipmentLease",
       {{0, "5"}, {1, "50000"}, {2, "1"}, {3, "10000"}, {4, "36"}, {5, "2"}},
       {{1, Range(10000, maxAmt)}, {3, Range(0, 50000)}, {4, Range(12, 120)}, {5, Range(0, 8)}}},
      {Calc::SavingsGoal,
       "PropertiesSavings",
       {{0, "5"}, {3, "1000"}, {4, "100"}, {5, "9000"}},
       {{3, Range(0, 9000)}, {5, Range(1000, maxAmt)}}},
      {Calc::CapitalizedCost,
       "PropertiesCapCost",
       {{0, "5"}, {1, "8000"}, {2, "5"}, {3, "1500"}, {4, "100"}, {5, "10"}},
       {{1, Range(1500, maxAmt)}, {3, Range(0, 8000)}}},
      {Calc::DepreciationClassic,
       "PropertiesDepreciationClassic",
       {{1, "8000"}, {2, "5"}, {3, "1500"}},
       {{1, Range(1500, maxAmt)}, {3, Range(0, 8000)}}},
  };
  for (const Case& c : cases) {
    w.ChangeCalculation(c.id);
    log.Clear();
    w.IsRestoring = true;
    for (const auto& [field, text] : c.restored) w.FieldInput(field).SetText(text);
    w.IsRestoring = false;
    EXPECT_EQ(log.Count(c.step), static_cast<int>(c.restored.size())) << c.id << ": one step per text written";
    for (const auto& [field, limits] : c.limits) EXPECT_EQ(Limits(w.FieldInput(field)), limits) << c.id << " " << field;
    for (const auto& [field, text] : c.restored) EXPECT_TRUE(w.FieldInput(field).IsValid) << c.id << " " << field;
  }
}
