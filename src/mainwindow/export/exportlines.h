#pragma once
// The vocabulary of the export's input lines. Every input line is a caption, TAB, a value, an
// optional suffix and CR, appended to the export buffer; the caption and value forms read the
// main window's controls exactly as they are shown (label captions, field texts as typed, the
// selected rows of the option pop-ups), and nothing is parsed or recomputed.
//
// A calculation's lines are written with these pieces, for example
//   exportlines::PercentLine(w, 0);                           // LabelInput(0) TAB FieldInput(0) " %"
//   exportlines::Line(exportlines::Label(w, 1), exportlines::Choice(w.PopupPeriods(0)));
#include <cstdint>
#include <string>
#include <string_view>

class WMain;
namespace platform {
class PopupMenu;
}

namespace exportlines {

inline constexpr std::string_view kCR = "\r";
inline constexpr std::string_view kTab = "\t";
// The export's own percent suffix, a blank and a percent sign (the record's PctString has a
// blank after it too).
inline constexpr std::string_view kPercent = " %";
inline constexpr std::string_view kPlaceholder = "??";

// Appends text to the export buffer in the body style.
void Append(std::string_view text);
// caption, TAB, value, suffix, CR.
void Line(std::string_view caption, std::string_view value, std::string_view suffix = {});

// Caption forms.
std::string Label(const WMain& w, int i);
std::string LabelChoice(std::string_view label, std::string_view choice);        // label " " choice
std::string ChoiceLabel(std::string_view choice, std::string_view label);        // choice " " label
std::string LabelChoiceColon(std::string_view label, std::string_view choice);   // label " " choice ":"
// The word order of the interface language: label first in Italian and French, the choice first
// in English, Dutch and every other language.
std::string LanguageOrdered(std::string_view label, std::string_view choice);
// "Rounding:" in the interface language.
std::string RoundingCaption();

// Value forms.
std::string Number(const WMain& w, int i);
std::string Date(const WMain& w, int i);
// The text of the pop-up's selected row; empty when no row is selected.
std::string Choice(const platform::PopupMenu& popup);
std::string TwoChoices(const platform::PopupMenu& first, const platform::PopupMenu& second);
std::string Fixed(const WMain& w, int i);
// The rounding mode of the document values as the Rounding menu names it.
std::string RoundingText(WMain& w);

// Suffix forms of the calculation record: the currency suffix and " % ".
const std::string& CurString(const WMain& w);
const std::string& PctString(const WMain& w);

// Named lines with the label caption of the same index.
void NumberLine(const WMain& w, int i);         // no suffix
void PercentLine(const WMain& w, int i);        // " %"
void RecordPercentLine(const WMain& w, int i);  // PctString
void AmountLine(const WMain& w, int i);         // CurString
void DateLine(const WMain& w, int label, int date);  // date field `date` under label `label`
void ChoiceLine(const WMain& w, int i, const platform::PopupMenu& popup);

// The first `count` (1 to 5) of the basic payment lines that loans, payments and miscellaneous
// calculations share: rate " %", compounding row, payments-per-year row, label 3 " " duration row
// with field 3, amount with the currency suffix.
void BasicPaymentLines(const WMain& w, int count = 5);

}  // namespace exportlines
