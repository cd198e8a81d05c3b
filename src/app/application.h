#pragma once
// The application object: the one object that lives from the start of the process to its end.
// It carries the menubar and the command router over it, starts every module of the program in
// a fixed order and opens the main window, notices changes of the system's date and number
// formats while the user was in another program, answers the commands that do not depend on the
// front window, and owns the quit sequence.
//
// The platform raises its events: Event_Open once, Event_Activate and Event_Deactivate as the
// whole application comes to the front or leaves it. The application's menu handlers and
// enabling step are those of the router's application responder (this object).
//
// Quitting. DoQuit refuses while the currencies window or the table editor shows a sheet;
// otherwise it cancels a preferences window that shows, as its Cancel does (what it changed and
// nobody saved is not written), writes the preferences and asks the platform to quit. The
// platform's quit asks each open window in window order to close (CancelClose with appQuitting),
// the main window last; the first window that refuses ends the quit with the process still
// running and clears Quitting, as StopQuitting does (a currencies window kept open for review,
// the date-options sheet). Once every window agreed (the main window's close handler runs DoQuit
// again inside the quit), the preferences are written a second time and the main window writes
// its document values; then the main window closes and the platform's event loop ends.
//
// A save that fails in a quit is asked about once, at the last saves: the first write of the
// preferences and the currencies window's Save inside the quit say nothing of their failure,
// since the last saves write the same file again. Then one question names every file that
// failed, its folder and the reason, with advice that fits, and lets the user go back or quit
// anyway. Going back ends the quit with the main window open, its values and the currency edits
// saved in the quit kept, and the program running (the other windows agreed and closed); quitting
// anyway goes on. A quit asked for while the quit closes other windows does nothing more.
//
// Ending the session. A signal to end the program (a logout or a shutdown from a desktop that
// does not speak to the program, `kill`) runs EndSession: the same quit with nobody at the
// screen to answer. The dialogs attached to windows and the preferences window close first, as
// their Cancel closes them; every alert the quit meets is answered at once with the button that
// keeps what the user has and carries out nothing the user has not confirmed, which each question
// names where it is built (the currencies window's unsaved edits are saved, a deletion is not
// confirmed, a failed save is quit anyway), and written with its answer to standard error, the
// session's log. Should a window still refuse to close, the currency edits that the currencies
// window holds, the preferences and the main window's values are written all the same (a save
// that fails told in the one question of the last saves), and the event loop ends. A signal that
// comes while a quit that went through ends the program does nothing more.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "app/applicationflags.h"
#include "app/appmainwindow.h"
#include "app/menubar.h"
#include "app/wabout.h"
#include "app/wcheckforupdates.h"
#include "app/windowslot.h"
#include "currencies/mcurrencies.h"
#include "currencies/wcurrencies.h"
#include "lifetables/lifetablesdictionary.h"
#include "platform/menu.h"
#include "platform/userfolders.h"
#include "prefs/mpreferences.h"
#include "tables/tablesfolder.h"

class TableEditorSlot;

namespace App {

class Application : public platform::MenuResponder {
public:
  // Creates the main window when start-up reaches it. The main window's library comes after
  // this one, so the program hands the application this function (tests hand one that creates
  // a stand-in).
  using MainWindowFactory = std::function<std::unique_ptr<AppMainWindow>(Application&)>;

  // Builds the program's menubar in the current language and installs the menu handlers and the
  // enabling step.
  explicit Application(MainWindowFactory createMainWindow);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The application, while one exists; nullptr otherwise.
  static Application* Current();

  platform::CommandRouter& Router() { return router_; }
  // The program's menubar, which the router runs; the main window and the table editor and
  // life-table viewer set its marks and captions.
  Menu& MenuBar() { return menuBar_; }
  // The live preferences with their file. The application hands them to the windows that read
  // or write them and to the rate-table folder (its place and the editor's table).
  MPreferences::PreferencesStore& PreferencesFile() { return preferences_; }
  Preferences& Prefs() { return preferences_.values; }
  // The application's state flags; the main window and the preferences window read and write
  // them.
  ApplicationFlags& Flags() { return flags_; }
  // The system's separators recorded at the last deactivation, compared at the next activation.
  const std::string& LastDecSep() const { return lastDecSep_; }
  const std::string& LastThouSep() const { return lastThouSep_; }
  // The main window once start-up created it.
  AppMainWindow* MainWindow() const { return mainWindow_.get(); }
  // The page setup and the export folders, handed to the windows that print or export and to
  // the preferences file, which keeps them between runs.
  OutputSettings& Output() { return preferences_.output; }
  // The live currency table. The application hands it to the code that reads or writes it: the
  // main window (its conversions and document values), the currencies window with its working
  // copy and sheets, and the preferences file with its import and samples.
  MCurrencies::CurrencyTable& Currencies() { return currencies_; }
  // The tables folder of the rate tables, which the main window and the table editor list.
  MTables::RateTableFolder& RateTables() { return rateTables_; }
  // The index of the life tables, scanned at start-up and at every return to the application;
  // empty before start-up. The main window and the life-table viewer list and read its tables.
  OTLifeTablesDictionary& LifeTables() { return lifeTables_; }
  // The one table editor of File > Variable Interest Tables...
  TableEditorSlot& TableEditor() { return *tableEditor_; }
  // The about box and the update window, each made anew when it is asked for after it closed.
  WAbout& About() { return about_.Window(); }
  WCheckForUpdates& UpdateCheck() { return updates_.Window(); }
  // The currencies window, while it exists.
  CurrenciesWindowSlot& CurrenciesWindow() { return currenciesWindow_; }

  // Start-up. False when the program cannot run (the maker's folder in the application-data
  // folder could not be created: a stop alert named it, nothing was written); the process then
  // ends with a non-zero status.
  bool Event_Open();
  void Event_Activate();
  void Event_Deactivate();
  // Raised as the application quits; nothing to do.
  void Event_Close() {}
  void Event_EnableMenuItems(platform::MenuBar& bar);

  // Menu handlers.
  bool AppleMenuAbout();
  bool EditPreferences();
  bool FileQuit();
  bool FileVariableInterestTables();
  bool FileLifeTables();
  bool FilePageSetup();
  bool AppleMenuCheckForUpdates();
  bool EditCurrencies();

  // Opens a new preferences window: the preferences are written first and the pending currency
  // change is forgotten.
  void EditPrefs();
  // Captures the system's short-date format; the currencies window calls it at its activation.
  void SetupSystemDateFormat();
  // Shows the main window and makes it the active window.
  void ContinueStartup();
  // Sizes (clears) the shared arrays of the start-up.
  void SetupArrays();

  // The quit sequence of every road to quitting: the Quit command, the main window's close box,
  // the identical-separators message.
  void DoQuit();
  // The same, run by the main window's close handler: the quit then leaves the main window to
  // the close that is asking.
  void DoQuitClosingMainWindow();
  bool TryingToQuit() const { return quitting_; }
  void StopQuitting() { quitting_ = false; }
  // The quit of a signal that ends the program (see above); the program calls it once control is
  // back in its main event loop. It ends the event loop; a later call does nothing.
  void EndSession();
  // How the end of a session answers an alert, one its quit meets or one already on screen when
  // the signal came: with the button the alert names for nobody at the screen
  // (platform::UnattendedAnswer), its texts and the answer written to standard error. Returns the
  // button (1 action, 2 cancel, 3 alternate).
  static int AnswerUnattended(const platform::AlertRequest& alert);
  // A start that found another program holding the same configuration, which did not answer its
  // request to come to the front: the alert that says so (the start then ends without a window,
  // so that the two never write over each other's files).
  static void ShowOtherProgramNotAnswering();
  // The same when that program cannot be asked: the file through which a start asks it cannot be
  // used, for the reason given in words.
  static void ShowOtherProgramUnreachable(std::string_view file, std::string_view reason);
  // The same when that program names no place where a start can ask it and does not listen where
  // this start looks.
  static void ShowOtherProgramOutOfReach();
  // A start that finds no home folder, neither in HOME nor in the user's account: the alert that
  // says so (the start then ends without a window and makes no folder).
  static void ShowNoHomeFolder();
  // A start whose home folder cannot be found (it does not exist, or cannot be reached), for the
  // system's reason: the alert that names the home and the reason, and says that the program ends
  // (the start then ends without a window and makes no folder). Its message, which names the home
  // and the reason, is the first line the start writes to standard error too.
  static void ShowHomeFolderMissing(const std::filesystem::path& home, const std::error_code& reason);
  static std::string HomeFolderMissingMessage(const std::filesystem::path& home, const std::error_code& reason);
  // Whatever keeps the home from holding the settings (platform::HomeFolderFaultOf): the alert above,
  // or for a home that is a folder this user cannot enter, or cannot write in where the program's
  // folders would be made, one that names the home, says that it cannot be used and why; and its
  // message and explanation as the start writes them first to standard error, one line each.
  static void ShowHomeFolderFault(const std::filesystem::path& home, const platform::HomeFolderFault& fault);
  static std::string HomeFolderFaultText(const std::filesystem::path& home, const platform::HomeFolderFault& fault);

  // The life-table viewer: shows it (created on first use), and the open one or nullptr. Empty
  // until that window exists; its command then does nothing.
  std::function<void()> ShowLifeTableWindow;
  std::function<platform::Window*()> OpenLifeTableWindow;
  // Ends the platform's event loop once control returns to it; called when every window has
  // closed in a quit.
  std::function<void()> EndEventLoop;
  // Called by start-up once it has made the program's folders, when the program is sure to run: a
  // start that cannot make them ends with an alert that tells why.
  std::function<void()> FoldersMade;

private:
  void InstallMenuHandlers();
  // The last saves of the quit, once every window agreed to close: true when they succeeded or
  // the user chose to quit anyway over the one question that names every file that failed.
  bool LastSavesOrGoBack();
  // Writes the preferences, which keep the currency table: what the currencies window's Save
  // calls. A failure is told at once outside a quit and by the last saves inside one.
  void WritePreferences();
  // The platform's quit: the walk over the open windows.
  void QuitPlatform();
  // Asks the platform to end its event loop, once every window closed in a quit.
  void EndLoop();
  // The separators changed while the application was in the background.
  void SeparatorsChanged();

  Menu menuBar_;
  platform::CommandRouter router_;
  // Empty until start-up fills it from the bundle's list and the preferences file.
  MCurrencies::CurrencyTable currencies_;
  MPreferences::PreferencesStore preferences_{currencies_};
  ApplicationFlags flags_;
  std::string lastDecSep_;
  std::string lastThouSep_;
  MainWindowFactory createMainWindow_;
  MTables::RateTableFolder rateTables_{preferences_.values};
  OTLifeTablesDictionary lifeTables_;
  std::unique_ptr<TableEditorSlot> tableEditor_;
  std::unique_ptr<AppMainWindow> mainWindow_;
  bool quitting_ = false;
  // The platform's quit is closing windows.
  bool closingWindows_ = false;
  // The main window's close handler is running the quit sequence.
  bool mainWindowAsking_ = false;
  // EndSession ran: the session ends.
  bool endingSession_ = false;
  // A quit asked the platform to end its event loop.
  bool loopEnded_ = false;
  WindowSlot<WAbout> about_;
  WindowSlot<WCheckForUpdates> updates_;
  // The currencies window of Currency > Edit Currencies... with its working copy: it re-reads
  // the date format through this application, and its Save writes this application's
  // preferences.
  CurrenciesWindowSlot currenciesWindow_{currencies_, [this] { SetupSystemDateFormat(); },
                                         [this] { WritePreferences(); }};
};

}  // namespace App
