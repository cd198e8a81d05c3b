// The printed input lines against the saved ones, id by id, with every control holding a text of
// its own: the same captions and values in the same order, except for the differences listed
// here, each with the reason the printout has for it.
#include <gtest/gtest.h>

#include <functional>

#include "mainwindow/calculationids.h"
#include "mainwindow/printing/printlinestestsupport.h"

namespace {

struct PrintExportCrossCheck : ::testing::Test, PrintLinesFixture {};

struct Pair {
  std::string left;
  std::string right;
  bool operator==(const Pair&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pair& p) { return out << "[" << p.left << " | " << p.right << "]"; }

std::string JoinPercent(std::string text) {
  for (std::size_t at = text.find("% "); at != std::string::npos; at = text.find("% ", at)) text.erase(at + 1, 1);
  return text;
}

// A saved line as the printout would show it: caption left, value and suffix right; every "% "
// prints as "%".
std::vector<Pair> SavedAsPrinted(const std::vector<std::string>& lines) {
  std::vector<Pair> pairs;
  for (const std::string& line : lines) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos)
      pairs.push_back({JoinPercent(line), ""});
    else
      pairs.push_back({JoinPercent(line.substr(0, tab)), JoinPercent(line.substr(tab + 1))});
  }
  return pairs;
}

// The differences between the two media, applied to the saved lines.
void ApplyListedDifferences(std::int32_t id, WMain& w, std::vector<Pair>& lines) {
  const CXDocValues& v = *w.values;
  auto erase = [&](const std::string& left) {
    for (auto it = lines.begin(); it != lines.end(); ++it)
      if (it->left == left) {
        lines.erase(it);
        return;
      }
  };
  // Without a periodic change the printout shows the caption and the row as one caption; the
  // saved text keeps them as caption and value.
  if (v.GradientType == 0)
    for (Pair& line : lines)
      if (line.left == "L5" && line.right == "Gradient") line = {"L5 Gradient", ""};
  switch (id) {
    case Calc::BankHolidays:
      // The printout has no input lines for the holidays; the saved text writes "??" twice.
      lines.clear();
      break;
    case Calc::CompoundInterestDates:
      // A variable rate prints as the table name, " + " and the rate; the saved text joins them
      // with a blank.
      if (v.FixedVariableInterest != 0) lines.front().right = "MainTable + F0 %";
      break;
    case Calc::DepreciationClassic:
      // The printout follows the method code (a fifth line for 1, 3, 4 and 5), the saved text
      // the caption of label 4.
      if (v.DepreciationTypeClassic == 1 || v.DepreciationTypeClassic == 3 || v.DepreciationTypeClassic == 4 ||
          v.DepreciationTypeClassic == 5) {
        if (lines.size() == 4) lines.push_back({"L4", "F4 %"});
      } else {
        erase("L4");
      }
      break;
    case Calc::DateSeries:
      // The printout shows the date adjustment only while its caption shows.
      if (!w.LabelInput(3).Visible()) erase("L3");
      break;
    case Calc::DepreciationMACRS:
      // The start line follows a convention other than mid-year in the printout, the mid-quarter
      // convention in the saved text.
      if (v.DepreciationTypeMACRS != 13 && v.DepreciationMACRSConvention != 0 && v.DepreciationMACRSConvention != 1)
        lines.push_back({"L4", "MACRSStart"});
      break;
    default: break;
  }
}

TEST_F(PrintExportCrossCheck, SameLinesButTheListedDifferences) {
  struct Setting {
    const char* what;
    std::function<void(WMain&)> apply;
  };
  const std::vector<Setting> settings = {
      {"first codes", [](WMain&) {}},
      {"change 1", [](WMain& w) { w.values->GradientType = 1; }},
      {"change 2", [](WMain& w) { w.values->GradientType = 2; }},
      {"change 3", [](WMain& w) { w.values->GradientType = 3; }},
      {"periodic payments", [](WMain& w) { w.values->FindRatePaymentType = 1; }},
      {"card amounts", [](WMain& w) { w.values->CreditCardPaymentType = 1; }},
      {"market quote", [](WMain& w) { w.values->BondYieldQuote = 1; }},
      {"variable rate", [](WMain& w) { w.values->FixedVariableInterest = 1; }},
      {"round down", [](WMain& w) { w.values->RoundInterestType = 3; }},
      {"classic 1", [](WMain& w) { w.values->DepreciationTypeClassic = 1; }},
      {"classic 2, empty caption 4",
       [](WMain& w) {
         w.values->DepreciationTypeClassic = 2;
         w.LabelInput(4).SetText("");
       }},
      {"classic 0 with a caption 4", [](WMain& w) { w.values->DepreciationTypeClassic = 0; }},
      {"classic 3", [](WMain& w) { w.values->DepreciationTypeClassic = 3; }},
      {"MACRS 13", [](WMain& w) { w.values->DepreciationTypeMACRS = 13; }},
      {"mid-quarter", [](WMain& w) { w.values->DepreciationMACRSConvention = 1; }},
      {"mid-month", [](WMain& w) { w.values->DepreciationMACRSConvention = 2; }},
      {"label 3 hidden", [](WMain& w) { w.LabelInput(3).SetVisible(false); }},
      {"label 3 shown", [](WMain& w) { w.LabelInput(3).SetVisible(true); }},
  };
  int compared = 0;
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (id == 54 || id == 55) continue;
    for (const Setting& s : settings) {
      Fill();
      ResetOptions();
      s.apply(w());
      std::vector<Pair> expected = SavedAsPrinted(ExportLines(id));
      ApplyListedDifferences(id, w(), expected);
      std::vector<Pair> printed;
      for (const PrintedRow& r : PrintedRows(id)) printed.push_back({r.left, r.right});
      EXPECT_EQ(printed, expected) << "id " << id << ", " << s.what;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 55 * static_cast<int>(settings.size()));
}

}  // namespace
