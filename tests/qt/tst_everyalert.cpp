// Every alert the program can raise, raised where the program raises it, in each of the five
// languages of the interface, and shown by the program's alert as the user would see it:
//
// - no text stays in English in another language: no three words in a row of the alert in English
//   (the names it quotes left out) are found in the alert in that language, except in the few
//   alerts that are English in every language by design (marked as such below);
// - each language quotes in its own marks ("…" English, “…” Italian and Dutch, « … » French,
//   „…“ German), in pairs, with one apostrophe (the straight one) and, in French, a blank before
//   each colon, semicolon, question and exclamation mark;
// - every alert is as wide as the others (half the screen, at most 500 pixels; wider only where its
//   buttons need it), and no line ends in an opening quotation mark or begins with a closing one
//   or with a colon, a semicolon, a question or an exclamation mark;
// - Escape, sent as the window system sends it, answers every alert with the button that carries
//   nothing out: its Cancel, or, where it has none, its first button (OK, or Go Back in the quit's
//   question), never the third one.
//
// The alerts are a table: a new one is a new row (what raises it, and how).
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "alertmarks.h"
#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wprefs.h"
#include "currencies/ecbrates.h"
#include "currencies/httpsocketecb.h"
#include "currencies/wcurrencies.h"
#include "currencies/weditcurrency.h"
#include "currencies/workingcurrencies.h"
#include "formatting/globalsandconstants.h"
#include "lifetables/lifetable.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "lifetables/wlifetable.h"
#include "platform/fakes.h"
#include "platform/window.h"
#include "plist/plist.h"
#include "plist/safefile.h"
#include "prefs/cxdocvalues.h"
#include "prefs/mpreferences.h"
#include "prefs/prefstest.h"
#include "prefs/savedfilealerts.h"
#include "prefs/settingsfolder.h"
#include "qt/qtdesktop.h"
#include "tables/edittablefiles.h"
#include "tables/maintable.h"
#include "tables/tablefile.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "texts/interfacelanguage.h"
#include "texts/localizedstring.h"
#include "texts/locmessage.h"
#include "texts/locsystemreasons.h"
#include "widgets/desktop.h"
#include "widgets/desktopfakes.h"
#include "widgets/exportfile.h"
#include "widgets/loadpictures.h"
#include "widgets/malerts.h"
#include "widgets/mprinting.h"
#include "widgets/mprintingfakes.h"
#include "widgets/printjob.h"

namespace {

namespace fs = std::filesystem;
namespace G = MGlobalsAndConstants;

// The main window the application opens, standing in for the program's.
class StandInMainWindow : public App::AppMainWindow {
public:
  StandInMainWindow() {
    window.SetBounds(100, 100, 440, 502);
    window.OpenHidden();
  }
  platform::Window& Window() override { return window; }
  void DateConvert() override {}
  void InputRestoreSaved(std::int32_t) override {}
  void InputChanged() override {}
  void WindowPositionCheck() override {}
  platform::Window window{"WMain"};
};

// Where an alert is raised: a program just started, with fake services whose folders lie under
// a folder with hyphens in its name ("q3-reports"), the source tree's bundle, and the alerts
// recorded. The names that a row puts into an alert unquoted (a resource type, an address) are
// kept, for the checks of words to leave out.
class Scene {
public:
  Scene() {
    prefstest::StartAgain();
    fakes.folders.root = fakes.folders.root / "q3-reports" / "tst_alert-scene";
    for (const fs::path& folder :
         {fakes.folders.Documents(), fakes.folders.ApplicationData(), fakes.folders.Preferences()})
      fs::create_directories(folder);
    MTables::SetTablesFolderLocationCode(tables, 0);
  }
  ~Scene() {
    if (app) {
      for (int guard = 0; guard < 20 && !platform::Desktop::Windows().empty(); ++guard) {
        platform::Window* w = platform::Desktop::Windows().front();
        w->CancelClose.Handle([](bool) { return false; });
        if (!w->Close(true)) w->Hide();
      }
      app.reset();
      fakes.scheduler.Advance(1);
    }
    WPrefs::ResetForTests();
    WLifeTable::ResetForTests();
    LoadPictures::ResetForTesting();
    G::gDecSep = saved_.decSep;
    G::gThouSep = saved_.thouSep;
    G::gSameDecThouSep = saved_.same;
    platform::ResetForTests();
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  fs::path TablesFolder() { return fakes.folders.Documents() / MTables::kTablesFolderName; }
  // The tables folder made, with its default table.
  fs::path MadeTablesFolder() {
    tables.CheckTablesFolder();
    return TablesFolder();
  }
  void Unquoted(std::string value) { values.push_back(std::move(value)); }
  // The application, started with a stand-in main window.
  App::Application& MakeApplication() {
    app = std::make_unique<App::Application>(
        [](App::Application&) -> std::unique_ptr<App::AppMainWindow> { return std::make_unique<StandInMainWindow>(); });
    app->EndEventLoop = [] {};
    return *app;
  }

  platform::FakeServices fakes;
  platform::FakeDesktopServices desktop;
  MTables::RateTableFolder tables;
  std::unique_ptr<App::Application> app;
  std::vector<std::string> values;

private:
  struct Saved {
    std::string decSep = G::gDecSep;
    std::string thouSep = G::gThouSep;
    bool same = G::gSameDecThouSep;
  };
  Saved saved_;
};

void WriteBytes(const fs::path& file, const std::string& bytes) { prefstest::WriteFile(file, bytes); }

// The text with the table's name in place of its "#", as the table-name dialog puts it.
std::string WithName(std::string text, const std::string& name) {
  text.replace(text.find('#'), 1, name);
  return text;
}

// An alert, and how the program raises it; some of the rows name where, when it is not plain.
// Left out, as nothing in the program raises them: table alert 2 (a table to delete not found),
// currencies alert 3 (network settings), main-window alert 99 (an exception in a calculation),
// "Minimum is two headers!" (every schedule has two columns or more), an unhandled currencies
// alert code, and a property list's own alert, which only its debugging shows. "LifeTablesDicts
// exception", English by design, needs a scan of the bundle that fails midway.
struct AlertCase {
  const char* what;
  std::function<void(Scene&)> raise;
  // A plain message box that the program shows in English in every language.
  bool englishByDesign = false;
};

const std::vector<AlertCase>& EveryAlert() {
  using MAlerts::ShowTableAlert;
  static const std::vector<AlertCase> cases = {
      // The rate tables and their folder.
      {"the tables folder cannot be read or made (Documents is a file)",
       [](Scene& s) {
         fs::remove_all(s.fakes.folders.Documents());
         WriteBytes(s.fakes.folders.Documents(), "not a folder");
         s.tables.CheckTablesFolder();
       }},
      {"the tables folder has no place",
       [](Scene& s) {
         MTables::SetTablesFolderLocationCode(s.tables, 9);
         s.tables.CheckTablesFolder();
       }},
      {"a table cannot be saved",
       [](Scene& s) {
         fs::create_directory(s.MadeTablesFolder() / "q3-rates_2024");
         MTables::WriteEditTable(s.tables, "q3-rates_2024", MTables::DefaultEditTable());
       }},
      {"a table name that is not valid, at a save",
       [](Scene& s) { MTables::WriteEditTable(s.tables, "", MTables::DefaultEditTable()); }},
      {"a table that cannot be written", [](Scene& s) { MTables::WriteEditTable(s.tables, "Old Rates", {}); }},
      {"a table name that is not valid, at an opening",
       [](Scene& s) {
         MTables::EditTable t;
         MTables::ReadEditTable(s.tables, "", t);
       }},
      {"a table that is missing",
       [](Scene& s) {
         s.MadeTablesFolder();
         MTables::EditTable t;
         MTables::ReadEditTable(s.tables, "Old Rates", t);
       }},
      {"an item that is no table",
       [](Scene& s) {
         WriteBytes(s.MadeTablesFolder() / "Notes", "a note");
         MTables::EditTable t;
         MTables::ReadEditTable(s.tables, "Notes", t);
       }},
      {"a table that cannot be read",
       [](Scene& s) {
         MTables::SetTablesFolderLocationCode(s.tables, 9);
         MTables::EditTable t;
         MTables::ReadEditTable(s.tables, "Old Rates", t);
       }},
      {"a damaged table",
       [](Scene& s) {
         WriteBytes(s.MadeTablesFolder() / "q3-rates_2024",
                    MTables::EncodeTable({0, 4000, 5000}, {0.0, std::numeric_limits<double>::quiet_NaN(), 0.0}));
         MTables::EditTable t;
         MTables::ReadEditTable(s.tables, "q3-rates_2024", t);
       }},
      {"a table out of order",
       [](Scene& s) {
         WriteBytes(s.MadeTablesFolder() / "q3-rates_2024", MTables::EncodeTable({0, 5000, 4000}, {0.0, 5.0, 0.0}));
         MTables::EditTable t;
         MTables::ReadEditTable(s.tables, "q3-rates_2024", t);
       }},
      {"a table cut short",
       [](Scene& s) {
         const std::string bytes = MTables::EncodeTable({0, 4000, 5000}, {0.0, 5.0, 0.0});
         WriteBytes(s.MadeTablesFolder() / "q3-rates_2024", bytes.substr(0, bytes.size() - 5));
         s.tables.CheckTablesFolder();
       }},
      {"the editor's table is no longer a table",
       [](Scene& s) {
         MTables::CurrentEditTableName(s.tables) = "Mortgage";
         fs::create_directory(s.MadeTablesFolder() / "Mortgage");
         s.tables.CheckTablesFolder();
       }},
      {"a table name that is not valid, at a deletion", [](Scene& s) { MTables::DeleteEditTable(s.tables, ""); }},
      {"a table that cannot be deleted",
       [](Scene& s) {
         MTables::SetTablesFolderLocationCode(s.tables, 9);
         MTables::DeleteEditTable(s.tables, "Old Rates");
       }},
      {"a table name that is not valid, at its lock", [](Scene& s) { MTables::IsLocked(s.tables, ""); }},
      {"the lock of a table cannot be read",
       [](Scene& s) {
         MTables::SetTablesFolderLocationCode(s.tables, 9);
         MTables::IsLocked(s.tables, "Old Rates");
       }},
      {"a table cannot be locked",
       [](Scene& s) {
         MTables::SetTablesFolderLocationCode(s.tables, 9);
         MTables::LockEditTable(s.tables, "Old Rates", true);
       }},
      {"a calculation's table name that is not valid",
       [](Scene& s) {
         MTables::MainTable table;
         table.ReadMainTable("", s.tables);
       }},
      {"a calculation's table that is missing",
       [](Scene& s) {
         s.MadeTablesFolder();
         MTables::MainTable table;
         table.ReadMainTable("Old Rates", s.tables);
       }},
      {"a calculation's table that cannot be read",
       [](Scene& s) {
         MTables::SetTablesFolderLocationCode(s.tables, 9);
         MTables::MainTable table;
         table.ReadMainTable("Old Rates", s.tables);
       }},
      {"a table name that is not valid, at its check", [](Scene& s) { MTables::ValidTable(s.tables, ""); }},
      {"a table that cannot be checked",
       [](Scene& s) {
         MTables::SetTablesFolderLocationCode(s.tables, 9);
         MTables::ValidTable(s.tables, "Old Rates");
       }},
      {"a table name that is not valid, at its date", [](Scene& s) { MTables::TableModificationDate(s.tables, ""); }},
      {"the date of a table cannot be read",
       [](Scene& s) {
         MTables::SetTablesFolderLocationCode(s.tables, 9);
         MTables::TableModificationDate(s.tables, "Old Rates");
       }},
      // The main window's activation, after the folder check made the default table.
      {"a new default table", [](Scene&) { ShowTableAlert(22); }},
      // The table-name dialog composes these texts with the typed or chosen name.
      {"a file of the typed name",
       [](Scene&) { ShowTableAlert(21, WithName(LocMessage::FileExists(), "q3-rates_2024")); }},
      {"an invisible file of the typed name",
       [](Scene&) { ShowTableAlert(21, WithName(LocMessage::FileExistsInvisible(), ".q3-rates")); }},
      {"delete a table?",
       [](Scene&) { MAlerts::AskTableAlert(2, WithName(LocMessage::SureToDeleteTable(), "Old Rates")); }},
      {"delete a locked table that a calculation uses?",
       [](Scene&) {
         MAlerts::AskTableAlert(2, WithName(LocMessage::TableInUse(), "Old Rates") + "\r" +
                                       WithName(LocMessage::SureToDeleteLockedTable(), "Old Rates"));
       }},
      {"delete a period?", [](Scene&) { MAlerts::AskTableAlert(1, ""); }},

      // The life tables.
      {"no life tables, calculations disabled", [](Scene&) { MAlerts::ShowLifeTableAlert(1); }},
      {"the active life table is gone", [](Scene&) { MAlerts::ShowLifeTableAlert(2); }},
      {"no life tables, the window closes", [](Scene&) { MAlerts::ShowLifeTableAlert(3); }},
      {"no life tables for a calculation",
       [](Scene&) {
         OTLifeTablesDictionary index;
         OTLifeTable table;
         MLifeTables::ReadMainLifeTable(index, "NCHS US 2000 M", table);
       },
       true},
      {"no life tables for the viewer",
       [](Scene&) {
         OTLifeTablesDictionary index;
         OTLifeTable table;
         Preferences prefs;
         MLifeTables::ReadWindowLifeTable(index, "NCHS US 2000 M", table, prefs);
       }},
      {"a life table that is missing",
       [](Scene&) {
         OTLifeTablesDictionary index;
         index.Rebuild();
         OTLifeTable table;
         MLifeTables::ReadMainLifeTable(index, "NCHS XX 1999 M", table);
       }},
      {"a term longer than the life table",
       [](Scene&) {
         OTLifeTablesDictionary index;
         index.Rebuild();
         OTLifeTable table;
         MLifeTables::ReadMainLifeTable(index, "NCHS US 2000 M", table);
         table.TLAxbis(0, 0, 0.05, 200, 1);
         table.WLIx(0, 200, 0.05);
       },
       true},

      // The calculations.
      {"an unknown compounding type", [](Scene&) { MAlerts::ShowFinCalcsAlert(1, 9); }},
      {"a payment below zero", [](Scene&) { MAlerts::ShowMainAlert(1); }},
      {"an unknown calculation", [](Scene&) { MAlerts::ShowMainAlert(2, 77); }},

      // The help book and printing.
      {"the help was not registered", [](Scene&) { MAlerts::ShowHelpAlert(1); }},
      {"the help's registration was refused", [](Scene&) { MAlerts::ShowHelpAlert(2, -50); }},
      {"the help cannot be opened", [](Scene&) { MAlerts::ShowHelpAlert(3); }},
      {"print on a page too narrow?", [](Scene&) { MAlerts::AskPrintAlert(1, ""); }},
      {"printing is not available",
       [](Scene& s) {
         const fs::path folder = s.fakes.folders.root / "lib-corvex";
         s.Unquoted(folder.string());
         s.Unquoted("libcorvex_printing.so");
         qtui::PluginPrintingSystem printing({folder});
         MPrinting::PrinterSetup setup;
         printing.PageSetupDialog(setup);
       }},

      {"a printout stopped: what it prints changed",
       [](Scene& s) {
         struct ChangedUnderIt : MPrinting::PagedPrintout {
           void CountPages(MPrinting::PrintPage&) override {}
           void StartCopy() override {}
           bool PrintNextPage(MPrinting::PrintPage&, MPrinting::Graphics&) override { return false; }
           bool Changed() const override { return true; }
         };
         MPrinting::FakePrintingSystem printing;
         std::optional<MPrinting::PrinterSetup> setup = MPrinting::PrinterSetup{"letter", 288, 288, 2448, 3168};
         MPrinting::RunPrintJob(setup, std::make_shared<ChangedUnderIt>());
         s.fakes.scheduler.Advance(1);
       }},

      // The currencies.
      {"the euro rates cannot be downloaded: no network",
       [](Scene& s) {
         s.Unquoted(HTTPSocketECB::RatesAddress());
         MAlerts::ShowCurrenciesAlert(1, 113, HTTPSocketECB::RatesAddress());
       }},
      {"the euro rates cannot be downloaded: the server's status",
       [](Scene& s) {
         s.Unquoted(HTTPSocketECB::RatesAddress());
         MAlerts::ShowCurrenciesAlert(1, 404, HTTPSocketECB::RatesAddress());
       }},
      {"the euro rates are not XML",
       [](Scene&) {
         MCurrencies::CurrencyTable table;
         MCurrencies::WorkingCurrencies working(table);
         MCurrencies::ParseECBRatesXML("<gesmes:Envelope", working);
       },
       true},
      {"an invalid rate: use the default?",
       [](Scene&) {
         platform::Window window("WEditCurrency");
         WEditCurrency::AskCurrenciesAlert(2, 0, window);
       }},
      {"unsaved currency changes",
       [](Scene&) {
         platform::Window window("WCurrencies");
         MCurrencies::AskSaveCurrenciesChanges(window);
       }},

      // The files kept between runs.
      {"the preferences cannot be read",
       [](Scene&) {
         WriteBytes(MPreferences::DataFolder() / MPreferences::kPreferencesFileName, "not a property list");
         MCurrencies::CurrencyTable table;
         MPreferences::PreferencesStore store{table};
         store.ReadPreferences();
       }},
      {"the preferences' name is a folder",
       [](Scene&) {
         fs::create_directories(MPreferences::DataFolder() / MPreferences::kPreferencesFileName);
         MCurrencies::CurrencyTable table;
         MPreferences::PreferencesStore store{table};
         store.ReadPreferences();
       }},
      {"the values cannot be read",
       [](Scene&) {
         WriteBytes(MPreferences::DataFolder() / MPreferences::kValuesFileName, "not a property list");
         platform::Window owner("WMain");
         CXDocValues values(&owner, DocumentDefaults{});
       }},
      {"the preferences cannot be saved",
       [](Scene&) {
         MCurrencies::CurrencyTable table;
         MPreferences::PreferencesStore store{table};
         store.ReadPreferences();
         plistfiles::SaveFault full(plistfiles::SaveFault::Step::Write, ENOSPC);
         store.WritePreferences();
       }},
      {"quit anyway? (a full disk, a folder under the values' name)",
       [](Scene&) {
         MCurrencies::CurrencyTable table;
         MPreferences::PreferencesStore store{table};
         store.ReadPreferences();
         plist values(MPreferences::DataFolder() / MPreferences::kValuesFileName);
         fs::create_directories(MPreferences::DataFolder() / MPreferences::kValuesFileName);
         {
           plistfiles::SaveFault full(plistfiles::SaveFault::Step::Write, ENOSPC, MPreferences::kPreferencesFileName);
           store.SavePreferences();
         }
         values.Save();
         MSavedFileAlerts::AskQuitAnyway(std::vector<const plist*>{store.file.get(), &values});
       }},
      {"saved results cannot be written",
       [](Scene& s) {
         ExportFile::ShowNotSaved(s.fakes.folders.Documents() / "quarterly_report_2024-q3.final.txt",
                                  std::make_error_code(std::errc::permission_denied));
       }},
      {"a printout whose folder turned read-only leaves its temporary file",
       [](Scene& s) {
         ExportFile::ShowNotSaved(s.fakes.folders.Documents() / "loan.pdf",
                                  std::make_error_code(std::errc::permission_denied),
                                  s.fakes.folders.Documents() / ".loan.pdf.corvexsave-a1B2c3");
       }},

      // The preferences of an earlier release.
      {"the older preferences are damaged",
       [](Scene& s) {
         WriteBytes(s.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName, std::string(300, 'x'));
         MCurrencies::CurrencyTable table;
         MPreferences::PreferencesStore store{table};
         store.ReadResourceforkPrefs();
       }},
      {"a setting of the older preferences cannot be read",
       [](Scene&) {
         Preferences prefs;
         MCurrencies::CurrencyTable table;
         MPreferences::ParseResourceInteger(prefs, table, std::string("\x00\x04", 2), 145);
       }},
      {"the older preferences are a folder",
       [](Scene& s) {
         fs::create_directories(s.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName);
         MCurrencies::CurrencyTable table;
         MPreferences::PreferencesStore store{table};
         store.ReadResourceforkPrefs();
       }},
      {"a resource of the older preferences cannot be fetched",
       [](Scene& s) {
         s.Unquoted("fcin");
         MAlerts::ShowPrefsAlert(1, "fcin", 145);
       }},

      // The start of the program.
      {"the maker's folder cannot be made",
       [](Scene& s) {
         fs::remove_all(s.fakes.folders.ApplicationData());
         WriteBytes(s.fakes.folders.ApplicationData(), "not a folder");
         s.MakeApplication().Event_Open();
       }},
      {"the settings cannot move",
       [](Scene& s) {
         WriteBytes(MPreferences::OldDataFolder() / MPreferences::kPreferencesFileName,
                    prefstest::PlistText("\t<key>General</key>\n\t<dict>\n\t</dict>\n"));
         WriteBytes(s.fakes.folders.Preferences() / "Orvantek", "not a folder");
         s.Unquoted(MPreferences::kPreferencesFileName);
         s.MakeApplication().Event_Open();
       }},
      {"identical separators",
       [](Scene& s) {
         App::Application& a = s.MakeApplication();
         a.Event_Open();
         s.fakes.alerts.shown.clear();
         a.Event_Deactivate();
         s.fakes.numberFormat.decimal = ".";
         s.fakes.numberFormat.thousands = ".";
         a.Event_Activate();
       }},
      {"another Corvex does not answer", [](Scene&) { App::Application::ShowOtherProgramNotAnswering(); }},
      {"another Corvex cannot be asked",
       [](Scene& s) {
         App::Application::ShowOtherProgramUnreachable((s.fakes.folders.root / "run" / "corvex-1000.socket").string(),
                                                       LocSystemReasons::ReasonInWords(EACCES));
       }},
      {"no home folder", [](Scene&) { App::Application::ShowNoHomeFolder(); }},
      {"the home folder cannot be found",
       [](Scene& s) {
         App::Application::ShowHomeFolderMissing(s.fakes.folders.root / "nonexistent",
                                                 std::make_error_code(std::errc::no_such_file_or_directory));
       }},
      {"another Corvex cannot be reached", [](Scene&) { App::Application::ShowOtherProgramOutOfReach(); }},
      {"the home folder is a file",
       [](Scene& s) {
         App::Application::ShowHomeFolderFault(s.fakes.folders.root / "a file",
                                               {platform::HomeFolderFault::Kind::NotAFolder, ENOTDIR});
       }},
      {"the home folder cannot be used",
       [](Scene& s) {
         App::Application::ShowHomeFolderFault(s.fakes.folders.root / "root",
                                               {platform::HomeFolderFault::Kind::Unusable, EACCES});
       }},
  };
  return cases;
}

// One alert as it was raised, and as the program showed it.
struct Raised {
  platform::AlertRequest request;
  int width = 0;
  // The width its buttons need.
  int buttonsNeed = 0;
  // Each label's lines as laid out in the alert.
  QStringList lines;
};

// The quotation marks of a language: opening and closing.
struct Marks {
  QString open;
  QString close;
};

Marks MarksOf(const QString& lang) {
  if (lang == "it" || lang == "nl") return {QString::fromUtf8("\u201C"), QString::fromUtf8("\u201D")};
  if (lang == "fr") return {QString::fromUtf8("\u00AB"), QString::fromUtf8("\u00BB")};
  if (lang == "de") return {QString::fromUtf8("\u201E"), QString::fromUtf8("\u201C")};
  return {"\"", "\""};
}

const QString kEveryMark = QString::fromUtf8("\"\u201C\u201D\u201E\u00AB\u00BB\u2018\u2019\u201A\u2039\u203A");

std::vector<Raised> RaiseAndShow(const AlertCase& c, const QString& lang, std::vector<std::string>& values) {
  std::vector<Raised> raised;
  std::vector<platform::AlertRequest> requests;
  {
    Scene scene;
    texts::SetCurrentLanguage(lang.toStdString());
    c.raise(scene);
    requests = scene.fakes.alerts.shown;
    values = scene.values;
    values.push_back(scene.fakes.folders.root.string());
  }
  texts::SetCurrentLanguage(lang.toStdString());
  for (const platform::AlertRequest& request : requests) {
    Raised r;
    r.request = request;
    alertmarks::ShowAlertAndLook(request, [&](QMessageBox& box) {
      const alertmarks::Measured m = alertmarks::Measure(box);
      r.width = m.width;
      r.buttonsNeed = m.buttonsNeed;
      r.lines = m.lines;
    });
    raised.push_back(std::move(r));
  }
  return raised;
}

// The alert's text with the names the row put into it and the quoted names left out (each
// replaced by a mark that no word holds).
QString WithoutNames(const platform::AlertRequest& request, const std::vector<std::string>& values, const Marks& marks,
                     bool quoted) {
  QString text = QString::fromStdString(request.message + "\n" + request.explanation);
  std::vector<std::string> longestFirst = values;
  std::sort(longestFirst.begin(), longestFirst.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& value : longestFirst)
    if (!value.empty()) text.replace(QString::fromStdString(value), QString(QChar(0x25A1)));
  if (!quoted) return text;
  for (qsizetype open = text.indexOf(marks.open); open >= 0; open = text.indexOf(marks.open, open + 1)) {
    const qsizetype close = text.indexOf(marks.close, open + marks.open.size());
    if (close < 0) break;
    text.replace(open + marks.open.size(), close - open - marks.open.size(), QString(QChar(0x25A1)));
  }
  return text;
}

QStringList Words(const QString& text) {
  QStringList words;
  QString word;
  for (QChar c : text + ' ') {
    if (c.isLetter()) {
      word += c.toLower();
    } else if (!word.isEmpty()) {
      words << word;
      word.clear();
    }
  }
  return words;
}

}  // namespace

class EveryAlertTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void everyAlertInEveryLanguage_data();
  void everyAlertInEveryLanguage();
  void escapeAnswersEveryAlert_data();
  void escapeAnswersEveryAlert();
};

void EveryAlertTest::initTestCase() {
  // The table rows name each alert once.
  QStringList names;
  for (const AlertCase& c : EveryAlert()) names << c.what;
  QCOMPARE(names.removeDuplicates(), 0);
}

void EveryAlertTest::everyAlertInEveryLanguage_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<int>("row");
  for (const auto& language : texts::kInterfaceLanguages)
    for (size_t row = 0; row < EveryAlert().size(); ++row)
      QTest::addRow("%s: %s", language.code.data(), EveryAlert()[row].what)
          << QString::fromUtf8(language.code.data(), language.code.size()) << static_cast<int>(row);
}

void EveryAlertTest::everyAlertInEveryLanguage() {
  QFETCH(QString, lang);
  QFETCH(int, row);
  const AlertCase& c = EveryAlert()[static_cast<size_t>(row)];
  std::vector<std::string> englishValues;
  std::vector<std::string> values;
  const std::vector<Raised> english = RaiseAndShow(c, "en", englishValues);
  const std::vector<Raised> raised = RaiseAndShow(c, lang, values);
  texts::SetCurrentLanguage("en");
  QVERIFY2(!raised.empty(), "no alert was raised");
  QCOMPARE(raised.size(), english.size());
  const Marks marks = MarksOf(lang);
  const int widest = std::min(QApplication::primaryScreen()->availableGeometry().width() / 2, 500);

  for (size_t k = 0; k < raised.size(); ++k) {
    const Raised& r = raised[k];
    const QString shown = QString::fromStdString(r.request.message + " | " + r.request.explanation);

    // No three words of the English alert in a row.
    if (lang != "en" && !c.englishByDesign) {
      const QStringList englishWords = Words(WithoutNames(english[k].request, englishValues, MarksOf("en"), true));
      const QString words = " " + Words(WithoutNames(r.request, values, marks, true)).join(' ') + " ";
      for (qsizetype w = 0; w + 2 < englishWords.size(); ++w) {
        const QString three = englishWords.mid(w, 3).join(' ');
        QVERIFY2(!words.contains(" " + three + " "), qPrintable("\"" + three + "\" stays in English: " + shown));
      }
    }

    // The language's own quotation marks, in pairs, and one apostrophe.
    const QString text = WithoutNames(r.request, values, marks, false);
    QStringList seen;
    for (QChar ch : text)
      if (kEveryMark.contains(ch)) seen << QString(ch);
    for (qsizetype m = 0; m < seen.size(); ++m) {
      const QString& expected = m % 2 == 0 ? marks.open : marks.close;
      QVERIFY2(seen[m] == expected, qPrintable(QString("%1 where %2 belongs: ").arg(seen[m], expected) + shown));
    }
    QVERIFY2(seen.size() % 2 == 0, qPrintable("a quotation mark without its pair: " + shown));
    if (lang != "en")
      for (qsizetype at = text.indexOf('\''); at >= 0; at = text.indexOf('\'', at + 1))
        QVERIFY2(at > 0 && at + 1 < text.size() && text[at - 1].isLetter() && text[at + 1].isLetter(),
                 qPrintable("a straight quotation mark: " + shown));
    if (lang == "fr" && !c.englishByDesign)
      for (qsizetype at = 0; at < text.size(); ++at)
        if (QString(":;?!").contains(text[at]))
          QVERIFY2(at > 0 && (text[at - 1] == ' ' || text[at - 1] == QChar(0x00A0)),
                   qPrintable(QString("no blank before \"%1\": ").arg(text[at]) + shown));

    // As wide as the other alerts (wider only for its buttons), with no mark alone at a line's edge.
    const int expected = std::max(widest, r.buttonsNeed);
    QVERIFY2(r.width == expected, qPrintable(QString("%1 pixels wide, not %2: ").arg(r.width).arg(expected) + shown));
    for (const QString& shownLine : r.lines) {
      const QString line = alertmarks::WithoutMarks(shownLine).trimmed();
      if (line.isEmpty()) continue;
      QVERIFY2(!line.endsWith(marks.open) || marks.open == marks.close,
               qPrintable("a line ends in an opening mark: \"" + line + "\" in " + shown));
      QVERIFY2(!line.endsWith(marks.open + " /") && !line.endsWith(marks.open + "/"),
               qPrintable("the root alone at a line's end: \"" + line + "\" in " + shown));
      for (const QString& mark : {QString(":"), QString(";"), QString("?"), QString("!")})
        QVERIFY2(!line.startsWith(mark), qPrintable("a line begins with \"" + mark + "\": " + shown));
      QVERIFY2(marks.open == marks.close || !line.startsWith(marks.close),
               qPrintable("a line begins with a closing mark: \"" + line + "\" in " + shown));
    }
  }
}

void EveryAlertTest::escapeAnswersEveryAlert_data() {
  QTest::addColumn<int>("row");
  for (size_t row = 0; row < EveryAlert().size(); ++row)
    QTest::addRow("%s", EveryAlert()[row].what) << static_cast<int>(row);
}

void EveryAlertTest::escapeAnswersEveryAlert() {
  QFETCH(int, row);
  std::vector<platform::AlertRequest> requests;
  {
    Scene scene;
    EveryAlert()[static_cast<size_t>(row)].raise(scene);
    requests = scene.fakes.alerts.shown;
  }
  QVERIFY2(!requests.empty(), "no alert was raised");
  for (const platform::AlertRequest& request : requests) {
    const QString shown = QString::fromStdString(request.message);
    bool unanswered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || QGuiApplication::focusWindow() != box->windowHandle()) return;
      poll.stop();
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
      QCoreApplication::processEvents();
      if (!box->isVisible()) return;
      unanswered = true;
      box->defaultButton()->click();
    });
    poll.start(0);
    qtui::QtAlertPresenter alerts;
    const int answer = alerts.Show(request);
    QVERIFY2(!unanswered, qPrintable("Escape does not answer: " + shown));
    const std::string& expected = request.cancelCaption.empty() ? request.actionCaption : request.cancelCaption;
    QVERIFY2(platform::ButtonCaption(request, answer) == expected,
             qPrintable(QString("Escape answers %1, not %2: %3")
                            .arg(QString::fromStdString(platform::ButtonCaption(request, answer)),
                                 QString::fromStdString(expected), shown)));
  }
}

QTEST_MAIN(EveryAlertTest)
#include "tst_everyalert.moc"
