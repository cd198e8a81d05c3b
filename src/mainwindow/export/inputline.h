#pragma once
// The vocabulary of the input lines that a saved calculation and its printout list: one line per
// input, built from what the main window shows at that moment (label captions, field texts as
// they stand, the selected rows of the option pop-ups). Nothing is parsed or recomputed.
//
// A line is a caption part, a value part and a unit suffix, written in the saved text as
//   caption TAB value suffix LF
// and printed as the caption at the left margin, an optional notation at the middle and the
// value with its suffix right-aligned at the right margin, followed by one or two line advances.
// Both media read the same lines; the few lines that only one of them has say so.
#include <cstdint>
#include <string>
#include <vector>

class WMain;
namespace platform {
class PopupMenu;
}

namespace inputlines {

// The option pop-ups whose selected row a line reads.
enum class Popup {
  Periods0,  // compounding periods per year
  Periods1,  // payment periods per year
  Duration,
  Annuity,
  Gradient,
  FindRatePayment,
  FindValue,
  InvestmentOccurs,
  OptionCallPut,
  CreditCardPayment,
  LoanExtraPmtPPY,
  LifeAnnuityPPY,
  LifeTableCountry,
  LifeTableYear,
  DepreciationType,
  DepreciationMACRSLife,
  DepreciationMACRSConvention,
  MACRSStart,
  BondCouponFrequency,
  BondYieldQuote,
  DateAdjustmentDateSeries,
  HolidayCountry,
  YearLength,
  FixedVariableInterest,
  MainTable,
  DayCount,
  FactorCompoundingType,
  FactorPaymentType,
};

// One piece of a caption or value part.
struct Piece {
  enum class Kind {
    Label,            // caption of LabelInput(index)
    Field,            // text of FieldInput(index)
    Year,             // text of FieldInput(index), a year: kept as typed, never grouped
    Date,             // text of FieldDate(index)
    Fixed,            // text of LabelFixed(index)
    Row,              // selected row of the pop-up; empty when none is selected
    Text,             // the literal text
    RoundingCaption,  // "Rounding:"
    RoundingText,     // the text of the stored rounding mode
    // The caption of LabelInput(index) and the row of the pop-up joined by one blank: caption
    // first in Italian and French, row first in every other language.
    LanguageOrdered,
  };
  Kind kind = Kind::Text;
  std::int32_t index = 0;
  Popup popup = Popup::Periods0;
  const char* text = "";
};

inline Piece Label(std::int32_t i) { return {Piece::Kind::Label, i}; }
inline Piece Field(std::int32_t i) { return {Piece::Kind::Field, i}; }
inline Piece Year(std::int32_t i) { return {Piece::Kind::Year, i}; }
inline Piece Date(std::int32_t i) { return {Piece::Kind::Date, i}; }
inline Piece Fixed(std::int32_t i) { return {Piece::Kind::Fixed, i}; }
inline Piece Row(Popup p) { return {Piece::Kind::Row, 0, p}; }
inline Piece Text(const char* t) { return {Piece::Kind::Text, 0, Popup::Periods0, t}; }
inline Piece RoundingCaption() { return {Piece::Kind::RoundingCaption}; }
inline Piece RoundingText() { return {Piece::Kind::RoundingText}; }
inline Piece LanguageOrdered(std::int32_t label, Popup p) { return {Piece::Kind::LanguageOrdered, label, p}; }

enum class Suffix {
  None,
  Percent,        // " %"
  RecordPercent,  // the calculation record's " % " (prints as " %")
  Currency,       // the calculation record's currency suffix; empty with no currency chosen
};

// What a printed line shows at the middle.
struct Mark {
  enum class Kind { None, Notation, PrefixAlone };
  Kind kind = Kind::None;
  std::int32_t index = 0;
};
inline Mark Notation(std::int32_t i) { return {Mark::Kind::Notation, i}; }
inline Mark PrefixAlone(std::int32_t i) { return {Mark::Kind::PrefixAlone, i}; }

enum class Medium { Both, Export, Print };

using Condition = bool (*)(WMain& w);

struct InputLine {
  std::vector<Piece> caption;
  std::vector<Piece> value;
  Suffix suffix = Suffix::None;
  // A line without a value part is its caption alone: no TAB, no value, no suffix.
  bool hasValue = true;
  Condition when = nullptr;  // nullptr: always
  Mark mark{};
  std::int32_t linesAfter = 1;
  Medium medium = Medium::Both;

  InputLine If(Condition c) const {
    InputLine l = *this;
    l.when = c;
    return l;
  }
  InputLine With(Mark m) const {
    InputLine l = *this;
    l.mark = m;
    return l;
  }
  // Leaves an empty printed line below this one.
  InputLine Blank() const { return Advance(2); }
  InputLine Advance(std::int32_t lines) const {
    InputLine l = *this;
    l.linesAfter = lines;
    return l;
  }
  InputLine Only(Medium m) const {
    InputLine l = *this;
    l.medium = m;
    return l;
  }
};

inline InputLine Line(std::vector<Piece> caption, std::vector<Piece> value, Suffix suffix = Suffix::None) {
  return {std::move(caption), std::move(value), suffix};
}
// The common line: a label's caption and the number field of the same row.
inline InputLine NumberLine(std::int32_t i, Suffix suffix = Suffix::None) {
  return Line({Label(i)}, {Field(i)}, suffix);
}
inline InputLine PopupLine(std::int32_t label, Popup p) { return Line({Label(label)}, {Row(p)}); }
inline InputLine DateLine(std::int32_t label, std::int32_t date) { return Line({Label(label)}, {Date(date)}); }
inline InputLine CaptionOnly(std::vector<Piece> caption) {
  InputLine l{std::move(caption), {}};
  l.hasValue = false;
  return l;
}

using Lines = std::vector<InputLine>;

inline Lines Join(Lines first, const Lines& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}
// The lines with an empty printed line after the last.
inline Lines Blank(Lines lines) {
  if (!lines.empty()) lines.back() = lines.back().Blank();
  return lines;
}

// The five lines that the loans, payments and miscellaneous calculations begin with (all of them
// or the first `count`): the rate, the rows of the two periods-per-year pop-ups, the term with
// the unit of the duration pop-up, and the amount of field 4.
Lines BasicPaymentLines(std::size_t count = 5);

// The lines of the calculation, in order, in both media; nullptr for an id without input lines.
const Lines* LinesOf(std::int32_t calculation);

platform::PopupMenu& PopupOf(WMain& w, Popup p);

// The text of a caption or value part as the window shows it now.
std::string PartText(WMain& w, const std::vector<Piece>& pieces);
std::string SuffixText(WMain& w, Suffix suffix);
// Whether the line belongs to the medium and its condition holds now.
bool Writes(WMain& w, const InputLine& line, Medium medium);

}  // namespace inputlines
