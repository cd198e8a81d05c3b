#include "texts/locprinting.h"

namespace LocPrinting {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocPrinting.Page", "Page: "},
    {"LocPrinting.PageOf", " of "},
    {"LocPrinting.CorvexResults", "Corvex"},
    {"LocPrinting.Input", "Input"},
    {"LocPrinting.Results", "Results"},
    {"LocPrinting.Details", "Details"},
    {"LocPrinting.DetailsContinued", "Details (continued)"},
    {"LocPrinting.VariableInterestTable", "Corvex Variable Interest Table"},
    {"LocPrinting.Table", "Table: "},
    {"LocPrinting.Periods", "Periods"},
    {"LocPrinting.PeriodsContinued", "Periods (continued)"},
    {"LocPrinting.Period", "Period"},
    {"LocPrinting.LifeTable", "Corvex Life Table"},
    {"LocPrinting.PrintingPageOf", "Printing page %1 of %2"},
    {"LocPrinting.NotAvailable", "Printing is not available."},
    {"LocPrinting.StoppedChanged", "The printout was stopped."},
    {"LocPrinting.StoppedChangedHow",
     "The results or the details it was printing changed while it printed. Print again to print what the window "
     "shows now."},
};
constexpr texts::TextModule kModule{"LocPrinting", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string Page(std::string_view lang) { return kModule.Text(kModule.Row("Page"), lang); }
std::string PageOf(std::string_view lang) { return kModule.Text(kModule.Row("PageOf"), lang); }
std::string CorvexResults(std::string_view lang) { return kModule.Text(kModule.Row("CorvexResults"), lang); }
std::string Input(std::string_view lang) { return kModule.Text(kModule.Row("Input"), lang); }
std::string Results(std::string_view lang) { return kModule.Text(kModule.Row("Results"), lang); }
std::string Details(std::string_view lang) { return kModule.Text(kModule.Row("Details"), lang); }
std::string DetailsContinued(std::string_view lang) { return kModule.Text(kModule.Row("DetailsContinued"), lang); }
std::string VariableInterestTable(std::string_view lang) {
  return kModule.Text(kModule.Row("VariableInterestTable"), lang);
}
std::string Table(std::string_view lang) { return kModule.Text(kModule.Row("Table"), lang); }
std::string Periods(std::string_view lang) { return kModule.Text(kModule.Row("Periods"), lang); }
std::string PeriodsContinued(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsContinued"), lang); }
std::string Period(std::string_view lang) { return kModule.Text(kModule.Row("Period"), lang); }
std::string LifeTable(std::string_view lang) { return kModule.Text(kModule.Row("LifeTable"), lang); }
std::string PrintingPageOf(std::string_view lang) { return kModule.Text(kModule.Row("PrintingPageOf"), lang); }
std::string NotAvailable(std::string_view lang) { return kModule.Text(kModule.Row("NotAvailable"), lang); }
std::string StoppedChanged(std::string_view lang) { return kModule.Text(kModule.Row("StoppedChanged"), lang); }
std::string StoppedChangedHow(std::string_view lang) { return kModule.Text(kModule.Row("StoppedChangedHow"), lang); }

}  // namespace LocPrinting
