#pragma once
// A main window whose title, result buttons and details lists a test fills by hand, for the
// export's composition and saving.
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/export/exportsteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "widgets/exporttext.h"

class ExportFixture : public MainWindowFixture {
public:
  ExportFixture() {
    Open([](WMainSteps& s) { BindExportSteps(s); });
    Buffer().SetText("");
    // The form gives the result buttons a caption of their own until a calculation sets them.
    for (int k = 0; k < 4; ++k) Result(k, "", "");
  }

  void Calculation(std::int32_t id, const std::string& title) {
    w().values->Calculation = id;
    w().CalculationTitle.SetText(title);
  }
  // A result given as text is kept as text; one made by the result formats keeps its value.
  void Result(int k, const std::string& caption, const calculate::ResultText& result) {
    w().BevelButtonResult(k).SetCaption(caption);
    w().BevelButtonResult(k).SetResult(result.text, result.value);
  }
  // The details list's headings and rows, and the period-or-year and date of each row (empty
  // when the schedule has no such columns).
  void Schedule(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows,
                const std::vector<std::pair<std::string, std::string>>& periodsDates = {}) {
    DetailTable& list = w().DetailField;
    list.RemoveAllRows();
    list.SetColumnCount(static_cast<int>(headings.size()));
    for (size_t c = 0; c < headings.size(); ++c) list.SetHeading(static_cast<int>(c), headings[c]);
    for (const auto& row : rows) list.AddRow(row);
    DetailTable& dates = w().DetailPeriodsDates;
    dates.RemoveAllRows();
    dates.SetColumnCount(2);
    for (const auto& [period, date] : periodsDates) dates.AddRow({date, period});
    w().values->DetailShown = true;
  }

  // The window's export text.
  ExportText& Buffer() { return w().ExportBuffer; }
};
