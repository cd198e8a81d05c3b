// Typing and deferred calculation: results follow the inputs. Every edit of a number or date
// field clears the results, updates the limits that depend on other inputs and, once the
// calculation's inputs are complete, calculates: at once while the details area is closed,
// otherwise 500 ms after the last edit, the schedule another 500 ms later. The calculations of
// the start (nothing typed yet) run at once and show their schedule as soon as it is computed.
//
// Arming a timer that already waits restarts its period (Timer::SetMode), so the calculation
// runs 500 ms after the last keystroke. Nothing cancels an armed timer when the calculation
// changes: each timer's action tests the inputs and the flags again when it fires.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace G = MGlobalsAndConstants;

namespace {
enum { kTypingPercent = 0, kTypingAmount = 1, kTypingCount = 2 };

// The number as the system writes it without grouping, as few decimals as it needs: a year
// stays "2012".
std::string PlainNumber(double value) {
  char text[32];
  std::string plain(text, std::to_chars(text, text + sizeof text, value).ptr);
  if (const auto point = plain.find('.'); point != std::string::npos) plain.replace(point, 1, G::gDecSep);
  return plain;
}

// A valid number written again in the system's format: an amount with at least the currency's
// decimals, a percentage with at least the percentage decimals, a count without decimals (a
// year of the bank holidays without grouping). The rewrite raises the field's TextChange.
void WriteInSystemFormat(OTEditNumberField& field, std::int32_t calculation) {
  switch (field.Type) {
    case kTypingAmount:
      field.Precision = std::max(field.Precision, MNumberFormatting::PrecisionCur());
      field.SetText(MNumberFormatting::FormatDoubleWP(field.Value, field.Precision));
      break;
    case kTypingPercent:
      field.Precision = std::max(field.Precision, G::gPercentageRounding);
      field.SetText(MNumberFormatting::FormatDoubleWP(field.Value, field.Precision));
      break;
    case kTypingCount:
      if (calculation == Calc::BankHolidays)
        field.SetText(PlainNumber(field.Value));
      else
        field.SetText(MNumberFormatting::FormatDoubleWP(field.Value, 0));
      break;
    default: break;
  }
}
}  // namespace

// Of two fields that bound each other, the other one's limits and help tag follow the field
// just edited, so that it is checked again against its new range.
void WMain::CrossFieldLimits(std::int32_t k) {
  switch (values->Calculation) {
    case Calc::Balloon: PropertiesBalloonLoan(k); break;
    case Calc::SavingsGoal: PropertiesSavings(k); break;
    case Calc::EquipmentLease: PropertiesEquipmentLease(k); break;
    case Calc::CapitalizedCost: PropertiesCapCost(k); break;
    case Calc::DepreciationClassic: PropertiesDepreciationClassic(k); break;
    default:
      if (IsALifeCalc(values->Calculation)) PropertiesAge(k);
      break;
  }
}

void WMain::FieldInput_TextChange(OTEditNumberField& field) {
  const std::int32_t k = field.Index();
  // A restore writes saved inputs back: only the limits between fields follow them.
  if (IsRestoring) {
    CrossFieldLimits(k);
    return;
  }
  if (DoingUpdate) return;
  DoingUpdate = true;
  if (values->Calculation == Calc::Factors) {
    ChangeLabelsFactorValues(values->FactorCompoundingType, values->FactorPaymentTypeValue);
  } else {
    std::array<bool, 6> wasValid{};
    for (std::size_t j = 0; j < wasValid.size(); ++j) wasValid[j] = FieldInput(static_cast<int>(j)).IsValid;
    CrossFieldLimits(k);
    // A field the user left while it was out of the range another input sets kept its text as
    // typed; brought into range by this edit, it is written as leaving it would have written it.
    for (std::size_t j = 0; j < wasValid.size(); ++j) {
      OTEditNumberField& other = FieldInput(static_cast<int>(j));
      if (static_cast<int>(j) != k && !wasValid[j] && other.IsValid && !other.HasFocus && other.Visible())
        WriteInSystemFormat(other, values->Calculation);
    }
  }
  DoingUpdate = false;
  OutputReset();
  // An empty or invalid field leaves the results empty.
  if (field.IsValid) InputChanged();
}

// A date handler does not look at IsRestoring.
void WMain::FieldDate_TextChange(OTEditDateField& field) {
  if (DoingUpdate) return;
  OutputReset();
  DoingUpdate = true;
  DateProperties(field.Index());
  DoingUpdate = false;
  if (InputFilled()) InputChanged();
}

// At start nothing was typed: no wait for more input.
void WMain::InputChanged() {
  if (InputFilled() && !IsRestoring) {
    if (values->DetailShown && !CalculatingAtStart)
      TimerWaitForMoreInput.SetMode(platform::Timer::ModeSingle);
    else
      Calculate();
  }
  DisplayFocusData();
}

// The deferred run still waiting on its timer would compute the schedule of the earlier input
// too: it goes with the run under way.
void WMain::CancelSchedule() {
  const bool waiting = WaitDetailCalculate.Mode() != platform::Timer::ModeOff;
  WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
  if (!scheduleWork.Cancel() && !waiting) return;
  ProgressBarCalculating.done();
}

// While another window is active its edits leave the results on screen; a schedule being
// computed for the earlier input is dropped all the same.
void WMain::OutputReset() {
  CancelSchedule();
  if (DeActivated) return;
  for (TBBevelButtonResult& button : BevelButtonResult) {
    button.SetResult("");
    button.Refresh();
  }
  cv->ResultsCalculated = false;
  if (DetailField.ListCount() > 0) DetailSetup(0);
  DetailString.SetEnabled(false);
}

void WMain::TimerWaitForMoreInput_Action() {
  TimerWaitForMoreInput.SetMode(platform::Timer::ModeOff);
  if (InputFilled() && !IsRestoring) Calculate();
}

// Inputs removed during the wait finish the waiting progress bar and fill nothing; filling the
// schedule finishes the bar itself.
void WMain::WaitDetailCalculate_Action() {
  if (!InputFilled()) ProgressBarCalculating.done();
  if (values->DetailShown && InputFilled()) CalculateDetails();
}

void WMain::TimerShowArrowDetails_Action() {
  TimerShowArrowDetails.SetMode(platform::Timer::ModeOff);
  const bool schedule = HasSchedule;
  PopupArrowDetails.SetVisible(schedule);
  DetailString.SetVisible(schedule);
}

void WMain::FieldInput_GotFocus(OTEditNumberField& field) {
  ClearFocusData();
  field.HasFocus = true;
  InputSaveFocusField();
  DisplayFocusData();
}

void WMain::FieldDate_GotFocus(OTEditDateField& field) {
  ClearFocusData();
  field.HasFocus = true;
  InputSaveFocusDate(field.Index());
  DisplayFocusData();
}

// A selection in the details list and one in a field never stand side by side.
void WMain::FieldInput_SelChange(OTEditNumberField&) {
  if (values->DetailShown) DetailField.DeSelectAll();
}

// A valid number is written again in the system's format when the user leaves its field. The
// rewrite raises the field's TextChange, which the window ignores while DoingUpdate is set.
void WMain::FieldInput_LostFocus(OTEditNumberField& field) {
  field.HasFocus = false;
  DoingUpdate = true;
  if (field.IsValid) WriteInSystemFormat(field, values->Calculation);
  DoingUpdate = false;
}

// A valid date typed with another separator or without leading zeros is shown in the system's
// date format once the user leaves its field.
void WMain::FieldDate_LostFocus(OTEditDateField& field) {
  field.HasFocus = false;
  DoingUpdate = true;
  if (field.IsValidDate) {
    const std::string shown = MDates::DaynumberToDateString(field.DayNumber);
    if (field.Text() != shown) field.SetText(shown);
  }
  DoingUpdate = false;
}
