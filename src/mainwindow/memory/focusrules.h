#pragma once
// Which control each calculation gives the keyboard focus back to, from the input rows
// remembered in WMain::SavedFocusField: per calculation an ordered list of tests, each a set of rows
// (any one of them remembered) with an optional option condition and its control, then a
// default control or none.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace memory {

// A number field FieldInput(index) or a date field FieldDate(index); None names no control.
struct FocusTarget {
  enum class Kind : std::uint8_t { None, Number, Date };
  Kind kind = Kind::None;
  std::int32_t index = 0;
  friend bool operator==(const FocusTarget&, const FocusTarget&) = default;
};

// An option of the document values that a test asks for besides its rows.
enum class FocusCondition : std::uint8_t {
  Always,
  GradientShown,          // GradientType is not 0: the gradient field is shown
  CreditCardPaymentsPct,  // CreditCardPaymentType is 0: the minimum payment field is shown
};

struct FocusTest {
  std::uint8_t rows;  // bit k: row k remembered
  FocusCondition condition;
  FocusTarget target;
  // The control taken instead when `target` is hidden; None when there is no alternative.
  FocusTarget whenHidden;
};

struct FocusRule {
  std::vector<FocusTest> tests;
  FocusTarget otherwise;  // None: no choice, the first visible input takes the focus
};

// The option values a rule reads.
struct FocusOptions {
  std::int32_t gradientType = 0;
  std::int32_t creditCardPaymentType = 0;
};

// The rule of a calculation id, or null for an id without a rule.
const FocusRule* FocusRuleOf(std::int32_t calculation);

// The control a rule names for the remembered rows: that of its first test to hold, else its
// default. `shown` answers whether a control is visible, for a test with an alternative.
FocusTarget ChooseFocus(const FocusRule& rule, const std::array<bool, 6>& remembered, const FocusOptions& options,
                        const std::function<bool(const FocusTarget&)>& shown);

}  // namespace memory
