// The application's commands, its enabling step and the quit sequence.
#include "app/application.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/currencymenu.h"
#include "app/menubar.h"
#include "app/wabout.h"
#include "app/wcheckforupdates.h"
#include "app/wprefs.h"
#include "base/lineends.h"
#include "base/startvalues.h"
#include "currencies/mcurrencies.h"
#include "currencies/wcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "lifetables/lifetablesdictionary.h"
#include "lifetables/wlifetable.h"
#include "platform/services.h"
#include "platform/window.h"
#include "plist/plist.h"
#include "prefs/mpreferences.h"
#include "prefs/savedfilealerts.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/locmessage.h"
#include "texts/textmodule.h"
#include "widgets/desktop.h"
#include "widgets/mprinting.h"
#include "widgets/mwindowstuff.h"
#include "widgets/platformrequests.h"

namespace App {

namespace {
Application* gCurrent = nullptr;
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gCurrent};

// Rows of the window-placement table.
constexpr int kTableEditorRow = 1;
constexpr int kLifeTableWindowRow = 2;

// A sheet on this window keeps the application from quitting.
bool ShowsSheet(platform::Window& w) {
  if (auto* currencies = dynamic_cast<WCurrencies*>(&w)) return currencies->sheetshown;
  if (auto* editor = dynamic_cast<WVariableInterestEditTable*>(&w)) return editor->sheetshown;
  return false;
}

// The dialog attached to the window, when one shows.
platform::Window* AttachedSheet(const platform::Window& w) {
  for (platform::Window* other : platform::Desktop::Windows())
    if (other->Owner() == &w && other != &w) return other;
  return nullptr;
}

// An open preferences window is cancelled before the quit writes the preferences: what it changed
// and nobody saved goes back, whatever asked for the quit.
void CancelPreferencesWindow() {
  if (WPrefs* prefs = WPrefs::Current()) prefs->CancelAtQuit();
}

// While a printout reads a window (platform::Window::HeldByPrintout), no command changes what it
// reads: the commands that window answers are disabled whichever window's menu or keys offer them,
// and so is Preferences, which changes how every window writes its numbers and dates. While the
// window it prints from is the front window, which takes no input, every command but Quit is. The
// front window's own steps do not run then (platform::CommandRouter), so this is the last word.
void DisableWhatPrintoutsRead(platform::MenuBar& bar) {
  const platform::Window* front = platform::Desktop::Front();
  for (const platform::Window* held : platform::Desktop::Windows()) {
    if (!held->HeldByPrintout()) continue;
    bar.ForEach([&](platform::MenuItem& item) {
      // The menus themselves open, to show what they offer.
      if (!item.Parent() || !item.Parent()->Parent() || item.IsSeparator()) return;
      if (dynamic_cast<const QuitMenuItem*>(&item)) return;
      if (held == front || held->HasMenuHandler(item.Name()) || dynamic_cast<const PrefsMenuItem*>(&item))
        item.SetEnabled(false);
    });
  }
}

// While it lives, every alert is answered at once with the button it names for nobody at the
// screen, and its texts and the answer go to standard error: the quit of a session that ends has
// nobody at the screen.
class AlertsAnsweredAtOnce : public platform::AlertPresenter {
public:
  AlertsAnsweredAtOnce() : before_(platform::InstalledServices().alerts) {
    platform::ServiceSet set = platform::InstalledServices();
    set.alerts = this;
    platform::InstallServices(set);
  }
  ~AlertsAnsweredAtOnce() override {
    platform::ServiceSet set = platform::InstalledServices();
    set.alerts = before_;
    platform::InstallServices(set);
  }
  AlertsAnsweredAtOnce(const AlertsAnsweredAtOnce&) = delete;
  AlertsAnsweredAtOnce& operator=(const AlertsAnsweredAtOnce&) = delete;

  int Show(const platform::AlertRequest& request) override { return Application::AnswerUnattended(request); }

private:
  platform::AlertPresenter* before_;
};
}  // namespace

Application::Application(MainWindowFactory createMainWindow)
    : router_(menuBar_, *this),
      createMainWindow_(std::move(createMainWindow)),
      tableEditor_(std::make_unique<TableEditorSlot>(rateTables_, preferences_.output, preferences_.values)) {
  gCurrent = this;
  InstallMenuHandlers();
  EnableMenuItems.Handle([this](platform::MenuBar& bar) { Event_EnableMenuItems(bar); });
  WVariableInterestEditTable::SetMenuBar(&menuBar_);
  WLifeTable::SetMenuBar(&menuBar_);
  ShowLifeTableWindow = [this] { WLifeTable::ShowWindow(lifeTables_, preferences_.output, preferences_.values); };
  OpenLifeTableWindow = []() -> platform::Window* { return WLifeTable::OpenWindow(); };
}

Application::~Application() {
  WVariableInterestEditTable::SetMenuBar(nullptr);
  WLifeTable::SetMenuBar(nullptr);
  mainWindow_.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::Current() { return gCurrent; }

void Application::InstallMenuHandlers() {
  const std::vector<std::pair<const char*, bool (Application::*)()>> handlers = {
      {"AppleMenuAbout", &Application::AppleMenuAbout},
      {"EditPreferences", &Application::EditPreferences},
      {"FileQuit", &Application::FileQuit},
      {"FileVariableInterestTables", &Application::FileVariableInterestTables},
      {"FileLifeTables", &Application::FileLifeTables},
      {"FilePageSetup", &Application::FilePageSetup},
      {"AppleMenuCheckForUpdates", &Application::AppleMenuCheckForUpdates},
      {"EditCurrencies", &Application::EditCurrencies},
  };
  for (const auto& [name, handler] : handlers)
    SetMenuHandler(name, [this, handler = handler](platform::MenuItem&) { return (this->*handler)(); });
}

bool Application::AppleMenuAbout() {
  About().Show();
  return false;
}

bool Application::EditPreferences() {
  EditPrefs();
  return false;
}

bool Application::FileQuit() {
  DoQuit();
  return false;
}

bool Application::FileVariableInterestTables() {
  tableEditor_->ShowEditor();
  return false;
}

bool Application::FileLifeTables() {
  if (ShowLifeTableWindow) ShowLifeTableWindow();
  return false;
}

// The page setup persists in the preferences; the dialog's answer is not needed here.
bool Application::FilePageSetup() {
  MPrinting::DoPageSetup(preferences_.output.pageSetup);
  return false;
}

bool Application::AppleMenuCheckForUpdates() {
  UpdateCheck().OpenAndCheck();
  return true;
}

// An open currencies window keeps its pending edits: it only comes to the front.
bool Application::EditCurrencies() {
  if (WCurrencies* open = currenciesWindow_.OpenWindow()) {
    MCarbonDeclares::CDSelectWindow(*open);
    return false;
  }
  currenciesWindow_.Working().Take();
  flags_.currencyChangePending = false;
  MCarbonDeclares::CDSelectWindow(currenciesWindow_.Window());
  return false;
}

// The window writes the preferences, clears the pending currency change, takes the live values
// and shows itself in front, in that order.
void Application::EditPrefs() {
  WPrefs::EditPrefs(preferences_, flags_).CheckTablesFolder = [this] { rateTables_.CheckTablesFolder(); };
}

void Application::Event_EnableMenuItems(platform::MenuBar& bar) {
  if (platform::MenuItem* lifeTables = bar.Find("FileLifeTables"))
    lifeTables->SetEnabled(lifeTables_.CanDoLifeTableCalcs);

  const auto screens = platform::TheScreens().Screens();
  const std::int32_t width = screens.empty() ? 0 : screens[0].Width;
  if (width != Prefs().lastScreenWidth) {
    if (mainWindow_) mainWindow_->WindowPositionCheck();
    WindowPlaces& places = Prefs().windowPlaces;
    if (places.interestTablesShown)
      if (WVariableInterestEditTable* editor = tableEditor_->OpenEditor())
        MWindowStuff::WindowPositionCheck(places, kTableEditorRow, *editor);
    if (places.lifeTableNamesShown && OpenLifeTableWindow)
      if (platform::Window* viewer = OpenLifeTableWindow())
        MWindowStuff::WindowPositionCheck(places, kLifeTableWindowRow, *viewer);
    Prefs().lastScreenWidth = width;
  }

  // Row k stands for currency index k + 1 and keeps its index while hidden.
  if (menuBar_.currencyMenuCreated) {
    bar.ForEach([this](platform::MenuItem& item) {
      if (item.Name() != CurrencyItem::kName) return;
      const auto index = static_cast<size_t>(item.Index() + 1);
      item.SetVisible(index < currencies_.show.size() && currencies_.show[index]);
    });
  }
  DisableWhatPrintoutsRead(bar);
}

void Application::DoQuit() {
  quitting_ = false;
  for (platform::Window* w : platform::Desktop::Windows()) {
    if (ShowsSheet(*w)) {
      // The dialog itself comes to the front, so that the user sees what keeps the quit back.
      platform::Beep();
      platform::Window* sheet = AttachedSheet(*w);
      MCarbonDeclares::CDSelectWindow(sheet ? *sheet : *w);
      return;
    }
  }
  CancelPreferencesWindow();
  quitting_ = true;
  if (closingWindows_) {
    // The main window's close inside the quit: every other window has closed and the main
    // window agreed, so only a failed save can still keep the program running.
    if (mainWindowAsking_ && !LastSavesOrGoBack()) quitting_ = false;
    return;
  }
  // The preferences are written before any window closes. A failure here is not asked about
  // yet: the last saves write them again once every window has had its say (the currencies
  // window's question first), and one question then names every file that failed.
  preferences_.SavePreferences();
  QuitPlatform();
}

// The windows' closes may have changed the preferences, so they are written again beside the
// main window's document values; the files that failed are asked about in one question.
bool Application::LastSavesOrGoBack() {
  std::vector<const plist*> failed;
  if (!preferences_.SavePreferences()) failed.push_back(preferences_.file.get());
  if (mainWindow_ && !mainWindow_->Window().IsClosed())
    if (const plist* values = mainWindow_->SaveValuesAtQuit()) failed.push_back(values);
  return failed.empty() || MSavedFileAlerts::AskQuitAnyway(failed);
}

// The currencies window's Save writes the preferences, which keep the table. Inside a quit its
// failure is the last saves' to tell, in their one question: they write the preferences again.
void Application::WritePreferences() {
  if (closingWindows_ || endingSession_)
    preferences_.SavePreferences();
  else
    preferences_.WritePreferences();
}

void Application::DoQuitClosingMainWindow() {
  const bool outer = mainWindowAsking_;
  mainWindowAsking_ = true;
  DoQuit();
  mainWindowAsking_ = outer;
}

// The other windows close first, front to back, so that one that refuses leaves the main window
// open. A window is asked at most once; one whose close is under way (the main window asking the
// quit sequence from its close handler) closes on its own afterwards. A printout still printing
// is stopped first, as its Cancel would, since the windows it prints from are about to close.
void Application::QuitPlatform() {
  if (closingWindows_) return;
  closingWindows_ = true;
  MPrinting::ThePrintingSystem().StopJobs();
  platform::Window* main = mainWindow_ ? &mainWindow_->Window() : nullptr;
  std::vector<const platform::Window*> asked;
  bool refused = false;
  for (;;) {
    platform::Window* next = nullptr;
    for (platform::Window* w : platform::Desktop::Windows()) {
      if (w != main && std::find(asked.begin(), asked.end(), w) == asked.end()) {
        next = w;
        break;
      }
    }
    if (next == nullptr) break;
    asked.push_back(next);
    if (!next->Close(true)) {
      refused = true;
      break;
    }
  }
  if (!refused) {
    // The main window's close runs the last saves from its close handler (DoQuit above).
    if (main != nullptr && !main->IsClosed() && !mainWindowAsking_)
      refused = !main->Close(true);
    else
      refused = !LastSavesOrGoBack();
  }
  closingWindows_ = false;
  if (refused) {
    quitting_ = false;
    return;
  }
  EndLoop();
}

void Application::EndLoop() {
  loopEnded_ = true;
  if (EndEventLoop) EndEventLoop();
}

int Application::AnswerUnattended(const platform::AlertRequest& alert) {
  const int answer = platform::UnattendedAnswer(alert);
  std::fprintf(stderr, "Corvex: %s\n", platform::WithLineFeeds(alert.message).c_str());
  if (!alert.explanation.empty()) std::fprintf(stderr, "%s\n", platform::WithLineFeeds(alert.explanation).c_str());
  std::fprintf(stderr, "Corvex: %s\n",
               texts::Filled(LocMessage::AlertAnswered(), {platform::ButtonCaption(alert, answer)}).c_str());
  return answer;
}

void Application::EndSession() {
  // A quit that went through has ended the event loop already: a signal that came while it ran,
  // its alerts answered, finds nothing left to do.
  if (endingSession_ || loopEnded_) return;
  endingSession_ = true;
  // A printout stops first, as its Cancel would: the windows it prints from are about to close.
  MPrinting::ThePrintingSystem().StopJobs();
  AlertsAnsweredAtOnce unattended;
  // The dialogs attached to windows close first, front to back, as their Cancel closes them.
  for (platform::Window* w : platform::Desktop::Windows())
    if (platform::Window* sheet = AttachedSheet(*w)) sheet->Close();
  // Also should a sheet that stays keep the quit back: the preferences are written below then.
  CancelPreferencesWindow();
  // A quit that went through ended the event loop and is still under way.
  DoQuit();
  if (quitting_) return;
  // A window refused to close: what the quit writes is written all the same, and so are the
  // currency edits that the currencies window still holds, whatever it went through before. A
  // save that fails is told in the quit's one question, answered Quit Anyway.
  if (WCurrencies* currencies = currenciesWindow_.OpenWindow(); currencies && currencies->Modified())
    currencies->SaveChanges();
  LastSavesOrGoBack();
  EndLoop();
}

}  // namespace App
