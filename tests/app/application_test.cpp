// The application object: start-up, activation after the user was in another program, the
// application's commands and enabling step, and the quit sequence, with a stand-in main window.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/applicationfixture.h"
#include "app/currencymenu.h"
#include "app/windowmanager.h"
#include "currencies/currencystrings.h"
#include "formatting/currencyrounding.h"
#include "prefs/mpreferences.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "texts/locmessage.h"
#include "widgets/desktop.h"
#include "widgets/mprintingfakes.h"
#include "widgets/platformrequests.h"

namespace apptest {
namespace {

// The window names in desktop order, front-most first, so that a test can compare the whole
// stacking order in one check.
std::vector<std::string> Order() {
  std::vector<std::string> names;
  for (platform::Window* w : platform::Desktop::Windows()) names.push_back(w->Name());
  return names;
}

// The body is spliced into the General dictionary as it stands, so the caller supplies complete
// key and value lines with their tabs and line ends. It has to run before Start(), which reads the
// file.
void WritePreferences(const std::string& generalBody) {
  prefstest::WriteFile(MPreferences::DataFolder() / MPreferences::kPreferencesFileName,
                       prefstest::PlistText("\t<key>General</key>\n\t<dict>\n" + generalBody + "\t</dict>\n"));
}

using Startup = ApplicationTest;
using Activation = ApplicationTest;
using Commands = ApplicationTest;
using Quitting = ApplicationTest;

}  // namespace

TEST_F(Startup, EndsWithTheMainWindowInFrontAndTheSharedStateSized) {
  App::Application& made = Make();
  // Stale values go in before the start, so the checks below show that start-up itself resets
  // them. The saved input, for one, goes from three entries of 1.0 to 61 entries with the first
  // back at 0.0.
  made.Flags() = {.active = true, .startingUp = false, .currencyChangePending = true};
  made.Prefs().lastPrefsPane = 3;
  made.Prefs().documentDefaults.savedInput.assign(3, 1.0);
  EXPECT_TRUE(made.Event_Open());
  EXPECT_FALSE(made.Flags().active) << "cleared at start-up";
  EXPECT_FALSE(made.Flags().currencyChangePending) << "cleared at start-up";
  EXPECT_TRUE(made.Flags().startingUp) << "the stand-in main window ends no start-up";
  EXPECT_EQ(made.Prefs().documentDefaults.savedInput.size(), 61u);
  EXPECT_EQ(made.Prefs().documentDefaults.savedInputValid.size(), 61u);
  EXPECT_EQ(made.Prefs().documentDefaults.savedInputPrecision.size(), 61u);
  EXPECT_EQ(made.Prefs().documentDefaults.savedInput[0], 0.0);
  EXPECT_EQ(made.Prefs().windowPosition.size(), 3u);
  EXPECT_EQ(made.Prefs().windowPlaces.windowSize.size(), 3u);
  EXPECT_EQ(made.Prefs().windowPlaces.windowSize[0].size(), 4u);
  EXPECT_EQ(MCurrencies::gCurrencyRounding.size(), 185u);
  EXPECT_EQ(app->Prefs().headerWidth.size(), 6u);
  EXPECT_EQ(app->Prefs().lastPrefsPane, 0);
  EXPECT_TRUE(Main().Visible());
  EXPECT_EQ(platform::Desktop::Front(), &Main());
  EXPECT_TRUE(standIn->startingUpAtCreation) << "the main window is created during the start-up";
  EXPECT_TRUE(standIn->indexScannedAtCreation) << "after the life-table index";
  EXPECT_FALSE(G::gSystemFormat.empty());
  // With both formats equal after the start, the first activation finds no date change and
  // converts nothing.
  EXPECT_EQ(G::gLastSystemFormat, G::gSystemFormat);
  EXPECT_EQ(&app->Router().Bar(), &app->MenuBar()) << "one menubar, the application's";
  EXPECT_TRUE(app->MenuBar().currencyMenuCreated);
  EXPECT_GT(app->MenuBar().Child("HelpMenu")->Count(), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(fakes.folders.ApplicationData() / "Orvantek"));
  EXPECT_TRUE(std::filesystem::exists(fakes.folders.Documents() / "Corvex Tables" / "Default Table"));
  // Later tests rely on this: when they find the file, the command under test must have written
  // it.
  EXPECT_FALSE(std::filesystem::exists(PrefsFile())) << "start-up writes no preferences";
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

// Preferences of an earlier release that cannot move to the configuration folder stay where they
// are: the program goes on with them there and says so, in the interface language.
// The rate tables read the folder's place and the editor's table from the application's
// preferences, which the application hands its rate-table folder.
TEST_F(Startup, TheTablesReadTheApplicationsPreferences) {
  Start();
  EXPECT_EQ(&app->RateTables().Prefs(), &app->Prefs());
  // Written in the application's preferences and read through the tables folder; the next step
  // goes the other way.
  app->Prefs().tablesLocation = 2;
  EXPECT_EQ(MTables::TablesFolderLocationCode(app->RateTables()), 2);
  // The call returns a reference, so assigning to it writes straight into the application's
  // preferences.
  MTables::CurrentEditTableName(app->RateTables()) = "Mortgage";
  EXPECT_EQ(app->Prefs().interestTable, "Mortgage");
}

TEST_F(Startup, SettingsThatCannotMoveStayInUseAndTheUserIsTold) {
  const std::filesystem::path old = fakes.folders.ApplicationData() / "Orvantek" / "Corvex";
  // The value 3 is a marker: finding it after the start shows that the settings were read from the
  // old folder.
  prefstest::WriteFile(old / MPreferences::kPreferencesFileName,
                       prefstest::PlistText("\t<key>General</key>\n\t<dict>\n\t\t<key>CopyFormat</key>\n"
                                            "\t\t<integer>3</integer>\n\t</dict>\n"));
  // A plain file takes the name of the maker's folder, so no folder can be made below it and the
  // move has to fail.
  prefstest::WriteFile(fakes.folders.Preferences() / "Orvantek", "not a folder");
  const std::filesystem::path config = fakes.folders.Preferences() / "Orvantek" / "Corvex";
  // Each language quotes the folder in its own marks; French sets a blank before the colon.
  struct Language {
    const char* code;
    const char* open;
    const char* close;
    const char* fileLine;
  };
  for (const Language& language : {Language{"en", "\"", "\"", "\nCorvexPreferences.plist: "},
                                   Language{"de", "\u201E", "\u201C", "\nCorvexPreferences.plist: "},
                                   Language{"fr", "\u00AB ", " \u00BB", "\nCorvexPreferences.plist : "}}) {
    const char* lang = language.code;
    texts::SetCurrentLanguage(lang);
    // The same fakes serve all three languages, so the list is emptied to make the count of one
    // apply to this start alone.
    fakes.alerts.shown.clear();
    Start();
    EXPECT_EQ(app->Prefs().copyFormat, 3) << lang;
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << lang;
    const platform::AlertRequest& alert = fakes.alerts.shown[0];
    // The expected message is built from the same localized text, with the configuration folder in
    // place of its '#'. A text without a '#' would make replace throw, which also fails the test.
    std::string message = LocMessage::SettingsNotMoved(lang);
    message.replace(message.find('#'), 1, config.string());
    EXPECT_EQ(alert.message, message);
    EXPECT_NE(alert.explanation.find(language.open + old.string() + language.close), std::string::npos)
        << alert.explanation;
    // The line starts with a line break and ends with the colon in the language's own spacing, so
    // a French text with the colon set tight would not match.
    EXPECT_NE(alert.explanation.find(language.fileLine), std::string::npos) << alert.explanation;
    EXPECT_EQ(alert.explanation.find("CorvexValues.plist"), std::string::npos) << "only files that were there";
    // The windows close before the application is destroyed, and both happen before the next pass,
    // so each language goes through a complete start-up.
    CloseEveryWindow();
    app.reset();
    prefstest::StartAgain();
  }
  texts::SetCurrentLanguage("en");
  // The loop takes its expected text from the same source as the program, so it would not notice
  // German falling back to English; this comparison does.
  EXPECT_NE(LocMessage::SettingsNotMoved("de"), LocMessage::SettingsNotMoved("en")) << "shipped in German";
}

TEST_F(Startup, AnApplicationDataFolderThatIsAFileStopsTheProgramWithANamedFolder) {
  std::filesystem::remove_all(fakes.folders.ApplicationData());
  // With a regular file in place of the application-data folder, creating the maker's folder
  // inside it must fail.
  prefstest::WriteFile(fakes.folders.ApplicationData(), "not a folder");
  Make();
  // Make() and Event_Open() are called separately here because the false answer of the failed
  // opening is itself under test.
  EXPECT_FALSE(app->Event_Open());
  EXPECT_EQ(app->MainWindow(), nullptr);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  const platform::AlertRequest& alert = fakes.alerts.shown[0];
  EXPECT_EQ(alert.icon, platform::AlertRequest::Icon::Stop);
  EXPECT_EQ(alert.message,
            "The folder \"" + (fakes.folders.ApplicationData() / "Orvantek").string() + "\" could not be created.");
  EXPECT_FALSE(alert.explanation.empty()) << "the system's reason";
  EXPECT_TRUE(std::filesystem::is_regular_file(fakes.folders.ApplicationData())) << "nothing written";
  // The start ends before the rate-table folder is set up, so Documents gets nothing either.
  EXPECT_FALSE(std::filesystem::exists(fakes.folders.Documents() / "Corvex Tables"));
}

TEST_F(Startup, AnUnwriteableTablesPlaceFallsBackToDocumentsBeforeTheFolderIsExamined) {
  struct Case {
    int stored;
    bool writeable;
    int expected;
  };
  // A writeable location is kept and an unwriteable one becomes 0. The last case shows that 0
  // stays 0 even while the application-data folder refuses writing.
  for (const Case& c : {Case{1, false, 0}, Case{1, true, 1}, Case{2, false, 0}, Case{2, true, 2}, Case{0, false, 0}}) {
    // Services made inside the loop give each case folders of its own, so nothing created for one
    // case can satisfy the checks of the next.
    platform::FakeServices services;
    std::filesystem::create_directories(services.folders.Documents());
    std::filesystem::create_directories(services.folders.ApplicationData() / "Orvantek" / "Corvex");
    // A folder standing under the probe's name keeps a file of that name from being opened for
    // writing, which makes the place unwriteable without touching permissions.
    if (c.stored == 1 && !c.writeable)
      std::filesystem::create_directories(services.folders.ApplicationData() / ".corvex-write-probe");
    // For location 2 the application folder is created just in the writeable case; the other case
    // leaves nothing to write into.
    if (c.stored == 2 && c.writeable) std::filesystem::create_directories(services.folders.ApplicationFolder());
    if (c.stored == 0) std::filesystem::create_directories(services.folders.ApplicationData() / ".corvex-write-probe");
    WritePreferences("\t\t<key>CorvexTablesLocation</key>\n\t\t<integer>" + std::to_string(c.stored) + "</integer>\n");
    Start();
    const std::string what = "location " + std::to_string(c.stored) + (c.writeable ? " writeable" : " unwriteable");
    EXPECT_EQ(app->Prefs().tablesLocation, c.expected) << what;
    const std::filesystem::path examined = *MTables::GetTablesFolderLocation(app->RateTables());
    EXPECT_TRUE(std::filesystem::exists(examined / "Default Table")) << what;
    // After a fallback, the rejected places must hold no tables folder. If the folder were
    // examined before the location is corrected, a "Corvex Tables" could be left behind there.
    if (c.expected != c.stored) {
      EXPECT_FALSE(std::filesystem::exists(services.folders.ApplicationData() / "Orvantek" / "Corvex Tables") ||
                   std::filesystem::exists(services.folders.ApplicationFolder() / "Corvex Tables"))
          << what;
    }
    CloseEveryWindow();
    app.reset();
    prefstest::StartAgain();
  }
}

TEST_F(Activation, ADateFormatChangedMeanwhileConvertsTheDates) {
  App::Application& a = Start();
  a.Event_Activate();
  // The streamed front() is evaluated only when the check fails, and then the list has an entry,
  // so it is never called on an empty list.
  EXPECT_TRUE(standIn->calls.empty()) << standIn->calls.front();
  a.Event_Deactivate();
  // The format changes between the deactivation and the activation, as it would while the user is
  // in the system settings.
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  a.Event_Activate();
  EXPECT_EQ(standIn->calls, (std::vector<std::string>{"DateConvert"}));
  EXPECT_EQ(G::gLastSystemFormat, G::gSystemFormat);
  a.Event_Deactivate();
  a.Event_Activate();
  EXPECT_EQ(standIn->calls.size(), 1u) << "no change, no conversion";
}

TEST_F(Activation, ChangedSeparatorsRestoreTheInputsOnceAfterADeactivation) {
  struct Case {
    const char* what;
    const char* decimal;
    const char* thousands;
    std::vector<std::string> expected;
  };
  // A change of the thousands separator alone is enough to restore the inputs, and swapping both
  // separators still brings one restore, not one for each.
  const std::vector<Case> cases = {
      {"no change", ".", ",", {}},
      {"only the thousands separator", ".", "'", {"InputRestoreSaved(0, activating)", "InputChanged"}},
      {"both", ",", ".", {"InputRestoreSaved(0, activating)", "InputChanged"}},
  };
  for (const Case& c : cases) {
    // The case before left its own separators in the fakes, so both are set back before the
    // application starts and takes its first look at them.
    fakes.numberFormat.decimal = ".";
    fakes.numberFormat.thousands = ",";
    App::Application& a = Start();
    a.Event_Deactivate();
    fakes.numberFormat.decimal = c.decimal;
    fakes.numberFormat.thousands = c.thousands;
    a.Event_Activate();
    EXPECT_EQ(standIn->calls, c.expected) << c.what;
    EXPECT_FALSE(a.Flags().activating);
    // Emptied so that the second activation is judged alone: without a new deactivation it must
    // add no calls.
    standIn->calls.clear();
    a.Event_Activate();
    EXPECT_TRUE(standIn->calls.empty()) << c.what << ": compared only after a deactivation";
    CloseEveryWindow();
    app.reset();
  }
}

TEST_F(Activation, IdenticalSeparatorsShowTheMessageAndQuit) {
  App::Application& a = Start();
  a.Event_Deactivate();
  // With a dot for both, "1.000" could be one or one thousand, so the program cannot go on reading
  // numbers.
  fakes.numberFormat.decimal = ".";
  fakes.numberFormat.thousands = ".";
  a.Event_Activate();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  const platform::AlertRequest& alert = fakes.alerts.shown[0];
  EXPECT_EQ(alert.icon, platform::AlertRequest::Icon::Stop);
  EXPECT_EQ(alert.message, "Identical separators!");
  EXPECT_EQ(alert.explanation, LocMessage::SameSeparators());
  EXPECT_EQ(alert.actionCaption, "Quit");
  // Without a cancel or an alternate caption, Quit is the sole way out of the alert.
  EXPECT_TRUE(alert.cancelCaption.empty());
  EXPECT_TRUE(alert.alternateCaption.empty());
  EXPECT_TRUE(Main().IsClosed());
  // The quit closes the main window, whose close runs the quit sequence as well; the counts of one
  // show that neither the close nor the end of the loop happens twice.
  EXPECT_EQ(standIn->closes, 1);
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_TRUE(std::filesystem::exists(PrefsFile())) << "the main window's close ran the quit sequence";
}

TEST_F(Activation, ADeactivationDuringAQuitRecordsNothing) {
  App::Application& a = Start();
  // A window that the quit closes while the platform deactivates the application, and the
  // separators change meanwhile.
  platform::Window other("Other");
  // The handler runs while the quit is asking this window to close, which places the deactivation
  // in the middle of the quit.
  other.CancelClose.Handle([&](bool) {
    a.Event_Deactivate();
    fakes.numberFormat.thousands = "'";
    // False means that the close is not cancelled, so the quit goes on and the window ends up
    // closed.
    return false;
  });
  other.Show();
  // Set by hand, because start-up leaves the flag false; otherwise the check for "still active"
  // could not tell an ignored deactivation from a handled one.
  a.Flags().active = true;
  a.DoQuit();
  EXPECT_TRUE(other.IsClosed());
  EXPECT_TRUE(a.Flags().active) << "still active";
  EXPECT_FALSE(a.Flags().deactivated);
  EXPECT_TRUE(a.LastThouSep().empty());
  a.Event_Activate();
  EXPECT_TRUE(standIn->calls.empty()) << "no separators compared";
}

TEST_F(Activation, TheLifeTableIndexIsRebuiltOncePerDeactivationAndActivation) {
  const std::filesystem::path bundle = fakes.folders.resources;
  App::Application& a = Start();
  // The resources now point to a folder without life tables, so a rebuild shows itself by turning
  // CanDoLifeTableCalcs false.
  fakes.folders.resources = fakes.folders.root / "NoBundle";
  a.Event_Activate();
  EXPECT_TRUE(a.LifeTables().CanDoLifeTableCalcs) << "no deactivation: no rebuild";
  a.Event_Deactivate();
  a.Event_Activate();
  EXPECT_FALSE(a.LifeTables().CanDoLifeTableCalcs) << "rebuilt: the life tables are gone";
  // With the bundle back, a further rebuild would turn the flag true again; that it stays false
  // proves that the second activation rebuilt nothing.
  fakes.folders.resources = bundle;
  a.Event_Activate();
  EXPECT_FALSE(a.LifeTables().CanDoLifeTableCalcs) << "a second activation does not rebuild";
}

TEST_F(Commands, OnlyTheUpdateCheckAnswersTrue) {
  Start();
  // FileQuit stands last because it closes the windows and ends the loop, which would disturb the
  // commands after it.
  for (const char* name : {"AppleMenuAbout", "EditPreferences", "FileVariableInterestTables", "FileLifeTables",
                           "FilePageSetup", "AppleMenuCheckForUpdates", "EditCurrencies", "FileQuit"}) {
    platform::MenuItem* item = app->MenuBar().Find(name);
    ASSERT_NE(item, nullptr) << name;
    ASSERT_TRUE(app->HasMenuHandler(name)) << name;
    EXPECT_EQ(app->HandleMenu(*item), std::string(name) == "AppleMenuCheckForUpdates") << name;
  }
}

// File > Page Setup sets the application's page setup: the windows print on it without asking
// again, and the preferences file keeps it for the next run.
TEST_F(Commands, ThePageSetupServesEveryPrintoutAndIsSaved) {
  // The fake is not handed to anyone: constructing it puts it in use, so it is made before the
  // application starts and has to live until the printing is done.
  MPrinting::FakePrintingSystem printing;
  printing.chosen = {"a4 landscape", 288, 288, 3168, 2304};
  Start();
  EXPECT_FALSE(app->Output().pageSetup.has_value());
  app->Router().Choose("FilePageSetup");
  ASSERT_TRUE(app->Output().pageSetup.has_value());
  EXPECT_EQ(app->Output().pageSetup->setupString, "a4 landscape");

  app->TableEditor().ShowEditor();
  app->TableEditor().OpenEditor()->PrintTable();
  // The one setup seen comes from the Page Setup command above; if PrintTable asked again, there
  // would be two.
  EXPECT_EQ(printing.seenSetups.size(), 1u) << "no second page-setup dialog";
  EXPECT_EQ(printing.printed.size(), 1u);

  ASSERT_TRUE(app->PreferencesFile().SavePreferences());
  // A second store with a currency table of its own reads the file back, so the page setup found
  // in it comes from the disk and not from the application's memory.
  MCurrencies::CurrencyTable currencies;
  MPreferences::PreferencesStore read{currencies};
  read.ReadPreferences();
  ASSERT_TRUE(read.output.pageSetup.has_value());
  EXPECT_EQ(read.output.pageSetup->setupString, "a4 landscape");
}

TEST_F(Commands, EditPreferencesWritesThePreferencesBeforeTheWindowShows) {
  Start();
  app->Flags().currencyChangePending = true;
  bool writtenAtShow = false;
  // The file has to be looked for at the moment the window comes to the front. A check after the
  // command would also pass if the file were written later.
  const int watch = platform::Desktop::OrderChanged().Add([&] {
    if (WPrefs::Current() && platform::Desktop::Front() == WPrefs::Current())
      writtenAtShow = std::filesystem::exists(PrefsFile());
  });
  app->Router().Choose("EditPreferences");
  // The handler refers to a local variable of this test, so it must be gone before the test ends
  // and its windows change order again.
  platform::Desktop::OrderChanged().Remove(watch);
  ASSERT_NE(WPrefs::Current(), nullptr);
  EXPECT_TRUE(WPrefs::Current()->Visible());
  EXPECT_TRUE(writtenAtShow);
  EXPECT_FALSE(app->Flags().currencyChangePending);
}

// The preferences window's Save checks the application's tables folder at the new location.
TEST_F(Commands, ThePreferencesCheckTheApplicationsTablesFolder) {
  Start();
  // Choice 2 puts the tables beside the application, and that folder has to exist before a tables
  // folder can be made in it.
  std::filesystem::create_directories(fakes.folders.ApplicationFolder());
  app->Router().Choose("EditPreferences");
  ASSERT_NE(WPrefs::Current(), nullptr);
  WPrefs::Current()->PopupCorvexTablesFolder.SetListIndex(2);
  WPrefs::Current()->Save[0]->Push();
  EXPECT_TRUE(std::filesystem::is_regular_file(fakes.folders.ApplicationFolder() / "Corvex Tables" / "Default Table"));
  app->RateTables().CheckTablesFolder();
  EXPECT_EQ(app->RateTables().editTables, (std::vector<std::string>{"", "Default Table"}));
}

// A tables folder that cannot be made (Documents is a file) is told once at the start and once at
// each File > Variable Interest Tables (Ctrl+T), not again as the editor opens, as its window and
// the main window come to the front, nor at the quit of a session that ends.
TEST_F(Commands, AnUnusableTablesFolderIsToldOncePerRequest) {
  std::filesystem::remove_all(fakes.folders.Documents());
  prefstest::WriteFile(fakes.folders.Documents(), "not a folder");
  // Counts the alerts that name this one folder. The total is checked separately in the loop, so
  // an extra alert about something else is noticed too.
  const auto toldTheFolder = [&] {
    return std::count_if(fakes.alerts.shown.begin(), fakes.alerts.shown.end(), [](const platform::AlertRequest& a) {
      return a.explanation.find("Documents/Corvex Tables") != std::string::npos;
    });
  };
  Start();
  EXPECT_EQ(toldTheFolder(), 1) << "at the start";
  for (int request = 1; request <= 2; ++request) {
    // Each request is counted from zero; otherwise the alert of the start would make the first
    // count two.
    fakes.alerts.shown.clear();
    app->Router().Choose("FileVariableInterestTables");
    WVariableInterestEditTable* editor = app->TableEditor().OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Moving the main window and then the editor to the front gives both a chance to examine the
    // folder again, which must not repeat the alert.
    MCarbonDeclares::CDSelectWindow(Main());
    MCarbonDeclares::CDSelectWindow(*editor);
    EXPECT_EQ(toldTheFolder(), 1) << "Ctrl+T number " << request;
    EXPECT_EQ(fakes.alerts.shown.size(), 1u) << "Ctrl+T number " << request;
  }
  fakes.alerts.shown.clear();
  // What is told at the end of a session is looked for on the error output, so that stream is
  // captured around EndSession and searched for the folder's name.
  testing::internal::CaptureStderr();
  app->EndSession();
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(told.find("Corvex Tables"), std::string::npos) << told;
}

// The currencies window's Save makes its working copy live and writes the application's
// preferences file with it.
TEST_F(Commands, TheCurrenciesWindowsSaveWritesThePreferences) {
  App::Application& a = Start();
  a.EditCurrencies();
  WCurrencies* window = a.CurrenciesWindow().OpenWindow();
  ASSERT_NE(window, nullptr);
  // The file must be missing before Save is pushed, or its presence afterwards would prove
  // nothing.
  ASSERT_FALSE(std::filesystem::exists(PrefsFile()));
  // Changes the working copy alone; the live table must not show 40000 until Save is pushed.
  window->working.ecbDate = 40000;
  // There is a Save button for each tab, so the one belonging to the tab in view is picked by the
  // panel's value.
  window->ButtonSave[static_cast<size_t>(window->TabPanelCurrencies.Value())]->Push();
  EXPECT_EQ(a.Currencies().ecbDate, 40000);
  ASSERT_TRUE(std::filesystem::exists(PrefsFile()));
  std::ifstream in(PrefsFile(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("ECBdate"), std::string::npos);
}

TEST_F(Commands, EditCurrenciesKeepsTheEditsOfAnOpenWindow) {
  App::Application& a = Start();
  a.Flags().currencyChangePending = true;
  a.EditCurrencies();
  WCurrencies* window = app->CurrenciesWindow().OpenWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform::Desktop::Front(), window);
  EXPECT_FALSE(a.Flags().currencyChangePending) << "a new window clears the pending change";
  EXPECT_EQ(&window->working.live, &a.Currencies()) << "the working copy is built on the application's table";
  ASSERT_EQ(window->working.symbol.size(), a.Currencies().symbol.size()) << "working copies filled";
  EXPECT_EQ(window->working.symbol[5], a.Currencies().symbol[5]);

  // Two traces are left for the second call: an edited symbol and a pending change. Refilling the
  // working copy would lose the first, and treating the window as new would clear the second.
  window->working.symbol[5] = "edited";
  a.Flags().currencyChangePending = true;
  // The main window goes in front first, so that finding the currencies window in front again is
  // the work of EditCurrencies.
  platform::Desktop::BringToFront(Main());
  a.EditCurrencies();
  EXPECT_EQ(app->CurrenciesWindow().OpenWindow(), window);
  EXPECT_EQ(platform::Desktop::Front(), window);
  EXPECT_EQ(window->working.symbol[5], "edited");
  EXPECT_TRUE(a.Flags().currencyChangePending);
}

TEST_F(Commands, LifeTablesShowsOneViewerAndItsPlacementFollowsTheScreen) {
  App::Application& a = Start();
  a.Router().Choose("FileLifeTables");
  WLifeTable* viewer = WLifeTable::OpenWindow();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(platform::Desktop::Front(), viewer);
  EXPECT_EQ(a.OpenLifeTableWindow(), viewer);
  // The caption of the save command follows the window in front, here the life-table viewer.
  EXPECT_EQ(app->MenuBar().Find("FileSaveResults")->Text(), "Save Table...");
  platform::Desktop::BringToFront(Main());
  a.Router().Choose("FileLifeTables");
  EXPECT_EQ(WLifeTable::OpenWindow(), viewer) << "the open viewer comes forward";
  EXPECT_EQ(platform::Desktop::Front(), viewer);
  viewer->Close();
  // Closing the viewer must leave no pointer to it behind, as the application asks this function
  // for the window to work on.
  EXPECT_EQ(a.OpenLifeTableWindow(), nullptr);
}

TEST_F(Commands, LifeTablesAreOfferedOnlyWithAValidLifeTable) {
  App::Application& a = Start();
  platform::MenuItem& item = *app->MenuBar().Find("FileLifeTables");
  // The item's state is worked out during the enabling pass, so every rebuild below is followed by
  // PrepareMenus before the state is read.
  a.Router().PrepareMenus();
  EXPECT_TRUE(item.Enabled()) << "the bundle's life tables";
  const std::filesystem::path bundle = fakes.folders.resources;
  fakes.folders.resources = fakes.folders.root / "NoBundle";
  a.LifeTables().Rebuild();
  a.Router().PrepareMenus();
  EXPECT_FALSE(item.Enabled());
  fakes.folders.resources = bundle;
  a.LifeTables().Rebuild();
  a.Router().PrepareMenus();
  EXPECT_TRUE(item.Enabled());
}

// While a printout reads the main window, no command changes what it reads, whichever window's
// menus or keys offer it: the commands the main window answers and Preferences are disabled with
// another window in front, and every command but Quit with the main window in front, whose own
// enabling steps wait. Once the printout ends, the menus offer what they offered before.
TEST_F(Commands, WhileAPrintoutReadsTheMainWindowNoCommandChangesIt) {
  App::Application& a = Start();
  // Collects the names of the commands whose handlers in the main window ran, which shows whether
  // a chosen command got through and not just whether its item looked enabled.
  std::vector<std::string> reached;
  for (const char* name : {"CalculationPerpetuity", CurrencyItem::kName, "FilePrintResults"})
    Main().SetMenuHandler(name, [&reached](platform::MenuItem& item) {
      reached.push_back(item.Name());
      return true;
    });
  // A visible trace of the main window's own enabling step: if it ran while the printout holds the
  // window, FilePrintResults would be enabled in the first case.
  Main().EnableMenuItems.Handle([](platform::MenuBar& bar) { bar.Find("FilePrintResults")->SetEnabled(true); });
  a.EditCurrencies();
  platform::Window& currencies = *a.CurrenciesWindow().OpenWindow();
  const std::vector<std::string> items{"FileQuit",         "CalculationPerpetuity", CurrencyItem::kName,
                                       "FilePrintResults", "EditPreferences",       "EditCopy",
                                       "AppleMenuAbout",   "EditCurrencies",        "FilePageSetup"};
  struct Case {
    const char* what;
    platform::Window* front;
    bool held;
    std::vector<std::string> enabled;
  };
  // The enabled names are gathered by walking the items list, so each expected list has to follow
  // that order, with FileQuit first.
  for (const Case& c : {
           Case{"the main window in front", &Main(), true, {"FileQuit"}},
           Case{"the currencies window in front",
                &currencies,
                true,
                {"FileQuit", "EditCopy", "AppleMenuAbout", "EditCurrencies", "FilePageSetup"}},
           Case{"the printout ended, the main window in front", &Main(), false, items},
           Case{"the printout ended, the currencies window in front", &currencies, false, items},
       }) {
    platform::Desktop::BringToFront(*c.front);
    // The hold lasts as long as this object, which ends with the pass of the loop. The two later
    // cases create none and therefore stand for the time after the printout.
    std::optional<platform::PrintoutHold> hold;
    if (c.held) hold.emplace(Main());
    a.Router().PrepareMenus();
    std::vector<std::string> enabled;
    for (const std::string& name : items)
      if (a.MenuBar().Find(name)->Enabled()) enabled.push_back(name);
    EXPECT_EQ(enabled, c.enabled) << c.what;
    reached.clear();
    a.Router().Choose("CalculationPerpetuity");
    a.Router().Choose(CurrencyItem::kName, 0);
    // The handlers are reached in the third case alone, with the main window in front and nothing
    // held. In the last case the items are enabled, yet the main window's handlers do not run from
    // behind another window.
    const std::vector<std::string> expected =
        c.held || c.front != &Main() ? std::vector<std::string>{}
                                     : std::vector<std::string>{"CalculationPerpetuity", CurrencyItem::kName};
    EXPECT_EQ(reached, expected) << c.what;
  }
}

TEST_F(Commands, HiddenCurrenciesKeepTheirRowsAndIndexes) {
  App::Application& a = Start();
  std::fill(a.Currencies().show.begin(), a.Currencies().show.end(), true);
  a.Currencies().show[5] = false;
  a.Router().PrepareMenus();
  // The menu rows count from 0 but leave out currency 0, so currency 5 is row 4 and currency 6 is
  // row 5.
  platform::MenuItem* hidden = app->MenuBar().Find(CurrencyItem::kName, 4);
  platform::MenuItem* next = app->MenuBar().Find(CurrencyItem::kName, 5);
  ASSERT_NE(hidden, nullptr);
  ASSERT_NE(next, nullptr);
  // The hidden currency keeps its row. If it were removed instead, currency 6 would move up to row
  // 4 and a chosen row would stand for the wrong currency.
  EXPECT_FALSE(hidden->Visible());
  EXPECT_TRUE(next->Visible());
  EXPECT_EQ(hidden->Text(), a.Currencies().name[5]);
  EXPECT_EQ(next->Text(), a.Currencies().name[6]);
  int visible = 0, rows = 0;
  app->MenuBar().ForEach([&](platform::MenuItem& m) {
    if (m.Name() != CurrencyItem::kName) return;
    ++rows;
    visible += m.Visible() ? 1 : 0;
  });
  // The tables have 185 entries and entry 0 has no row, which leaves 184 rows; one of them is
  // hidden, so 183 are visible.
  EXPECT_EQ(rows, 184);
  EXPECT_EQ(visible, 183);
}

TEST_F(Commands, AChangedMainScreenWidthReplacesTheOpenWindows) {
  App::Application& a = Start();
  platform::Window viewer("WLifeTable");
  viewer.SetBounds(1300, 100, 500, 400);
  viewer.Show();
  // The application asks this function for the open viewer, so replacing it lets a plain window
  // with known bounds take the viewer's part.
  a.OpenLifeTableWindow = [&]() -> platform::Window* { return &viewer; };
  // The first pass settles the stored screen width. What it calls is discarded, so that the second
  // pass shows what happens with an unchanged width.
  a.Router().PrepareMenus();
  standIn->calls.clear();
  a.Router().PrepareMenus();
  EXPECT_TRUE(standIn->calls.empty()) << "the width did not change";

  struct Case {
    bool editorShown;
    bool viewerShown;
  };
  int width = 1440;
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    a.Prefs().windowPlaces.interestTablesShown = false;
    if (c.editorShown) a.TableEditor().ShowEditor();
    a.Prefs().windowPlaces.lifeTableNamesShown = c.viewerShown;
    if (WVariableInterestEditTable* editor = a.TableEditor().OpenEditor())
      editor->SetBounds(1300, 100, editor->Width(), editor->Height());
    // Set back beyond the right edge on each pass: 1300 plus 500 ends at 1800, while the screen is
    // 1240 wide in the first pass and 1040 in the second.
    viewer.SetBounds(1300, 100, 500, 400);
    width -= 200;
    desktop.screens.screens = {{0, 0, width, 900, 0, 22, width, 878}};
    standIn->calls.clear();
    a.Router().PrepareMenus();
    EXPECT_EQ(standIn->calls, (std::vector<std::string>{"WindowPositionCheck"}));
    // The comparison works both ways: the viewer must be moved inside the screen when it is marked
    // as shown, and must stay outside when it is not.
    EXPECT_EQ(viewer.Left() + viewer.Width() <= width, c.viewerShown) << "viewer open: " << c.viewerShown;
    // The first pass opens no editor, so its position is checked in the second pass alone.
    if (WVariableInterestEditTable* editor = a.TableEditor().OpenEditor()) {
      EXPECT_LE(editor->Left() + editor->Width(), width);
    }
    EXPECT_EQ(app->Prefs().lastScreenWidth, width);
  }
  viewer.Hide();
}

TEST_F(Commands, TheModifiedMarkNeedsAnOpenWindow) {
  platform::Window w("Other");
  WindowManager::IsModified(w, true);
  EXPECT_FALSE(WindowManager::IsModified(w));
  EXPECT_FALSE(w.Modified());
  // A window that is open but hidden is enough for the mark to take effect; being visible is not
  // required.
  w.OpenHidden();
  WindowManager::IsModified(w, true);
  EXPECT_TRUE(WindowManager::IsModified(w));
  EXPECT_TRUE(w.Modified());
}

TEST_F(Quitting, WithNoWindowOpenWritesThePreferencesAndQuits) {
  // Make() without Event_Open leaves no main window, so the quit has to do its work without the
  // close that otherwise leads through it.
  App::Application& a = Make();
  // FileQuit answers false even though the quit succeeds. Whether it went through is read from
  // TryingToQuit and the ended loop.
  EXPECT_FALSE(a.FileQuit());
  EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
  EXPECT_TRUE(a.TryingToQuit());
  EXPECT_EQ(loopsEnded, 1);
}

TEST_F(Quitting, ASheetOnTheTableEditorRefusesWithABeep) {
  App::Application& a = Start();
  a.TableEditor().ShowEditor();
  WVariableInterestEditTable* editor = a.TableEditor().OpenEditor();
  ASSERT_NE(editor, nullptr);
  // Set directly, so the editor counts as having a dialog although none is open; the next test
  // uses a real one.
  editor->sheetshown = true;
  // With the main window in front, the editor can get there only through the refused quit.
  platform::Desktop::BringToFront(Main());
  fakes.sound.beeps = 0;
  a.DoQuit();
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_EQ(platform::Desktop::Front(), editor);
  // The refusal comes before any lasting step: no preferences are written, the quit mark is not
  // left set and the main window stays open.
  EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
  EXPECT_FALSE(a.TryingToQuit());
  EXPECT_FALSE(Main().IsClosed());
  EXPECT_EQ(loopsEnded, 0);
}

// The dialog that keeps the quit back comes to the front, over its window, for the user to finish.
TEST_F(Quitting, TheDialogThatRefusesTheQuitComesToTheFront) {
  App::Application& a = Start();
  a.TableEditor().ShowEditor();
  WVariableInterestEditTable* editor = a.TableEditor().OpenEditor();
  ASSERT_NE(editor, nullptr);
  platform::Window dialog("PeriodDialog");
  dialog.SetFrame(platform::WindowFrame::Sheet);
  // The owner ties the dialog to the editor. With it, the quit brings the dialog itself forward
  // and not the editor that reports the sheet.
  dialog.SetOwner(editor);
  dialog.Show();
  editor->sheetshown = true;
  platform::Desktop::BringToFront(Main());
  fakes.sound.beeps = 0;
  a.DoQuit();
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_EQ(platform::Desktop::Front(), &dialog);
  EXPECT_FALSE(a.TryingToQuit());
  // The flag was set by hand, so closing the dialog would not be certain to clear it; a flag left
  // set would refuse a later quit.
  editor->sheetshown = false;
  dialog.Close();
}

TEST_F(Quitting, WithSheetsOnTwoWindowsOnlyTheFirstInWindowOrderComesToTheFront) {
  App::Application& a = Start();
  a.TableEditor().ShowEditor();
  WVariableInterestEditTable* editor = a.TableEditor().OpenEditor();
  a.EditCurrencies();
  WCurrencies* currencies = app->CurrenciesWindow().OpenWindow();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(currencies, nullptr);
  editor->sheetshown = currencies->sheetshown = true;
  // Each window takes its turn as the first, so the test shows that window order decides and not
  // the kind of window.
  for (platform::Window* first : {static_cast<platform::Window*>(currencies), static_cast<platform::Window*>(editor)}) {
    platform::Window* second = first == currencies ? static_cast<platform::Window*>(editor) : currencies;
    platform::Desktop::BringToFront(*first);
    // The order is now main window, first, second. The quit must lift the first alone, which gives
    // first, WMain, second.
    platform::Desktop::BringToFront(Main());
    fakes.sound.beeps = 0;
    a.DoQuit();
    // Two windows refuse, but the search stops at the first, so there is one beep.
    EXPECT_EQ(fakes.sound.beeps, 1) << first->Name();
    EXPECT_EQ(Order(), (std::vector<std::string>{first->Name(), "WMain", second->Name()}));
  }
}

TEST_F(Quitting, ACurrenciesWindowKeptForReviewLeavesTheMainWindowOpen) {
  App::Application& a = Start();
  a.EditCurrencies();
  WCurrencies* currencies = app->CurrenciesWindow().OpenWindow();
  ASSERT_NE(currencies, nullptr);
  // Unsaved changes make the window ask before it closes, and the answer prepared below keeps it
  // open.
  currencies->SetDirty(true);
  fakes.alerts.answers = {2};  // Review Changes
  platform::Desktop::BringToFront(Main());
  EXPECT_FALSE(Main().Close());
  EXPECT_FALSE(Main().IsClosed());
  EXPECT_EQ(standIn->closes, 0);
  EXPECT_FALSE(a.TryingToQuit());
  EXPECT_EQ(app->CurrenciesWindow().OpenWindow(), currencies);
  EXPECT_EQ(loopsEnded, 0);
}

TEST_F(Quitting, AQuitClosesTheOtherWindowsBeforeTheMainWindowAndEndsTheLoop) {
  App::Application& a = Start();
  std::vector<std::string> closed;
  platform::Window back("Back"), front("Front");
  back.Show();
  front.Show();
  // The main window is in front when the quit begins, yet it must be the last to close; the others
  // go from front to back.
  platform::Desktop::BringToFront(Main());
  // The window pointer is captured by value because the loop variable is gone by the time the
  // handler runs.
  for (platform::Window* w : {&back, &front}) w->CloseEvent.Handle([&closed, w] { closed.push_back(w->Name()); });
  Main().CloseEvent.Handle([&] { closed.push_back("WMain"); });
  EXPECT_FALSE(a.FileQuit());
  EXPECT_EQ(closed, (std::vector<std::string>{"Front", "Back", "WMain"}));
  EXPECT_TRUE(platform::Desktop::Windows().empty());
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_TRUE(a.TryingToQuit());
}

// A printout still printing is stopped before any window is asked to close: the windows it
// prints from are about to go, and a window's close must not find it under way.
TEST_F(Quitting, AQuitStopsThePrintoutsBeforeAnyWindowIsAskedToClose) {
  std::vector<std::string> steps;
  // Overrides just the stopping of jobs and logs it in the same list as the window events, since
  // separate lists could not show which came first.
  struct StopRecordingPrinting : MPrinting::FakePrintingSystem {
    explicit StopRecordingPrinting(std::vector<std::string>& log) : log_(log) {}
    void StopJobs() override { log_.push_back("StopJobs"); }
    std::vector<std::string>& log_;
  } printing(steps);
  App::Application& a = Start();
  platform::Window other("Other");
  other.Show();
  platform::Desktop::BringToFront(Main());
  other.CancelClose.Handle([&steps](bool) {
    steps.push_back("asked Other");
    return false;
  });
  for (platform::Window* w : {&other, &Main()})
    w->CloseEvent.Handle([&steps, w] { steps.push_back("closed " + w->Name()); });
  EXPECT_FALSE(a.FileQuit());
  // The main window is missing among the asked ones because the test gives it no CancelClose
  // handler, not because of its place in the order.
  EXPECT_EQ(steps, (std::vector<std::string>{"StopJobs", "asked Other", "closed Other", "closed WMain"}));
  EXPECT_EQ(loopsEnded, 1);
}

TEST_F(Quitting, TheMainWindowsCloseBoxQuitsAndClosesItOnce) {
  App::Application& a = Start();
  platform::Window other("Other");
  other.Show();
  // Here the close starts the quit, which in turn closes the windows. The main window must
  // recognise the quit already under way, or its close would run a second time.
  EXPECT_TRUE(Main().Close());
  EXPECT_TRUE(other.IsClosed());
  EXPECT_EQ(standIn->closes, 1);
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_TRUE(a.TryingToQuit());
  EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
}

}  // namespace apptest
