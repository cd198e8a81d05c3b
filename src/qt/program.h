#pragma once
// The running program: the Qt services, a host for every window that opens, the application
// with its main window, and the menus over the application's command router. main() and the
// start-up's QtTest build the program the same way.
#include <QMetaObject>
#include <functional>
#include <memory>

#include "mainwindow/behaviour/wmain.h"
#include "qt/endsignals.h"
#include "qt/qtdesktop.h"
#include "qt/qtservices.h"
#include "qt/qttranslations.h"
#include "qt/windowhosts.h"

namespace App {
class Application;
}

namespace qtui {

class MenuBarRenderer;

// Starts reading the bundle's localized lists and bank-holiday calendar on threads of their own,
// before the application object exists: main() calls it first, so that the files are read while
// the toolkit sets itself up. Program::Start takes them, or reads them itself when this was not
// called or found another resources folder than the folders service gives.
void ReadBundleAhead();

class Program {
public:
  // Needs the QApplication with the organisation and application names. Installs the services,
  // chooses the interface language (Qt's own dialogs speak it too) and builds the application
  // with its menubar. The main window takes the steps that `bind` puts in: every folder's for the
  // program, a test's own choice.
  explicit Program(WMain::Binder bind = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The application's start-up, which ends with the main window in front; false when the
  // program cannot run (its alert was shown), and the process ends with a non-zero status.
  // `foldersMade` runs once start-up has made the program's folders, when the program is sure to run.
  bool Start(std::function<void()> foldersMade = {});
  // Runs the main event loop until the program ends, and returns the process's status: call
  // after Start(). A signal that came during the start-up ends the program as this loop starts.
  int Run();
  // Brings the main window to the front, shown and no longer minimised, with a dialog or alert
  // that holds the program above it: what a later start of the program asks of the running one.
  void BringToFront();

  // For the check of an installed copy: once anything of the main window has been painted, the
  // program writes the bundle's folder it uses to standard output and ends with status 0,
  // without the quit sequence (nothing is saved). Call after Start().
  void QuitAfterFirstPaint();

  App::Application& Application() { return *application_; }
  MenuBarRenderer& Menus() { return *menus_; }
  // Qt's own texts in the interface language, where the system has them.
  const QtTranslations& QtTexts() const { return *qtTexts_; }
  WindowHosts& Hosts() { return hosts_; }

private:
  QtServices services_;
  QtDesktopServices desktop_;
  WindowHosts hosts_;
  std::unique_ptr<QtTranslations> qtTexts_;
  std::unique_ptr<App::Application> application_;
  std::unique_ptr<MenuBarRenderer> menus_;
  QMetaObject::Connection stateChanges_;
  bool active_ = false;
  // SIGTERM, SIGHUP and SIGINT end the program as its Quit command does.
  std::unique_ptr<EndSignals> endSignals_;
};

}  // namespace qtui
