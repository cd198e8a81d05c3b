/*
 * Turns the input lines defined for the current calculation into caption and value cells, and
 * joins the same cells into plain text. TypedInputLines drops the lines the export medium does not
 * write and passes each remaining value to ValueCell. That function keeps a number or a date only
 * when the value is one single valid, filled field; whatever fails its tests ends up as text.
 * ExportInputLines builds on TypedInputLines, so both forms hold the same lines in the same order.
 */
#include "mainwindow/export/exportinputtext.h"

#include <algorithm>

#include "dates/date.h"
#include "formatting/globalsandconstants.h"
#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/export/inputline.h"
#include "prefs/cxdocvalues.h"
#include "widgets/exportformats.h"

namespace inputlines {

namespace {

// Whether the field's text is its number as typed, with the decimals typed and without grouping or
// with the grouping the window writes: only then is the number what the field shows.
bool HoldsItsNumber(const OTEditNumberField& field) {
  // The clamp keeps the count of zeros in the mask within 0 to 15: a precision of 2 gives "-#.00",
  // 0 gives "-#" without a decimal point.
  const std::int32_t decimals = std::clamp<std::int32_t>(field.Precision, 0, 15);
  const std::string mask = decimals > 0 ? "-#." + std::string(static_cast<std::size_t>(decimals), '0') : "-#";
  const std::string& text = field.Text();
  return text == MNumberFormatting::Format(field.Value, mask, MGlobalsAndConstants::gDecSep, "") ||
         text == MNumberFormatting::FormatDoubleWP(field.Value, decimals);
}

// The value part of a line, its text and what the workbook keeps of it.
ExportText::TypedCell ValueCell(WMain& w, const InputLine& line, const ExportFormats::Conventions& conventions) {
  const std::string suffix = SuffixText(w, line.suffix);
  if (line.value.size() == 1 && line.value[0].kind == Piece::Kind::Field) {
    const OTEditNumberField& field = w.FieldInput(line.value[0].index);
    if (field.IsValid && !field.IsEmpty && HoldsItsNumber(field)) {
      return {MNumberFormatting::FormatDoubleWP(field.Value, field.Precision) + suffix,
              ExportFormats::NumberValue(field.Value, field.Precision, "", suffix)};
    }
  }
  // A year is the whole number typed, shown as typed: without a thousands separator.
  if (line.value.size() == 1 && line.value[0].kind == Piece::Kind::Year && suffix.empty()) {
    const OTEditNumberField& field = w.FieldInput(line.value[0].index);
    if (field.IsValid && !field.IsEmpty && field.Precision == 0 && HoldsItsNumber(field))
      return {field.Text(), ExportFormats::NumberValue(field.Value, 0, "", "", false)};
  }
  if (line.value.size() == 1 && line.value[0].kind == Piece::Kind::Date && suffix.empty()) {
    const OTEditDateField& field = w.FieldDate(line.value[0].index);
    if (field.IsValid && !field.IsEmpty) {
      const MDates::CivilDate d = MDates::DaysToCivil(field.DayNumber);
      // Outside the years 1900 to 9999 the cell still shows the date as typed but is kept as text,
      // so 1899 gets no date value.
      return {field.Text(), d.year >= 1900 && d.year <= 9999
                                ? ExportFormats::DateValue(static_cast<int>(d.year), d.month, d.day, conventions)
                                : ExportFormats::TextValue()};
    }
  }
  // Values of several pieces come here, as do single fields that failed a test above; the suffix
  // is added even when the text is empty.
  return {PartText(w, line.value) + suffix, ExportFormats::TextValue()};
}

}  // namespace

std::vector<std::vector<ExportText::TypedCell>> TypedInputLines(WMain& w) {
  std::vector<std::vector<ExportText::TypedCell>> typed;
  const Lines* lines = LinesOf(w.values->Calculation);
  if (lines == nullptr) return typed;
  const ExportFormats::Conventions conventions = ExportFormats::CurrentConventions();
  for (const InputLine& line : *lines) {
    if (!Writes(w, line, Medium::Export)) continue;
    std::vector<ExportText::TypedCell> cells{{PartText(w, line.caption), ExportFormats::TextValue()}};
    // The test is on hasValue, not on the text, so an empty value still gets its cell, and with it
    // the TAB in the plain text.
    if (line.hasValue) cells.push_back(ValueCell(w, line, conventions));
    typed.push_back(std::move(cells));
  }
  return typed;
}

std::string ExportInputLines(WMain& w) {
  std::string text;
  for (const auto& cells : TypedInputLines(w)) {
    for (std::size_t c = 0; c < cells.size(); ++c) text += (c > 0 ? "\t" : "") + cells[c].text;
    text += '\n';
  }
  return text;
}

}  // namespace inputlines
