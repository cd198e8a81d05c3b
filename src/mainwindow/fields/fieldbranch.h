#pragma once
// The form in which each calculation's fields are written for the field-property step: one
// branch per calculation, an ordered list of effects on the window's fields, and the tab order
// that ends it. A branch runs its effects in the order written, so a step such as the term
// limits sees the fields set before it and not those set after it; a condition is read when
// its effect runs.
//
// A shown number field gets visibility, integer flag, limits and kind (the five-argument
// Properties); a hidden one gets only its visibility, keeping its limits and kind for the next
// calculation that shows it, and its text while the calculation stays (a switch of calculation
// empties every field). An effect whose condition does not hold does nothing, so a
// stored option code that matches none of a field's rows leaves that field as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class WMain;

namespace fields {

// Number-input types: how a field's text is written again when it loses the focus.
enum Kind : std::int32_t { kPercent = 0, kAmount = 1, kCount = 2 };
inline constexpr bool kInteger = true;
inline constexpr bool kReal = false;

// The window's named maxima, read at the moment the effect runs.
enum class Named { None, MaxAmt, MaxPmt, MaxGradient, MaxAge };

// A limit: a fixed number, or a named maximum times a factor (-1 for -gMaxGradient).
struct Limit {
  double value = 0;
  Named named = Named::None;
  constexpr Limit(double v) : value(v) {}  // NOLINT: a number is a fixed limit
  constexpr Limit(double factor, Named n) : value(factor), named(n) {}
  constexpr Limit operator-() const { return Limit(-value, named); }
};
inline constexpr Limit gMaxAmt{1, Named::MaxAmt};
inline constexpr Limit gMaxPmt{1, Named::MaxPmt};
inline constexpr Limit gMaxGradient{1, Named::MaxGradient};
inline constexpr Limit MaxAge{1, Named::MaxAge};

// The option codes of the document values that a branch reads.
enum class Option {
  None,
  GradientType,
  FindRatePaymentType,
  CreditCardPaymentType,
  FixedVariableInterest,
  BondYieldQuote,
  DepreciationTypeClassic
};

// Holds while the option has one of the codes (four at most), or with `otherThan` none of them.
struct Condition {
  Option option = Option::None;
  std::array<std::int32_t, 4> codes{};
  std::int32_t count = 0;
  bool otherThan = false;

  constexpr bool Matches(std::int32_t code) const {
    bool listed = false;
    for (std::int32_t i = 0; i < count; ++i) listed = listed || codes[static_cast<std::size_t>(i)] == code;
    return listed != otherThan;
  }
};

enum class Action {
  Show,           // field: visible, integer, minimum, maximum, kind
  Hide,           // field: visibility only
  TermLimits,     // the term field's limits from the term unit and the periods per year
  DateOnRow,      // date field `index` shown on the row `row` (the top of that row's caption)
  FieldOnRow,     // number field `index` moved to the row `row`
  AgeLimits,      // the starting limits of the ages and terms of a life calculation
  AgeTermLimits,  // the same for the current age and the term of 51 and 52, without the dispatcher
};

struct Effect {
  Action action = Action::Show;
  std::int32_t index = 0;
  bool integer = false;
  Limit minimum = 0;
  Limit maximum = 0;
  std::int32_t kind = kPercent;
  std::int32_t row = 0;
  Condition when{};

  // Holds only while the option has one of the codes.
  constexpr Effect If(Option option, std::initializer_list<std::int32_t> codes) const {
    return With(option, codes, false);
  }
  // Holds while the option has none of the codes.
  constexpr Effect IfNot(Option option, std::initializer_list<std::int32_t> codes) const {
    return With(option, codes, true);
  }
  constexpr Effect With(Option option, std::initializer_list<std::int32_t> codes, bool otherThan) const {
    Effect e = *this;
    e.when = {option, {}, 0, otherThan};
    for (std::int32_t code : codes)
      if (e.when.count < static_cast<std::int32_t>(e.when.codes.size()))
        e.when.codes[static_cast<std::size_t>(e.when.count++)] = code;
    return e;
  }
};

constexpr Effect Show(std::int32_t field, bool integer, Limit minimum, Limit maximum, std::int32_t kind) {
  return {Action::Show, field, integer, minimum, maximum, kind};
}
constexpr Effect Hide(std::int32_t field) { return {Action::Hide, field}; }
constexpr Effect TermLimits() { return {Action::TermLimits}; }
constexpr Effect DateOnRow(std::int32_t date, std::int32_t row) {
  Effect e{Action::DateOnRow, date};
  e.row = row;
  return e;
}
constexpr Effect FieldOnRow(std::int32_t field, std::int32_t row) {
  Effect e{Action::FieldOnRow, field};
  e.row = row;
  return e;
}
constexpr Effect AgeLimits() { return {Action::AgeLimits}; }
constexpr Effect AgeTermLimits() { return {Action::AgeTermLimits}; }

// A control of a branch's own tab order.
struct TabStop {
  bool date = false;  // FieldDate(index) rather than FieldInput(index)
  std::int32_t index = 0;
  std::int32_t tabIndex = 0;
};
constexpr TabStop NumberTab(std::int32_t field, std::int32_t tabIndex) { return {false, field, tabIndex}; }
constexpr TabStop DateTab(std::int32_t date, std::int32_t tabIndex) { return {true, date, tabIndex}; }

enum class TabOrder {
  Default,  // FieldInput(i) takes the tab index i
  Own,      // the branch's tab stops; the other controls keep theirs
  Keep,     // no tab index changes: the previous calculation's order stays
};

struct Branch {
  std::int32_t calculation = 0;
  std::vector<Effect> effects{};
  TabOrder tabOrder = TabOrder::Default;
  std::vector<TabStop> tabStops{};
};

// The branches of each group of the Calculation menu.
const std::vector<Branch>& RatesBranches();
const std::vector<Branch>& PaymentsBranches();
const std::vector<Branch>& LoansBranches();
const std::vector<Branch>& AssetsBranches();
const std::vector<Branch>& MiscellaneousBranches();
const std::vector<Branch>& DatesBranches();
const std::vector<Branch>& InterestBranches();
const std::vector<Branch>& OptionsBranches();
const std::vector<Branch>& BondsBranches();
const std::vector<Branch>& LifeBranches();

// The branch of a calculation, or nullptr for an id outside the 55.
const Branch* FindBranch(std::int32_t calculation);

// Runs a branch on the window: its effects in order, then its tab order.
void RunBranch(WMain& w, const Branch& branch);

}  // namespace fields
