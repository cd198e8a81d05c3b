/*
 * Turns a list box's column-widths text into pixel widths, finds the column under a mouse
 * position, and copies, adds or removes rows. Each entry of the text is parsed into a kind and an
 * amount, and the widths are then computed in two passes, because star columns can only share what
 * the other columns leave. Hit testing recomputes the widths on each call, so it follows a change
 * of the list's width or text at once. Nothing is kept between calls; all state lives in the list.
 */
#include "widgets/mextendlistbox.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "base/convert.h"

namespace MExtendListbox {

namespace {

// The defaults are what a missing or unreadable entry counts as: one star.
struct WidthEntry {
  enum Kind { Pixels, Percent, Star } kind = Star;
  double amount = 1;
};

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// A number that makes up the whole text, or false.
bool NumberOfWholeText(const std::string& s, double& value) {
  // strtod on an empty text stops at its start, which is also its end, so without this test it
  // would pass as 0.
  if (s.empty()) return false;
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && value >= 0;
}

// A sign without a number differs by kind: "*" alone is weight 1, while "%" alone is unreadable
// and falls through to the default star. Negative numbers end there too.
WidthEntry ParseEntry(const std::string& raw) {
  const std::string s = Trim(raw);
  WidthEntry e;
  double v = 0;
  if (!s.empty() && s.back() == '%') {
    if (NumberOfWholeText(Trim(s.substr(0, s.size() - 1)), v)) return {WidthEntry::Percent, v};
  } else if (!s.empty() && s.back() == '*') {
    const std::string weight = Trim(s.substr(0, s.size() - 1));
    if (weight.empty()) return {WidthEntry::Star, 1};
    if (NumberOfWholeText(weight, v)) return {WidthEntry::Star, v};
  } else if (NumberOfWholeText(s, v)) {
    return {WidthEntry::Pixels, v};
  }
  return e;
}

}  // namespace

std::vector<std::int32_t> ColumnWidthsInPixels(const platform::ListBox& list) {
  const int count = list.ColumnCount();
  std::vector<WidthEntry> entries(static_cast<size_t>(std::max(0, count)));
  const std::string& text = list.ColumnWidths();
  size_t column = 0, start = 0;
  // Stops at whichever runs out first: surplus entries are ignored, and columns without an entry
  // keep their default star.
  while (column < entries.size() && start <= text.size()) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    entries[column++] = ParseEntry(text.substr(start, end - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  const double total = list.Width();
  // With a width of 300 and "90,20%,*,2*", fixed is 90 + 60 = 150 and weights is 3; the remaining
  // 150 splits into 50 and 100.
  double fixed = 0, weights = 0;
  for (const auto& e : entries) {
    if (e.kind == WidthEntry::Pixels)
      fixed += e.amount;
    else if (e.kind == WidthEntry::Percent)
      fixed += total * e.amount / 100.0;
    else
      weights += e.amount;
  }
  const double rest = std::max(0.0, total - fixed);
  std::vector<std::int32_t> widths;
  widths.reserve(entries.size());
  for (const auto& e : entries) {
    // Stays 0 for star columns whose weights are all zero, which avoids dividing by zero.
    double w = 0;
    if (e.kind == WidthEntry::Pixels)
      w = e.amount;
    else if (e.kind == WidthEntry::Percent)
      w = total * e.amount / 100.0;
    else if (weights > 0)
      w = rest * e.amount / weights;
    widths.push_back(platform::CInt32(w));
  }
  return widths;
}

std::int32_t ColumnClicked(const platform::ListBox& list, std::int32_t x) {
  // Summed in 64 bits so that a large x plus the scroll position cannot overflow.
  const std::int64_t p = static_cast<std::int64_t>(x) + list.ScrollPositionX();
  std::int64_t sum = 0;
  const auto widths = ColumnWidthsInPixels(list);
  for (size_t i = 0; i < widths.size(); ++i) {
    sum += widths[i];
    if (p <= sum) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t MouseOverColumn(const platform::ListBox& list, std::int32_t x) { return ColumnClicked(list, x); }

std::string SelectedRowsText(const platform::ListBox& list) {
  std::string text;
  const int rows = list.ListCount();
  const int last = list.ColumnCount() - 1;
  // Without columns there is no last cell to read.
  if (last < 0) return text;
  const platform::ListRows& cells = list.Rows();
  for (int r = 0; r < rows; ++r) {
    if (!list.Selected(r)) continue;
    for (int c = 0; c < last; ++c) (text += cells.Cell(r, c)) += '\t';
    (text += cells.Cell(r, last)) += '\n';
  }
  return text;
}

void AddRows(platform::ListBox& list, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i)
    list.AddRow(std::vector<std::string>(static_cast<size_t>(std::max(1, list.ColumnCount()))));
}

void RemoveAllRows(platform::ListBox& list) {
  // Removing the rows one by one from the top would raise Change for each selected row and take
  // time of the square of the rows; the list ends the same, with one Change for the selection.
  const bool hadSelection = list.SelCount() > 0;
  list.DeleteAllRows();
  if (hadSelection) list.Change();
}

}  // namespace MExtendListbox
