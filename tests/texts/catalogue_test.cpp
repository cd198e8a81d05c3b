#include <cctype>
#include <set>
#include <string>

#include "texts/catalogue.h"
#include "texts/classtexts.h"
#include "texts/loccurrencies.h"
#include "texts/lochelp.h"
#include "texts/locmenucalculation.h"
#include "texts/locmenus.h"
#include "texts/locmessage.h"
#include "texts/locpopups.h"
#include "texts/locprinting.h"
#include "texts/locupdatecheck.h"
#include "texts/locwindowabout.h"
#include "texts/locwindowmain.h"
#include "texts/locwindowmaindetails.h"
#include "texts/locwindowpreferences.h"
#include "texts/locwindowtables.h"
#include "textstest.h"

namespace {

using CatalogueTest = TextsTest;

// Number of named texts per module, as the catalogue's overview counts them. Composed texts
// (the version line, the about text and the calculation name) are functions without a name
// of their own, so the module tables hold that many fewer rows. LocMenuWindow holds the three
// Window menu items that the desktop needs besides the menu's title; LocMessage the message for
// a data folder that cannot be created, the one that names a rate table in use, the alerts of a
// start that finds another program on its settings not answering, that cannot ask it or that
// cannot reach it (two texts each), and the lines, reasons and advice of the guard of one program
// per configuration on standard error (ten), the alerts of a start that finds no home folder or
// cannot find the one named (two each), the file line of the settings that could not move, the end
// of a quoted table name and the answer of an alert in the log of a session that ends (three), the
// alert of a home folder that cannot be used (two), the advice of the guard's lines of a start that
// ends (three) and the temporary file of a printout that could not be removed (one);
// LocPrinting
// the progress of a print job and the alert when printing cannot be offered; LocMenuFile the names
// of the file types its save commands offer; LocSavedState what became of an unreadable
// preferences or values file that could not be set aside, the rate table whose periods are
// out of order, a settings name that leads to a folder or to no regular file (two messages,
// five explanations), the files of a quit's question that failed for different reasons (a file
// with its reason, and what is lost), and the preferences of an earlier release not in their
// format, a setting of them that cannot be read with what became of the file, and no folder to
// look for them in (four), and the quit's one line of advice with what fits each reason and the word
// that lists them (eight, in place of the two lines of advice of before); LocSystemReasons the reasons of such a name,
// of a save too large, of a part of the program that is missing and of a file in a folder's place.
struct ModuleCount {
  const char* module;
  std::size_t texts;
  std::size_t composed;
};
constexpr ModuleCount kCounts[] = {
    {"LocApp", 4, 0},
    {"LocWindowAbout", 11, 2},
    {"LocWindowPreferences", 44, 0},
    {"LocWindowMain", 158, 0},
    {"LocWindowMainDetails", 50, 0},
    {"LocWindowTables", 45, 0},
    {"LocMenuCalculation", 76, 1},
    {"LocMenuApple", 1, 0},
    {"LocMenuFile", 15 + 3, 0},
    {"LocMenuEdit", 13, 0},
    {"LocMenuWindow", 1 + 3, 0},
    {"LocLinks", 2 + 1, 0},
    {"LocHelp", 66, 0},
    {"LocMessage", 60 + 5 + 3 + 2 + 2 + 2 + 2 + 10 + 2 + 2 + 3 + 2 + 3 + 1, 0},
    {"LocPrinting", 13 + 2 + 2, 0},
    {"LocPopups", 84, 0},
    {"LocLanguage", 2, 0},
    {"LocMacPad", 11 + 2, 0},
    {"LocMenuCurrency", 2, 0},
    {"LocWindowEditCurrency", 11, 0},
    {"LocWindowCurrencies", 35 + 1, 0},
    {"OTBankHolidays", 1, 0},
    {"MDaycount", 7, 0},
    {"LocSystemReasons", 15 + 14 + 2 + 1 + 1 + 1, 0},
    {"LocSavedState", 11 + 2 + 1 + 7 + 3 + 2 + 4 + 8 - 2, 0},
};

TEST_F(CatalogueTest, EachModuleHoldsItsNumberOfTexts) {
  const auto& modules = texts::CatalogueModules();
  ASSERT_EQ(modules.size(), std::size(kCounts));
  for (std::size_t i = 0; i < modules.size(); ++i) {
    EXPECT_EQ(modules[i]->Name(), kCounts[i].module) << "module " << i;
    EXPECT_EQ(modules[i]->Texts().size() + kCounts[i].composed, kCounts[i].texts) << kCounts[i].module;
  }
}

// Translation files key their wordings by dotted name, and their keys compare without regard
// to letter case, so names must differ by more than case.
TEST_F(CatalogueTest, NamesAreModuleDotMemberAndUnique) {
  std::set<std::string> seen;
  for (const texts::TextModule* module : texts::CatalogueModules()) {
    for (const texts::NamedText& text : module->Texts()) {
      const std::string prefix = std::string(module->Name()) + ".";
      EXPECT_TRUE(text.name.starts_with(prefix) && text.name.size() > prefix.size()) << text.name;
      EXPECT_EQ(text.name.find_first_of(" \r\t", 0), std::string_view::npos) << text.name;
      std::string folded(text.name);
      for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(seen.insert(folded).second) << "twice: " << text.name;
    }
  }
}

TEST_F(CatalogueTest, DefaultsAreAscii) {
  for (const texts::TextModule* module : texts::CatalogueModules())
    for (const texts::NamedText& text : module->Texts())
      for (char c : text.englishDefault)
        EXPECT_TRUE(c == '\r' || (c >= 32 && c < 127)) << text.name << " holds character " << int(c);
}

// The details table joins its headings with "@" and splits them again.
TEST_F(CatalogueTest, NoDetailsHeadingHoldsTheJoiner) {
  for (const texts::NamedText& text : LocWindowMainDetails::Module().Texts())
    EXPECT_EQ(text.englishDefault.find('@'), std::string_view::npos) << text.name;
}

// The menubar sets these as captions unchanged.
TEST_F(CatalogueTest, CalculationMenuTextsAreBareCaptions) {
  for (const texts::NamedText& text : LocMenuCalculation::Module().Texts()) {
    const std::string_view d = text.englishDefault;
    EXPECT_FALSE(d.empty()) << text.name;
    EXPECT_TRUE(d.front() != ' ' && d.back() != ' ') << text.name << ": \"" << d << '"';
    EXPECT_EQ(d.find_first_of("\r%"), std::string_view::npos) << text.name;
    EXPECT_EQ(d.find("..."), std::string_view::npos) << text.name;
  }
}

// Blanks at the edges, carriage returns, inner quotes and the empty defaults, exactly.
TEST_F(CatalogueTest, TrickyDefaultsComeBackExactly) {
  struct Case {
    const char* name;
    std::string actual;
    std::string expected;
  };
  const Case cases[] = {
      {"LocWindowAbout.About", LocWindowAbout::About(), "About "},
      {"LocWindowAbout.Version", LocWindowAbout::Version(), "Version %1\r%2"},
      {"LocWindowAbout.TranslatedBy", LocWindowAbout::TranslatedBy(), ""},
      {"LocWindowMainDetails.Rateo", LocWindowMainDetails::Rateo(), ""},
      {"LocWindowMainDetails.HolidayDate", LocWindowMainDetails::HolidayDate(), "Date"},
      {"LocWindowPreferences.RoundingCurrenciesText", LocWindowPreferences::RoundingCurrenciesText(),
       "The Currencies dialog lets you show or hide currencies in the Currency menu, update their Euro exchange "
       "rate and set their rounding.\r\rTo open the Currencies dialog, select the 'Edit Currencies...' command "
       "from the Currency menu.\r"},
      {"LocWindowMain.StartDate", LocWindowMain::StartDate(), "Start date "},
      {"LocWindowMain.TargetDate", LocWindowMain::TargetDate(), "Given date: "},
      {"LocWindowMain.Duration", LocWindowMain::Duration(), "Number of"},
      {"LocWindowMain.ExtraPrincipalPayment", LocWindowMain::ExtraPrincipalPayment(), "extra principal payment:"},
      {"LocWindowTables.ToDate", LocWindowTables::ToDate(), " to "},
      {"LocWindowTables.EditingPeriodAt", LocWindowTables::EditingPeriodAt(), " at "},
      {"LocWindowTables.EndDate", LocWindowTables::EndDate(), "End date "},
      {"LocHelp.ToSpaces", LocHelp::ToSpaces(), " to "},
      {"LocHelp.YearDigits", LocHelp::YearDigits(), " (year must have 4 digits)"},
      {"LocHelp.OpenHelpPageFor", LocHelp::OpenHelpPageFor(), "Open the Corvex Help page for "},
      {"LocHelp.ClickPeriodsShiftDateOptions", LocHelp::ClickPeriodsShiftDateOptions(),
       "Click to display periods\rShift-click to set the start date"},
      {"LocHelp.CheckCurrentDate", LocHelp::CheckCurrentDate(),
       "Check to use the current date,\runcheck to enter a date"},
      {"LocMessage.TooBig", LocMessage::TooBig(), "Too big!"},
      {"LocMessage.SureToDeleteTable", LocMessage::SureToDeleteTable(),
       "Are you sure you want to delete the table \"#\"?"},
      {"LocMessage.SureToDeleteLockedTable", LocMessage::SureToDeleteLockedTable(),
       "The table \"#\" is locked.\rAre you sure you want to delete this table?"},
      {"LocMessage.TableInUse", LocMessage::TableInUse(),
       "The table \"#\" is used by a calculation, which will use another table."},
      {"LocMessage.ErrorActiveLifeTableHasChanged", LocMessage::ErrorActiveLifeTableHasChanged(),
       "The previously active life table is no longer available. \rPlease select an alternative life table."},
      {"LocMessage.ErrorReadingPrefs", LocMessage::ErrorReadingPrefs(), "Error reading preferences. Type :"},
      {"LocMessage.ErrorReadingPrefsID", LocMessage::ErrorReadingPrefsID(), " ID: "},
      {"LocMessage.ErrorFNWriteNotSaved", LocMessage::ErrorFNWriteNotSaved(), "'. The table was not saved!"},
      {"LocMessage.ConnectionFailed", LocMessage::ConnectionFailed(), "A connection error occurred"},
      {"LocPrinting.Page", LocPrinting::Page(), "Page: "},
      {"LocPrinting.PageOf", LocPrinting::PageOf(), " of "},
      {"LocPopups.MACRSLifeYearProperty", LocPopups::MACRSLifeYearProperty(), " year property"},
      {"LocPopups.DepreciationDBSLcrossover", LocPopups::DepreciationDBSLcrossover(), "declining / straight"},
      {"LocMacPad.CheckFailed", LocMacPad::CheckFailed(), "Check failed. \rCorvex could not obtain update info."},
      {"LocMacPad.CheckingForNewVersion", LocMacPad::CheckingForNewVersion(), "Checking for a new\rCorvex version..."},
      {"LocWindowCurrencies.InfoECB", LocWindowCurrencies::InfoECB(),
       "Euro exchange rates were last updated online on: "},
      {"LocWindowEditCurrency.None", LocWindowEditCurrency::None(), "(none)"},
      {"LocMenuCurrency.MenuEditCurrencies", LocMenuCurrency::MenuEditCurrencies(), "Edit Currencies..."},
      {"LocMenuWindow.Minimize", LocMenuWindow::Minimize(), "Minimize"},
      {"LocMenuWindow.Zoom", LocMenuWindow::Zoom(), "Zoom"},
      {"LocMenuWindow.BringAllToFront", LocMenuWindow::BringAllToFront(), "Bring All to Front"},
      {"OTBankHolidays.kInLieu", OTBankHolidaysTexts::kInLieu(), " (observed)"},
      {"MDaycount.Daycount30FebGroup", MDaycountTexts::Daycount30FebGroup(),
       "30-day months, end of month & February adjustments"},
      {"MDaycount.DaycountActuarial", MDaycountTexts::DaycountActuarial(), "actuarial"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

}  // namespace
