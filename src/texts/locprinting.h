#pragma once
// The words that printouts add to the data they print, and those of printing itself: the
// progress of a job ("Printing page %1 of %2"), the alert when printing cannot be offered and the
// one of a printout stopped because what it prints changed.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocPrinting {
std::string Page(std::string_view lang = "");
std::string PageOf(std::string_view lang = "");
std::string CorvexResults(std::string_view lang = "");
std::string Input(std::string_view lang = "");
std::string Results(std::string_view lang = "");
std::string Details(std::string_view lang = "");
std::string DetailsContinued(std::string_view lang = "");
std::string VariableInterestTable(std::string_view lang = "");
std::string Table(std::string_view lang = "");
std::string Periods(std::string_view lang = "");
std::string PeriodsContinued(std::string_view lang = "");
std::string Period(std::string_view lang = "");
std::string LifeTable(std::string_view lang = "");
// "%1" is the page being printed, "%2" the job's number of pages.
std::string PrintingPageOf(std::string_view lang = "");
std::string NotAvailable(std::string_view lang = "");
// The alert of a printout stopped because what it prints changed while it printed.
std::string StoppedChanged(std::string_view lang = "");
std::string StoppedChangedHow(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocPrinting
