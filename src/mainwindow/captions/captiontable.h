#pragma once
// The caption tables of the main window: per calculation id, what the caption step writes. One
// table per group of calculations (captionsrates.cpp, captionsloans.cpp ...), read by one
// interpreter (captionrow.cpp) that applies a row in a fixed order:
//   the details flag; the effects placed after it; the dates column; the Currency menu mark;
//   the result layout; the effects placed before the labels; labels 0 to 5, each followed by
//   the effects placed after it; captions 0 to 3 likewise; the effects placed at the end.
// Texts are named by their catalogue functions and looked up in the current language each
// time a row is applied; the tables never hold a text.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "prefs/cxdocvalues.h"

class WMain;
class PopupChoices;

namespace captions {

using Text = std::string (*)(std::string_view language);

// The text of a label or caption: left as it is, the empty text, a catalogue text, or one
// composed of catalogue texts.
struct Entry {
  enum class Kind : std::uint8_t {
    Unset,      // the row does not set it: it keeps the text of the calculation shown before
    Empty,      // ""
    Text,       // first
    Joined,     // first + " " + second
    Colon,      // first + ":"
    ChopColon,  // first without its last character + ":"
    Date,       // the date caption of this label's row in the date-label table
  };
  Kind kind = Kind::Unset;
  Text first = nullptr;
  Text second = nullptr;
};

inline constexpr Entry kUnset{};
inline constexpr Entry kEmpty{Entry::Kind::Empty};
inline constexpr Entry kDate{Entry::Kind::Date};
constexpr Entry T(Text text) { return {Entry::Kind::Text, text}; }
constexpr Entry Joined(Text first, Text second) { return {Entry::Kind::Joined, first, second}; }
constexpr Entry Colon(Text text) { return {Entry::Kind::Colon, text}; }
constexpr Entry ChopColon(Text text) { return {Entry::Kind::ChopColon, text}; }

using Labels = std::array<Entry, 6>;
using Captions = std::array<Entry, 4>;
inline constexpr Labels kNoLabels{};
inline constexpr Captions kNoCaptions{};

// Where in the order of a row an effect runs.
struct Place {
  enum class Where : std::uint8_t { AfterDetails, BeforeLabels, AfterLabel, AfterCaption, End };
  Where where = Where::End;
  std::int32_t index = 0;
};
constexpr Place AfterDetails() { return {Place::Where::AfterDetails}; }
constexpr Place BeforeLabels() { return {Place::Where::BeforeLabels}; }
constexpr Place AfterLabel(std::int32_t i) { return {Place::Where::AfterLabel, i}; }
constexpr Place AfterCaption(std::int32_t i) { return {Place::Where::AfterCaption, i}; }
constexpr Place AtEnd() { return {Place::Where::End}; }

using PopupOf = PopupChoices& (*)(WMain& w);
using Choice = std::int32_t CXDocValues::*;

// The texts one code of an option choice sets, with the effects that go with them.
struct Effect;
struct SubRow {
  std::int32_t code = 0;
  Labels labels = kNoLabels;
  Captions captions = kNoCaptions;
  std::span<const Effect> effects{};
};

// Everything a row does besides its texts, at its place in the row.
struct Effect {
  enum class Kind : std::uint8_t {
    RateField,        // FieldInput(index): visible, decimals, 0.01 to 100, percent
    ShowField,        // FieldInput(index) made visible, limits untouched
    HideField,        // FieldInput(index) hidden, limits untouched
    PlaceAfterPopup,  // LabelInput(index) 6 pixels right of the pop-up, in the listed languages
    ShowDateField,    // FieldDate(index) shown at the top of LabelInput(row)
    ShowButton,       // BevelButtonResult(index) shown
    HideButton,       // BevelButtonResult(index) hidden
    ShowPopup,        // the pop-up made visible
    HidePopup,        // the pop-up hidden
    StoreChoice,      // the document value `choice` set to `code`
    Option,           // the texts and effects of the sub-row whose code equals `choice`; of
                      // `otherwise` when no sub-row lists the code, else none
    Call,             // another step of the window
  };
  Kind kind;
  Place at;
  std::int32_t index = 0;
  std::int32_t row = 0;
  PopupOf popup = nullptr;
  std::span<const std::string_view> languages{};
  Choice choice = nullptr;
  std::int32_t code = 0;
  std::span<const SubRow> subRows{};
  const SubRow* otherwise = nullptr;
  void (*call)(WMain& w) = nullptr;
};

constexpr Effect RateField(Place at, std::int32_t field) { return {Effect::Kind::RateField, at, field}; }
constexpr Effect ShowField(Place at, std::int32_t field) { return {Effect::Kind::ShowField, at, field}; }
constexpr Effect HideField(Place at, std::int32_t field) { return {Effect::Kind::HideField, at, field}; }
constexpr Effect PlaceAfterPopup(Place at, std::int32_t label, PopupOf popup,
                                 std::span<const std::string_view> languages) {
  return {Effect::Kind::PlaceAfterPopup, at, label, 0, popup, languages};
}
constexpr Effect ShowDateField(Place at, std::int32_t field, std::int32_t row) {
  return {Effect::Kind::ShowDateField, at, field, row};
}
constexpr Effect ShowButton(Place at, std::int32_t button) { return {Effect::Kind::ShowButton, at, button}; }
constexpr Effect HideButton(Place at, std::int32_t button) { return {Effect::Kind::HideButton, at, button}; }
constexpr Effect ShowPopup(Place at, PopupOf popup) { return {Effect::Kind::ShowPopup, at, 0, 0, popup}; }
constexpr Effect HidePopup(Place at, PopupOf popup) { return {Effect::Kind::HidePopup, at, 0, 0, popup}; }
constexpr Effect StoreChoice(Place at, Choice choice, std::int32_t code) {
  Effect e{Effect::Kind::StoreChoice, at};
  e.choice = choice;
  e.code = code;
  return e;
}
constexpr Effect Option(Place at, Choice choice, std::span<const SubRow> subRows, const SubRow* otherwise = nullptr) {
  Effect e{Effect::Kind::Option, at};
  e.choice = choice;
  e.subRows = subRows;
  e.otherwise = otherwise;
  return e;
}
constexpr Effect Call(Place at, void (*call)(WMain& w)) {
  Effect e{Effect::Kind::Call, at};
  e.call = call;
  return e;
}

// One calculation's row. Each id has one row in all the tables.
struct CaptionRow {
  std::int32_t calculation = 0;
  // The calculation has a details schedule (WMain::HasSchedule).
  bool details = false;
  // CXCalcValues.CanShowPeriodsDates; not set keeps the False of the resets.
  std::optional<bool> datesColumn{};
  // The current currency is marked again in the Currency menu.
  bool currencyMenu = false;
  // The code given to ResultsSetup; not set makes no layout call.
  std::optional<std::int32_t> layout{};
  Labels labels = kNoLabels;
  Captions captions = kNoCaptions;
  std::span<const Effect> effects{};
};

// The tables of the groups.
std::span<const CaptionRow> RatesPaymentsMiscellaneousCaptions();
std::span<const CaptionRow> LoansCaptions();
std::span<const CaptionRow> BondsOptionsCaptions();
std::span<const CaptionRow> AssetsDatesInterestCaptions();
std::span<const CaptionRow> LifeCaptions();

// The row of the calculation, or nullptr for an id that names no calculation with captions.
const CaptionRow* FindCaptionRow(std::int32_t calculation);
// Applies the row to the window, in the order above.
void ApplyCaptionRow(WMain& w, const CaptionRow& row);
// The text of an entry of label `row` (Date entries look the row up in the date-label table)
// of the calculation; nothing for Unset.
std::optional<std::string> EntryText(const Entry& entry, std::int32_t calculation, std::int32_t row);

}  // namespace captions
