#include "qt/program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "platform/services.h"
#include "qt/customcanvasview.h"
#include "qt/edgeguard.h"
#include "qt/nativepath.h"
#include "qt/printhold.h"
#include "qt/programicon.h"
#include "qt/qtmenubar.h"
#include "qt/windowhost.h"
#include "texts/interfacelanguage.h"
#include "texts/localizedstring.h"
#include "texts/mlocalizedstrings.h"
#include "widgets/bundledbankholidays.h"
#include "widgets/mprinting.h"

namespace qtui {

Program::Program(WMain::Binder bind) {
  // The menubar takes its captions in the language current when it is built.
  texts::ChooseInterfaceLanguage();
  qtTexts_ = std::make_unique<QtTranslations>(texts::CurrentLanguage());
  InstallQtTextMeasure();
  if (!bind) bind = BindMainWindowSteps;
  application_ = std::make_unique<App::Application>(
      [bind = std::move(bind)](App::Application& application) { return CreateMainWindow(application, bind); });
  application_->EndEventLoop = [] { QCoreApplication::exit(0); };
  menus_ = std::make_unique<MenuBarRenderer>(application_->Router());
  // Every document window opened from now on shows the menubar.
  hosts_.SetMenus(menus_.get());
  endSignals_ =
      std::make_unique<EndSignals>([this] { Guard("end of the session", [&] { application_->EndSession(); }); },
                                   [this] { return services_.alerts.AnswerFront(App::Application::AnswerUnattended); });
  // The application's quit decides when the event loop ends, not the last window that closes.
  QApplication::setQuitOnLastWindowClosed(false);
  // The platform reports each change of the application's state once; inactive, hidden and
  // suspended all mean that the application left the front.
  stateChanges_ = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
    const bool active = state == Qt::ApplicationActive;
    if (active == active_) return;
    active_ = active;
    Guard("application's activation", [&] {
      if (active)
        application_->Event_Activate();
      else
        application_->Event_Deactivate();
    });
  });
}

Program::~Program() {
  // However the event loop ended, no printout outlives the windows it prints from.
  MPrinting::ThePrintingSystem().StopJobs();
  endSignals_.reset();
  QObject::disconnect(stateChanges_);
  hosts_.SetMenus(nullptr);
  menus_.reset();
  application_.reset();
}

void ReadBundleAhead() {
  // The running program's folder as the folders service names it, by its bytes.
  const std::filesystem::path folder = ProgramFolder();
  if (folder.empty()) return;
  const std::filesystem::path resources = ResourcesBeside(folder);
  MLocalizedStrings::ReadLocalizedStringsAhead(resources);
  ReadBundledBankHolidaysAhead(resources);
}

namespace {
// Qt's own dialogs keep their state (the file dialogs' last folder and view) in "QtProject.conf" of
// the user's configuration folder, which Qt names from that folder's decoded name: for a folder
// whose name is not UTF-8 that name leads to a folder beside it, named with U+FFFD, which Qt would
// make. Qt is given the real folder instead, by a name it can use. Once for the process: the path
// is Qt's for every later settings file.
void KeepQtSettingsIn(const std::filesystem::path& configuration) {
  static bool kept = false;
  if (kept || QtNames(configuration)) return;
  const QString reachable = QtNameOfHeldFolder(configuration);
  if (reachable.isEmpty()) return;
  kept = true;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, reachable);
}
}  // namespace

bool Program::Start(std::function<void()> foldersMade) {
  application_->FoldersMade = std::move(foldersMade);
  // The bundle's two largest lists are read on threads of their own while the icon is made, the
  // menus are built and the main window is made: start-up takes them where it needs them. A
  // reading that ReadBundleAhead began is kept.
  MLocalizedStrings::ReadLocalizedStringsAhead();
  ReadBundledBankHolidaysAhead();
  // The program's picture is made while start-up goes on; it becomes the windows' icon as the
  // first window or alert opens (WindowHost, QtAlertPresenter), so that every window shows it
  // from the moment it opens.
  Guard("program icon", [] { StartProgramIcon(); });
  const bool started = Guard("start-up", [&] { return application_->Event_Open(); });
  // The start-up made the configuration's folders.
  KeepQtSettingsIn(services_.folders.Preferences());
  return started;
}

int Program::Run() {
  endSignals_->MainLoopStarts();
  return QApplication::exec();
}

void Program::QuitAfterFirstPaint() {
  App::AppMainWindow* main = application_->MainWindow();
  QWidget* host = main ? hosts_.HostOf(main->Window()) : nullptr;
  if (!host) {
    QTimer::singleShot(0, [] { QCoreApplication::exit(2); });
    return;
  }
  // Watches every widget's paint, as the window's own controls may cover the whole window.
  class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QWidget* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (event->type() == QEvent::Paint && widget && widget->window() == window_ && !done_) {
        done_ = true;
        std::printf("Corvex main window painted; resources: %s\n", platform::TheFolders().Resources().c_str());
        std::fflush(stdout);
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
      }
      return false;
    }

  private:
    QWidget* window_;
    bool done_ = false;
  };
  qApp->installEventFilter(new FirstPaint(host));
}

void Program::BringToFront() {
  App::AppMainWindow* main = application_->MainWindow();
  if (main == nullptr || main->Window().IsClosed()) return;
  Guard("bringing the main window to the front", [&] { application_->ContinueStartup(); });
  if (WindowHost* host = hosts_.HostOf(main->Window())) {
    if (host->isMinimized()) host->showNormal();
    host->raise();
    host->activateWindow();
  }
  // A dialog or an alert that holds the program, or the progress of a printout from the main
  // window, comes to the front above the main window, which takes no input while it shows:
  // without a window manager, which keeps such a window above its owner, it would stay behind the
  // main window or the windows of other programs.
  QWidget* front = QApplication::activeModalWidget();
  if (!front) front = PrintHold::ProgressOver(hosts_.HostOf(main->Window()));
  if (front) {
    front->raise();
    front->activateWindow();
  }
}

}  // namespace qtui
