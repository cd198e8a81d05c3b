#pragma once
// The table of the main window's replaceable steps: the per-calculation steps that the folders
// beside behaviour/ own (fields, rules, calculate, captions, notation, popups, memory, details,
// export, printing). WMain has one method per step, named and called as the design names it
// (w.ChangeLabels(), w.DateProperties(k), w.InputFilled()); each method only calls its slot here.
//
// Every slot starts with a placeholder: a step without a result does nothing, InputFilled,
// InputNumbersFilled and InputDatesFilled answer false, CalculateTable returns its start value.
// With placeholders only, the window opens, switches calculations and takes typing, and
// calculates nothing. Each folder puts its steps in with one function (BindFieldsSteps, ...),
// and BindMainWindowSteps (mainwindow/mainwindowsteps.h) calls all of them for the program.
//
// A step's body is a free function of its folder taking the window first:
//   void ChangeLabels(WMain& w);                steps.ChangeLabels.Bind(ChangeLabels);
// Steps of one folder reach those of another only through the window's methods.
//
// For tests, RecordInto makes every slot append its name and arguments to a StepLog before its
// body runs; binding a body (a canned answer, a fake) keeps the recording.
#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class WMain;
class WMainSteps;
namespace CanvasDrawing {
class TextMeasure;
}
namespace platform {
class CellGraphics;
struct DragItem;
}

// The calls of the window's steps in the order they ran: "ChangeLabels()", "DateProperties(0)",
// "DetailShow(true)", "SetYearFromCountry(\"USA2000F\")".
class StepLog {
public:
  std::vector<std::string> calls;
  // Runs as each call is recorded, before the step's body: a test reads the window's state there.
  std::function<void(WMain&, const std::string& call)> watch;

  void Record(WMain& w, std::string call);
  void Clear() { calls.clear(); }
  // The step names of the calls, without their arguments.
  std::vector<std::string> Names() const;
  // How often a step ran (a name), or a call with these arguments (a full call text).
  int Count(std::string_view nameOrCall) const;
  // Where the first such call stands in the log, from position `from` on; -1 when none.
  int Position(std::string_view nameOrCall, int from = 0) const;
};

class StepBase {
public:
  StepBase(const StepBase&) = delete;
  StepBase& operator=(const StepBase&) = delete;
  virtual ~StepBase() = default;
  const std::string& Name() const { return name_; }
  // Whether a body replaced the placeholder.
  virtual bool Bound() const = 0;
  // Back to the placeholder.
  virtual void Unbind() = 0;

protected:
  StepBase(WMainSteps* table, const char* name);
  void Record(WMain& w, const std::string& arguments) const;

private:
  friend class WMainSteps;
  std::string name_;
  StepLog* log_ = nullptr;
};

namespace stepdetail {
// How an argument is written in a StepLog.
template <class T>
std::string ArgumentText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
  else if constexpr (std::is_integral_v<T>) return std::to_string(value);
  else if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return "\"" + std::string(std::string_view(value)) + "\"";
  } else {
    return "-";  // a context object, such as the renderer's font metrics
  }
}

template <class... Args>
std::string ArgumentsText(const Args&... args) {
  std::string text;
  ((text += (text.empty() ? "" : ", ") + ArgumentText(args)), ...);
  return text;
}
}  // namespace stepdetail

template <class Signature>
class Step;

template <class R, class... Args>
class Step<R(Args...)> final : public StepBase {
public:
  using Body = std::function<R(WMain&, Args...)>;

  // placeholder: what the slot does until a body is bound; by default nothing, answering a
  // value-initialised result (false, 0).
  Step(WMainSteps* table, const char* name, Body placeholder = {})
      : StepBase(table, name), placeholder_(placeholder ? std::move(placeholder) : Nothing()) {}

  void Bind(Body body) { body_ = std::move(body); }
  // A canned answer, for tests.
  template <class V = R>
    requires(!std::is_void_v<V>)
  void Answer(V value) {
    body_ = [value](WMain&, Args...) { return value; };
  }
  bool Bound() const override { return static_cast<bool>(body_); }
  void Unbind() override { body_ = nullptr; }

  R operator()(WMain& w, Args... args) const {
    Record(w, stepdetail::ArgumentsText(args...));
    const Body& run = body_ ? body_ : placeholder_;
    return run(w, std::forward<Args>(args)...);
  }

private:
  static Body Nothing() {
    return [](WMain&, Args...) -> R {
      if constexpr (!std::is_void_v<R>) return R{};
    };
  }
  Body placeholder_;
  Body body_;
};

class WMainSteps {
public:
  WMainSteps() = default;
  // The slots register themselves with their table: a table is never copied or moved.
  WMainSteps(const WMainSteps&) = delete;
  WMainSteps& operator=(const WMainSteps&) = delete;

  // Every slot, in the order of this table.
  const std::vector<StepBase*>& All() const { return steps_; }
  StepBase* Find(std::string_view name) const;
  // Every slot records its calls into the log from now on.
  void RecordInto(StepLog& log);

private:
  friend class StepBase;
  // Declared before the slots, so that it exists when they register.
  std::vector<StepBase*> steps_;

public:
  // Per-calculation input fields (fields/): which fields show, with their limits and tab order,
  // and the limits that follow the field just edited (its index k).
  Step<void()> ChangeFieldProperties{this, "ChangeFieldProperties"};
  Step<void()> SetTabIndexesInput012345{this, "SetTabIndexesInput012345"};
  Step<void(std::int32_t k)> DateProperties{this, "DateProperties"};
  Step<void(std::int32_t k)> PropertiesAge{this, "PropertiesAge"};
  Step<void(std::int32_t k)> PropertiesBalloonLoan{this, "PropertiesBalloonLoan"};
  Step<void(std::int32_t k)> PropertiesSavings{this, "PropertiesSavings"};
  Step<void(std::int32_t k)> PropertiesEquipmentLease{this, "PropertiesEquipmentLease"};
  Step<void(std::int32_t k)> PropertiesCapCost{this, "PropertiesCapCost"};
  Step<void(std::int32_t k)> PropertiesDepreciationClassic{this, "PropertiesDepreciationClassic"};

  // Input rules and calculation helpers (rules/).
  Step<bool()> InputNumbersFilled{this, "InputNumbersFilled"};
  Step<void()> YearsPeriodsChangeProperties{this, "YearsPeriodsChangeProperties"};
  Step<void()> YearsPeriodsChangeFromPaymentPeriods{this, "YearsPeriodsChangeFromPaymentPeriods"};
  Step<void()> YearsPeriodsChangeFromYearsPeriodsInputLabel{this, "YearsPeriodsChangeFromYearsPeriodsInputLabel"};
  Step<void()> CurrencyConvert{this, "CurrencyConvert"};
  Step<void(std::int32_t mode)> ShowPeriodsDates{this, "ShowPeriodsDates"};
  Step<void(std::int32_t row, const std::string& date, const std::string& period)> UpdatePeriodsDatesRow{
      this, "UpdatePeriodsDatesRow"};
  Step<double(double startValue, std::int32_t startDay, std::int32_t endDay, double addRate)> CalculateTable{
      this, "CalculateTable", [](WMain&, double startValue, std::int32_t, std::int32_t, double) { return startValue; }};
  Step<void()> CalculateParameters{this, "CalculateParameters"};
  Step<void()> CalculateMaxTerm{this, "CalculateMaxTerm"};
  Step<void()> CheckTooBig{this, "CheckTooBig"};
  Step<void(bool calculating)> Calculating{this, "Calculating"};

  // Calculation dispatcher (calculate/).
  Step<void()> Calculate{this, "Calculate"};

  // Result and input captions (captions/).
  Step<void()> ChangeLabels{this, "ChangeLabels"};

  // Units, notation and result layout (notation/).
  Step<void()> ChangeISOCodes{this, "ChangeISOCodes"};
  Step<void()> ChangeNotation{this, "ChangeNotation"};
  Step<void()> UpdateNotation{this, "UpdateNotation"};
  Step<void(std::int32_t compoundingType, std::int32_t paymentType)> ChangeLabelsFactors{this, "ChangeLabelsFactors"};
  Step<void(std::int32_t compoundingType, std::int32_t paymentType)> ChangeLabelsFactorValues{
      this, "ChangeLabelsFactorValues"};
  Step<void()> ChangeLifeAnnuityResultLabel{this, "ChangeLifeAnnuityResultLabel"};
  Step<void(std::int32_t layout)> ResultsSetup{this, "ResultsSetup"};
  Step<void()> ResultsResized{this, "ResultsResized"};
  Step<void()> ChangeLabelsDates{this, "ChangeLabelsDates"};

  // Option pop-ups and per-language layout (popups/).
  Step<void()> ChangePopups{this, "ChangePopups"};
  Step<void()> LanguageSpecific{this, "LanguageSpecific"};
  Step<void()> CheckLoanExtraPmtsPopup{this, "CheckLoanExtraPmtsPopup"};
  Step<void()> PopupMACRSSetup{this, "PopupMACRSSetup"};
  Step<void()> PopupMainTableSetup{this, "PopupMainTableSetup"};
  Step<void()> ReadLifeTable{this, "ReadLifeTable"};
  Step<void(const std::string& lifeTableFile)> SetYearFromCountry{this, "SetYearFromCountry"};
  Step<void(std::int32_t kind)> PopupDurationSetup{this, "PopupDurationSetup"};
  Step<std::int32_t()> IndexForHolidayCountryKey{this, "IndexForHolidayCountryKey"};
  Step<void(const std::string& lifeTableFile)> SetCountryAndYearPopups{this, "SetCountryAndYearPopups"};
  Step<bool()> PopupLifeTableCountriesMatchDictCountries{this, "PopupLifeTableCountriesMatchDictCountries"};

  // Input memory (memory/).
  Step<bool()> InputFilled{this, "InputFilled"};
  Step<bool()> InputDatesFilled{this, "InputDatesFilled"};
  Step<void(std::int32_t fieldIndex, std::int32_t slot)> InputSaveField{this, "InputSaveField"};
  Step<void(std::int32_t index, std::int32_t slot)> InputRestoreField{this, "InputRestoreField"};
  Step<void()> InputSave{this, "InputSave"};
  Step<void()> InputClear{this, "InputClear"};
  Step<void(std::int32_t mode)> InputRestoreSaved{this, "InputRestoreSaved"};
  Step<void(bool empty)> InputSaveDates{this, "InputSaveDates"};
  Step<void()> InputRestoreDates{this, "InputRestoreDates"};
  Step<void()> DateConvert{this, "DateConvert"};
  Step<void()> InputSaveFocusField{this, "InputSaveFocusField"};
  Step<void(std::int32_t k)> InputSaveFocusDate{this, "InputSaveFocusDate"};
  Step<void()> InputRestoreFocusField{this, "InputRestoreFocusField"};
  Step<void()> ClearFocusData{this, "ClearFocusData"};
  Step<void()> DisplayFocusData{this, "DisplayFocusData"};
  Step<void()> ResetValues{this, "ResetValues"};
  Step<void(std::int32_t k)> ChangeLifeAnnuityAmount{this, "ChangeLifeAnnuityAmount"};

  // Details schedule computation (details/).
  Step<void()> CalculateDetails{this, "CalculateDetails"};

  // Details table display (details/), with the handlers of the details list and its heading
  // canvas; x and y are pixels from the list's top left corner.
  Step<void(bool show)> DetailShow{this, "DetailShow"};
  Step<void()> DetailChange{this, "DetailChange"};
  Step<void(std::int32_t rows)> DetailSetup{this, "DetailSetup"};
  Step<void()> DetailResized{this, "DetailResized"};
  // The columns of the details list: count and minimum widths ("75, 80, 80, 80, 80"), headings
  // joined by "@", and the alignment of the current calculation.
  Step<void(std::int32_t count, const std::string& widths)> DetailColumnsAndWidths{this, "DetailColumnsAndWidths"};
  Step<void(const std::string& headings)> DetailHeadersValue{this, "DetailHeadersValue"};
  Step<void()> DetailHeadingAlignment{this, "DetailHeadingAlignment"};
  Step<void(std::int32_t kind)> SaveDetails{this, "SaveDetails"};
  Step<void()> DetailField_Open{this, "DetailField_Open"};
  Step<void()> DetailField_GotFocus{this, "DetailField_GotFocus"};
  Step<void()> DetailField_LostFocus{this, "DetailField_LostFocus"};
  Step<void()> DetailField_MouseEnter{this, "DetailField_MouseEnter"};
  Step<bool(std::int32_t x, std::int32_t y)> DetailField_MouseDown{this, "DetailField_MouseDown"};
  Step<void(std::int32_t x, std::int32_t y)> DetailField_MouseUp{this, "DetailField_MouseUp"};
  Step<void(std::int32_t x, std::int32_t y)> DetailField_MouseMove{this, "DetailField_MouseMove"};
  Step<bool(platform::CellGraphics& g, std::int32_t row, std::int32_t column)> DetailField_CellBackgroundPaint{
      this, "DetailField_CellBackgroundPaint"};
  // The drag text of the selected rows goes onto `drag`; true lets the drag start.
  Step<bool(platform::DragItem& drag, std::int32_t row)> DetailField_DragRow{this, "DetailField_DragRow"};
  Step<void()> HeaderCanvas_Open{this, "HeaderCanvas_Open"};
  Step<void(CanvasDrawing::TextMeasure& measure)> HeaderCanvas_Paint{this, "HeaderCanvas_Paint"};

  // Details export (export/).
  Step<void()> SaveDetailsSetup{this, "SaveDetailsSetup"};

  // Results printing (printing/).
  Step<void()> PrintResults{this, "PrintResults"};
  // The text size of the printout's body in points: 9, or 8 for a wide details table.
  Step<std::int32_t()> SetPrintDetailsSize{this, "SetPrintDetailsSize",
                                           [](WMain&) -> std::int32_t { return 9; }};
  // The page total of the coming printout, left in the printing helpers.
  Step<void()> PrintCountPages{this, "PrintCountPages"};
};
