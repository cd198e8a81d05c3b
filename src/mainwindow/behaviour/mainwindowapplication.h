#pragma once
// What the main window asks of the application. The application's library comes before the
// main window's and cannot name it, so the application (or the program that composes the two)
// hands the window this interface when it creates it; tests hand a fake.
#include "app/applicationflags.h"
#include "app/menubar.h"
#include "currencies/mcurrencies.h"
#include "prefs/preferences.h"
#include "widgets/outputsettings.h"

class MainWindowApplication {
public:
  virtual ~MainWindowApplication() = default;
  // The application's quit sequence; it may refuse (a sheet shows on another window).
  virtual void DoQuit() = 0;
  // True from the moment DoQuit passed its checks until the quit completes or is stopped.
  virtual bool TryingToQuit() = 0;
  virtual void StopQuitting() = 0;
  // Runs an enabling pass over the menubar now, as before a menu opens.
  virtual void EnableMenuItems() = 0;
  // The application's live preferences, which the window reads and writes.
  virtual Preferences& Prefs() = 0;
  // The page setup and the export folders, which the application keeps: the results printout
  // reads the page setup and sets it when the page-setup dialog it opens is confirmed, the
  // details export opens its save dialog in the folder last used and keeps the one chosen.
  virtual OutputSettings& Output() = 0;
  // The application's state flags: the window ends the start-up, and changes the currency again
  // at its activation while a change is pending.
  virtual App::ApplicationFlags& Flags() = 0;
  // The live currency table: the Currency menu lists its shown currencies, the amounts' suffixes
  // show its symbols.
  virtual MCurrencies::CurrencyTable& Currencies() = 0;
  // The program's menubar: the window checks the current calculation's and currency's items,
  // captions the details and save items and shows the shown currencies' rows.
  virtual Menu& MenuBar() = 0;
};
