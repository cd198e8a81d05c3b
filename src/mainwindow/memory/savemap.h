#pragma once
// Which input of each calculation is saved into which quantity slot (savedinputslots.h), and
// under which option codes. Saving the inputs runs a calculation's steps in order; restoring
// reads the same field-to-slot pairs, so the two directions never disagree.
//
// The restore writes the fields group by group (rates, the two periods pop-ups, amounts, counts
// and terms, option-dependent second inputs, deferment, dates), each group in the order of the
// calculation's steps: the order decides which cross-field limits a restored text meets. A
// step's group follows from its slot. Two kinds of step serve the restore alone: the date
// fields' limits after a date (set before the date in the term date, after it elsewhere), and
// fields that the calculation hides but whose slot the restore still writes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class CXDocValues;

namespace memory {

// The option codes of the document values that decide a field's slot.
enum class SaveOption {
  None,
  DurationType,
  GradientType,
  AnnuityType,
  CreditCardPaymentType,
  FindRatePaymentType,
  FindValueType,
  BondYieldQuote,
  OptionCallPut,
  DepreciationTypeClassic,
  FixedVariableInterest,
};

std::int32_t OptionCode(const CXDocValues& values, SaveOption option);

// Holds while the option has one of the codes, or with `otherThan` none of them.
struct SaveCondition {
  SaveOption option = SaveOption::None;
  std::array<std::int32_t, 2> codes{};
  std::int32_t count = 0;
  bool otherThan = false;

  bool Holds(const CXDocValues& values) const;
};

enum class SaveKind {
  Field,       // number field `index` into `slot`; date field 0 for the first-date slot
  Code,        // the code of PopupPeriods(index) into `slot`, as a value only
  Duration,    // field 3 into the periods slot with the term in periods, otherwise into the years
  Dates,       // both date fields into the first- and second-date slots
  DateLimits,  // restore only: the date fields' limits after date field `index` changed
};

// The restore groups, in the order they run.
enum RestoreGroup : std::int32_t {
  kGroupRates = 0,
  kGroupCompoundingPopup = 1,
  kGroupPaymentPopup = 2,
  kGroupAmounts = 3,
  kGroupCounts = 4,
  kGroupSecondInputs = 5,
  kGroupDeferment = 6,
  kGroupDates = 7,
  kRestoreGroups = 8,
};

struct SaveStep {
  SaveKind kind = SaveKind::Field;
  std::int32_t index = 0;
  std::int32_t slot = 0;
  // Both must hold.
  SaveCondition when{};
  SaveCondition also{};
  // Written by the restore but not saved: a field the calculation does not show.
  bool restoreOnly = false;

  // Adds a condition (the first free one of the two).
  SaveStep If(SaveOption option, std::initializer_list<std::int32_t> codes) const;
  SaveStep IfNot(SaveOption option, std::initializer_list<std::int32_t> codes) const;
  SaveStep RestoreOnly() const;
  bool Holds(const CXDocValues& values) const { return when.Holds(values) && also.Holds(values); }
  bool Saved() const { return !restoreOnly && kind != SaveKind::DateLimits; }
  std::int32_t Group() const;
};

// The steps of a calculation in the order they run; nullptr for an id that saves nothing.
const std::vector<SaveStep>* SaveStepsOf(std::int32_t calculation);

// One input and its slot under the current option codes.
struct SavedPair {
  enum class Input { Number, Date, Popup };
  Input input = Input::Number;
  std::int32_t index = 0;
  std::int32_t slot = 0;
  bool operator==(const SavedPair&) const = default;
};

// The inputs that saving the calculation writes under the option codes of `values`, in the
// order they are written.
std::vector<SavedPair> SavedPairs(const CXDocValues& values, std::int32_t calculation);

}  // namespace memory
