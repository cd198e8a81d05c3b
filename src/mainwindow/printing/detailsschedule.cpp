#include "mainwindow/printing/detailsschedule.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/printing/printstyles.h"
#include "mainwindow/rules/periodsdatescolumn.h"
#include "texts/locprinting.h"
#include "texts/locwindowmaindetails.h"
#include "widgets/detailtable.h"
#include "widgets/mprinting.h"
#include "widgets/printjob.h"

namespace {

using namespace MPrinting;

// As on the screen and in the export.
bool PeriodHeading(const WMain& w) {
  return rules::FirstColumnCountsPeriods(w.values->Calculation, w.values->DurationType);
}

// The cells of one printed line: the column headings, or the cells of a row.
class ScheduleLine {
public:
  ScheduleLine(WMain& w, PrintPage& page, Graphics& g)
      : w_(w), page_(page), g_(g), columns_(w.DetailField.ColumnCount()) {}

  void SetColumns() {
    if (w_.cv->CanShowPeriodsDates) {
      page_.SetPrintColumnsPeriods(75, 100, 100, 100, 100);
    } else {
      const auto& width = w_.DetailsColumnWidth;
      page_.SetPrintColumns(width[1], width[2], width[3], width[4], width[5]);
    }
  }

  // The column headings, each kept to its column's band: a left-aligned heading from its column
  // to the next, a right-aligned one from the column before to its own.
  void PrintHeadings() {
    const DetailTable& list = w_.DetailField;
    const int last = columns_ - 1;
    std::vector<Heading> headings;
    if (w_.cv->CanShowPeriodsDates) {
      headings.push_back(
          {PeriodHeading(w_) ? LocWindowMainDetails::Period() : LocWindowMainDetails::Year(), 0, false, 0, 1});
      headings.push_back({LocWindowMainDetails::Date(), 1, false, 1, 2});
      for (int k = 1; k < last; ++k) headings.push_back({list.Heading(k), k + 2, true, k + 1, k + 2});
      if (last >= 1) headings.push_back({list.Heading(last), 10, true, last + 1, 10});
    } else {
      headings.push_back({list.Heading(0), 0, false, 0, 1});
      for (int k = 1; k < last; ++k) headings.push_back({list.Heading(k), k + 1, true, k, k + 1});
      if (last >= 1) headings.push_back({list.Heading(last), columns_, true, last, columns_});
    }
    page_.PrintHeadings(g_, headings);
  }

  void Print(int row) {
    const DetailTable& list = w_.DetailField;
    const platform::ListRows& rows = list.Rows();
    auto cell = [&](int k) { return std::string(rows.Cell(row, k)); };
    const int last = columns_ - 1;
    if (w_.cv->CanShowPeriodsDates) {
      // The list's own first column (period or date, as the screen shows it) gives way to both.
      const platform::ListRows& periods = w_.DetailPeriodsDates.Rows();
      // The period column names a row of its own ("Balloon") where its number would stand: a
      // name wider than the column is drawn smaller rather than into the date.
      page_.PrintFitted(g_, std::string(periods.Cell(row, 1)), 0, 0, 1);
      page_.PrintText(g_, std::string(periods.Cell(row, 0)), 1, false, 0);
      for (int k = 1; k < last; ++k) page_.PrintText(g_, cell(k), k + 2, true, 0);
      if (last >= 1)
        page_.PrintText(g_, cell(last), 10, true, 1);
      else
        page_.MakeNewLine(1);
    } else {
      page_.PrintText(g_, cell(0), 0, false, last >= 1 ? 0 : 1);
      for (int k = 1; k < last; ++k) page_.PrintText(g_, cell(k), k + 1, true, 0);
      if (last >= 1) page_.PrintText(g_, cell(last), columns_, true, 1);
    }
  }

private:
  WMain& w_;
  PrintPage& page_;
  Graphics& g_;
  int columns_;
};

// The heading block: the section heading, the column headings (bold) and the rule; leaves the
// text style set.
void PrintScheduleHeading(WMain& w, PrintPage& page, Graphics& g, ScheduleLine& line, const std::string& heading) {
  PrintHeadingStyle(w, page, g);
  page.PrintText(g, heading, 0, false, 1);
  line.SetColumns();
  line.PrintHeadings();
  page.PrintLine(g);
  PrintTextStyle(w, page, g);
}

}  // namespace

int PrintedDetailsRows(WMain& w) { return w.values->DetailShown ? std::max(0, w.DetailField.ListCount()) : 0; }

void PrintDetailsHeading(WMain& w, PrintPage& page, Graphics& g) {
  ScheduleLine line(w, page, g);
  page.MakeNewLine(1);
  PrintScheduleHeading(w, page, g, line, LocPrinting::Details());
}

void ContinueDetailsSchedule(WMain& w, PrintPage& page, Graphics& g, const PrintTitles& titles, bool counting) {
  ScheduleLine line(w, page, g);
  NewPage(page, g, counting);
  PrintPageHeader(w, page, g, titles);
  PrintScheduleHeading(w, page, g, line, LocPrinting::DetailsContinued());
}

int PrintDetailsRows(WMain& w, PrintPage& page, Graphics& g, int row, int rows, bool onNewPage, bool counting) {
  // Every row, in either layout, advances exactly one line.
  const bool drawn = !counting && g.FirstPage <= page.pageNumber && page.pageNumber <= g.LastPage;
  ScheduleLine line(w, page, g);
  for (; row < rows && (onNewPage || page.PageHeightOK()); ++row) {
    onNewPage = false;
    if (drawn)
      line.Print(row);
    else
      page.MakeNewLine(1);
  }
  return row;
}
