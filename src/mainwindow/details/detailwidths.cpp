#include "mainwindow/details/detailwidths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "base/convert.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/detailcolumns.h"
#include "platform/services.h"

namespace details {

namespace {
constexpr std::int32_t kMaxColumns = 5;
// Room beside a heading's text: the measured width carries 10, the column 10 more.
constexpr std::int32_t kHeadingMargin = 10;

void MinimumTwoHeaders() {
  platform::AlertRequest box;
  box.icon = platform::AlertRequest::Icon::Note;
  box.message = "Minimum is two headers!";
  platform::Alerts().Show(box);
}

// Field k (from 1) of a text of fields separated by `separator`; empty when missing.
std::string_view Field(std::string_view text, char separator, std::int32_t k) {
  for (std::int32_t i = 1; i < k; ++i) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    text.remove_prefix(at + 1);
  }
  return text.substr(0, text.find(separator));
}

// A width field as a whole number: leading blanks skipped, the digits that follow; 0 when none.
std::int32_t LeadingInteger(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  double value = 0;
  bool negative = false;
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  for (char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
  }
  return platform::CInt32(negative ? -value : value);
}

// The columns 1 to kMaxColumns of an array indexed from 1.
std::int32_t& At(std::array<std::int32_t, 6>& widths, std::int32_t k) { return widths.at(static_cast<size_t>(k)); }

enum Align { Left, Right, Keep };

// Alignment of columns 1 to 5 by calculation; every other calculation right-aligns columns 2 to 5.
struct ColumnAlignments {
  std::int32_t id;
  std::array<Align, 5> columns;
};
constexpr std::array<Align, 5> kOthers{Left, Right, Right, Right, Right};
constexpr std::array<Align, 5> kThreeColumns{Left, Right, Right, Keep, Keep};
constexpr std::array kAlignments{
    ColumnAlignments{Calc::EffectiveRates, {Right, Right, Keep, Keep, Keep}},
    ColumnAlignments{Calc::CompoundInterestDates, {Left, Left, Right, Right, Right}},
    ColumnAlignments{Calc::ActuarialInterestDates, {Left, Left, Right, Right, Right}},
    ColumnAlignments{Calc::SimpleInterestDates, {Left, Left, Right, Right, Right}},
    ColumnAlignments{Calc::YearFraction, {Left, Right, Keep, Keep, Keep}},
    ColumnAlignments{Calc::BankHolidays, {Left, Left, Keep, Keep, Keep}},
    ColumnAlignments{Calc::BSOptionPricing, kThreeColumns},
    ColumnAlignments{Calc::BSImpliedVolatility, kThreeColumns},
};
// The compound interest factors: the uniform series has five columns, the other groups three.
constexpr std::int32_t kUniformSeries = 1;

std::array<Align, 5> AlignmentsOf(const CXDocValues& values) {
  const std::int32_t id = values.Calculation;
  if (id == Calc::Factors) return values.FactorPaymentTypeValue == kUniformSeries ? kOthers : kThreeColumns;
  for (const ColumnAlignments& row : kAlignments)
    if (row.id == id) return row.columns;
  return kOthers;
}
}  // namespace

std::vector<ScheduleColumn> ScheduleColumns(const CXCalcValues& cv, const CXDocValues& values) {
  std::vector<ScheduleColumn> columns;
  const std::optional<ColumnLayout> layout = DetailLayout(cv, values);
  if (!layout || layout->count < 2) return columns;
  const std::array<Align, 5> alignments = AlignmentsOf(values);
  for (std::int32_t k = 1; k <= std::min(layout->count, kMaxColumns); ++k) {
    const Align a = alignments[static_cast<size_t>(k - 1)];
    columns.push_back({std::string(Field(layout->headings, '@', k)), LeadingInteger(Field(layout->widths, ',', k)),
                       a == Left    ? ScheduleAlign::Left
                       : a == Right ? ScheduleAlign::Right
                                    : ScheduleAlign::Keep});
  }
  return columns;
}

void DetailColumnsAndWidths(WMain& w, std::int32_t count, const std::string& widths) {
  w.Prefs().headerCount = count;
  w.DetailField.SetColumnCount(count);
  if (count < 2) {
    MinimumTwoHeaders();
    return;
  }
  const std::int32_t columns = std::min(count, kMaxColumns);
  for (std::int32_t k = 1; k <= columns; ++k) At(w.DetailsColumnWidthMin, k) = LeadingInteger(Field(widths, ',', k));
  for (std::int32_t k = columns + 1; k <= kMaxColumns; ++k) {
    At(w.DetailsColumnWidthMin, k) = 0;
    At(w.DetailsColumnWidth, k) = 0;
  }
  w.DetailResized();
}

void DetailHeadersValue(WMain& w, const std::string& headings) {
  const auto fields = static_cast<std::int32_t>(std::count(headings.begin(), headings.end(), '@')) + 1;
  w.Prefs().headerCount = fields;
  if (fields < 2) {
    MinimumTwoHeaders();
    return;
  }
  for (std::int32_t k = 1; k <= w.Prefs().headerCount; ++k)
    w.DetailField.SetHeading(k - 1, std::string(Field(headings, '@', k)));
  // The widths rest on the headings as measured: they are measured at once, with the renderer's
  // metrics, and again whenever the canvas paints. The columns take the new headings' widths at
  // once too (HeaderCanvas_Paint): laid out on the headings before (or none, at start-up), a
  // column would cut a heading wider than the one it had until the window next changed its size.
  w.HeaderCanvas.Refresh();
  w.HeaderCanvas_Paint(CanvasDrawing::RendererMeasure());
}

void DetailResized(WMain& w) {
  if (!w.values->DetailShown) return;
  // The list stays shown while it changes (the renderer applies all of it at once): hiding it
  // would take the keyboard focus from it at every resize of the window.
  std::string applied;
  for (std::int32_t k = 1; k <= w.Prefs().headerCount && k <= kMaxColumns; ++k) {
    const std::int32_t width =
        std::max(w.Prefs().headerWidth.at(static_cast<size_t>(k)) + kHeadingMargin, At(w.DetailsColumnWidthMin, k));
    At(w.DetailsColumnWidth, k) = width;
    applied += std::to_string(width) + "*,";
  }
  w.DetailField.SetColumns(w.Prefs().headerCount, applied);
  DetailHeadingAlignment(w);
}

void DetailHeadingAlignment(WMain& w) {
  const std::array<Align, 5> columns = AlignmentsOf(*w.values);
  for (int c = 0; c < kMaxColumns; ++c) {
    const Align a = columns[static_cast<size_t>(c)];
    if (a == Keep) continue;
    w.DetailField.SetColumnAlignment(c, a == Left ? platform::Align::Left : platform::Align::Right);
    w.DetailField.SetColumnAlignmentOffset(c, a == Left ? 4 : -4);
  }
}

void HeaderCanvas_Paint(WMain& w, CanvasDrawing::TextMeasure& measure) {
  const auto before = w.Prefs().headerWidth;
  for (std::int32_t k = 1; k <= kMaxColumns; ++k) w.Prefs().headerWidth.at(static_cast<size_t>(k)) = 0;
  for (std::int32_t k = 1; k <= w.DetailField.ColumnCount() && k <= kMaxColumns; ++k) {
    const double width = measure.StringWidth(w.DetailField.Heading(k - 1), "SmallSystem", 0, false);
    w.Prefs().headerWidth.at(static_cast<size_t>(k)) = platform::CInt32(width + kHeadingMargin);
  }
  // Headings measured anew with other widths (the renderer's metrics where they were not yet
  // to be had) give the columns their widths at once.
  if (w.Prefs().headerWidth != before) w.DetailResized();
}

}  // namespace details
