#include "mainwindow/printing/printjob.h"

#include <charconv>
#include <memory>

#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/printing/detailsschedule.h"
#include "mainwindow/printing/inputlines.h"
#include "mainwindow/printing/resultssection.h"
#include "mainwindow/printing/textsize.h"
#include "texts/locprinting.h"
#include "widgets/mprinting.h"
#include "widgets/oteditnumberfield.h"
#include "widgets/printjob.h"

namespace G = MGlobalsAndConstants;

std::string PrintTitleSuffix(WMain& w) {
  if (w.values->Calculation != Calc::Factors) return "";
  const double rate = OTEditNumberField::NumberOfText(w.FieldInput(0).Text());
  // Fixed notation: a rate never reads as an exponent.
  char text[400];
  std::string number(text, std::to_chars(text, text + sizeof text, rate, std::chars_format::fixed).ptr);
  if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, G::gDecSep);
  return " - " + number + kPrintPercentSuffix;
}

PrintTitles MakePrintTitles(WMain& w) { return {LocPrinting::CorvexResults(), PrintTitleSuffix(w)}; }

bool ResultsCopyPages::Next(MPrinting::PrintPage& page, MPrinting::Graphics& g) {
  if (nextRow_ < 0) {
    PrintPageHeader(w_, page, g, titles_);
    PrintHeadingStyle(w_, page, g);
    page.PrintText(g, LocPrinting::Input(), 0, false, 1);
    PrintTextStyle(w_, page, g);
    page.PrintLine(g);
    PrintInputLines(w_, page, g);
    PrintResultsSection(w_, page, g);
    rows_ = PrintedDetailsRows(w_);
    nextRow_ = 0;
    if (rows_ > 0) {
      PrintDetailsHeading(w_, page, g);
      nextRow_ = PrintDetailsRows(w_, page, g, 0, rows_, false, counting_);
    }
  } else {
    ContinueDetailsSchedule(w_, page, g, titles_, counting_);
    nextRow_ = PrintDetailsRows(w_, page, g, nextRow_, rows_, true, counting_);
  }
  return nextRow_ < rows_;
}

void PrintResultsCopy(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles,
                      bool counting) {
  ResultsCopyPages pages(w, titles, counting);
  while (pages.Next(page, g)) {
  }
}

void PrintCountPages(WMain& w, MPrinting::PrintPage& page) {
  const PrintTitles titles = MakePrintTitles(w);
  page.ResetTotalPages();
  MPrinting::CountPages(page, [&](MPrinting::PrintPage& run, MPrinting::Graphics& g, bool counting) {
    PrintResultsCopy(w, run, g, titles, counting);
  });
}

namespace {

// The printout of the File menu's Print Results, a page at a time: the text size is chosen a
// part of the schedule at a time, then the pages are counted and printed.
class ResultsPrintout : public MPrinting::PagedPrintout {
public:
  explicit ResultsPrintout(WMain& w)
      : w_(w),
        sizing_(w),
        pages_(w, MakePrintTitles(w)),
        rows_(w.DetailField.GivenRows()),
        rowCount_(PrintedDetailsRows(w)) {}

  bool Prepare() override {
    if (sizing_.Measure(kRowsPerStep)) return true;
    w_.cv->PrintTextSize = sizing_.Size();
    return false;
  }
  void CountPages(MPrinting::PrintPage& page) override { w_.PrintCountPages(page); }
  void StartCopy() override { pages_.Restart(); }
  bool PrintNextPage(MPrinting::PrintPage& page, MPrinting::Graphics& g) override { return pages_.Next(page, g); }
  // A new schedule comes with new rows for the list; a schedule shown or hidden, with a new count.
  bool Changed() const override { return w_.DetailField.GivenRows() != rows_ || PrintedDetailsRows(w_) != rowCount_; }
  // The inputs, results and schedule it prints are the window's.
  platform::Window* Reads() const override { return &w_; }

private:
  // Rows whose cells one step of the text size reads: a few milliseconds.
  static constexpr int kRowsPerStep = 1000;
  WMain& w_;
  PrintDetailsSizing sizing_;
  ResultsCopyPages pages_;
  // The schedule as the job found it.
  std::shared_ptr<const platform::ListRows> rows_;
  int rowCount_;
};

}  // namespace

void PrintResults(WMain& w) {
  MPrinting::RunPrintJob(w.Application().Output().pageSetup, std::make_shared<ResultsPrintout>(w));
}
