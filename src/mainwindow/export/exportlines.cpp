/*
 * Reads captions, field texts and pop-up rows from the main window as strings and writes them as
 * lines into the OutField of the shared WSaveDetailsData instance. The caption and value functions
 * only return strings; Line joins the pieces and passes them to Append, the one function here that
 * touches the output. Lines therefore land in the order of the calls, which the caller has to get
 * right.
 */
#include "mainwindow/export/exportlines.h"

#include "controls/custom/wsavedetailsdata.h"
#include "mainwindow/behaviour/wmain.h"
#include "texts/loclanguage.h"
#include "texts/locwindowmain.h"

namespace exportlines {

void Append(std::string_view text) { WSaveDetailsData::Instance().OutField.SetSelText(text); }

void Line(std::string_view caption, std::string_view value, std::string_view suffix) {
  std::string line;
  // The 2 covers the one-byte TAB and CR.
  line.reserve(caption.size() + value.size() + suffix.size() + 2);
  line.append(caption).append(kTab).append(value).append(suffix).append(kCR);
  Append(line);
}

std::string Label(const WMain& w, int i) { return w.LabelInput(i).Text(); }

std::string LabelChoice(std::string_view label, std::string_view choice) {
  return std::string(label) + " " + std::string(choice);
}

std::string ChoiceLabel(std::string_view choice, std::string_view label) {
  return std::string(choice) + " " + std::string(label);
}

std::string LabelChoiceColon(std::string_view label, std::string_view choice) {
  return LabelChoice(label, choice) + ":";
}

std::string LanguageOrdered(std::string_view label, std::string_view choice) {
  const std::string language = LocLanguage::Language();
  // The names must match exactly. With label "rate" and choice "annual", Italian and French give
  // "rate annual", any other name "annual rate".
  if (language == "Italian" || language == "French") return LabelChoice(label, choice);
  return ChoiceLabel(choice, label);
}

std::string RoundingCaption() { return LocWindowMain::RoundInterest(); }

std::string Number(const WMain& w, int i) { return w.FieldInput(i).Text(); }

std::string Date(const WMain& w, int i) { return w.FieldDate(i).Text(); }

std::string Choice(const platform::PopupMenu& popup) {
  const int row = popup.ListIndex();
  // A row outside 0 to ListCount() - 1 gives an empty text, so List is not asked for a row that
  // does not exist.
  if (row < 0 || row >= popup.ListCount()) return "";
  return popup.List(row);
}

std::string TwoChoices(const platform::PopupMenu& first, const platform::PopupMenu& second) {
  return Choice(first) + " " + Choice(second);
}

std::string Fixed(const WMain& w, int i) { return w.LabelFixed(i).Text(); }

std::string RoundingText(WMain& w) { return w.RoundingMenuString(w.values->RoundInterestType); }

// Both functions return references into the record w.cv, so copy the string if it must outlive or
// stay apart from that record.
const std::string& CurString(const WMain& w) { return w.cv->CurString; }
const std::string& PctString(const WMain& w) { return w.cv->PctString; }

void NumberLine(const WMain& w, int i) { Line(Label(w, i), Number(w, i)); }
void PercentLine(const WMain& w, int i) { Line(Label(w, i), Number(w, i), kPercent); }
void RecordPercentLine(const WMain& w, int i) { Line(Label(w, i), Number(w, i), PctString(w)); }
void AmountLine(const WMain& w, int i) { Line(Label(w, i), Number(w, i), CurString(w)); }
void DateLine(const WMain& w, int label, int date) { Line(Label(w, label), Date(w, date)); }
void ChoiceLine(const WMain& w, int i, const platform::PopupMenu& popup) { Line(Label(w, i), Choice(popup)); }

// The counts add up: 3 writes the lines of labels 0 to 2, 0 writes nothing, and more than 5 the
// same as 5. The period pop-ups are numbered one below their labels.
void BasicPaymentLines(const WMain& w, int count) {
  if (count >= 1) PercentLine(w, 0);
  if (count >= 2) ChoiceLine(w, 1, w.PopupPeriods(0));
  if (count >= 3) ChoiceLine(w, 2, w.PopupPeriods(1));
  if (count >= 4) Line(LabelChoice(Label(w, 3), Choice(w.PopupDuration)), Number(w, 3));
  if (count >= 5) AmountLine(w, 4);
}

}  // namespace exportlines
