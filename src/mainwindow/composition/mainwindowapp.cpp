/*
 * Joins the application and the main window through one adapter that implements an interface for
 * each side. Calls from the application are forwarded to the WMain, and the window's requests for
 * quitting, preferences, output settings and menus go back to the application. The adapter owns
 * the window but only refers to the application, which must therefore outlive it.
 */
#include "mainwindow/composition/mainwindowapp.h"

#include "app/application.h"
#include "mainwindow/composition/mainwindowsteps.h"

namespace {

class ProgramMainWindow : public App::AppMainWindow, public MainWindowApplication {
public:
  ProgramMainWindow(App::Application& application, const WMain::Binder& bind) : application_(application) {
    // The window receives this adapter while it is being built, and window_ stays null until the
    // constructor returns; during that time the calls answered by application_ work, but those
    // forwarded to the window do not.
    window_ = std::make_unique<WMain>(bind, *this, application.RateTables(), application.LifeTables());
  }

  WMain& Main() { return *window_; }

  platform::Window& Window() override { return *window_; }
  void DateConvert() override { window_->DateConvert(); }
  void InputRestoreSaved(std::int32_t mode) override { window_->InputRestoreSaved(mode); }
  void InputChanged() override { window_->InputChanged(); }
  void WindowPositionCheck() override { window_->WindowPositionCheck(); }
  const plist* SaveValuesAtQuit() override { return window_->SaveValuesAtQuit(); }

  // Only the window's close handler runs the quit sequence.
  void DoQuit() override { application_.DoQuitClosingMainWindow(); }
  bool TryingToQuit() override { return application_.TryingToQuit(); }
  void StopQuitting() override { application_.StopQuitting(); }
  void EnableMenuItems() override { application_.Router().PrepareMenus(); }
  Preferences& Prefs() override { return application_.Prefs(); }
  OutputSettings& Output() override { return application_.Output(); }
  App::ApplicationFlags& Flags() override { return application_.Flags(); }
  MCurrencies::CurrencyTable& Currencies() override { return application_.Currencies(); }
  Menu& MenuBar() override { return application_.MenuBar(); }

private:
  App::Application& application_;
  std::unique_ptr<WMain> window_;
};

}  // namespace

std::unique_ptr<App::AppMainWindow> CreateMainWindow(App::Application& application, const WMain::Binder& bind) {
  return std::make_unique<ProgramMainWindow>(application, bind);
}

std::unique_ptr<App::AppMainWindow> CreateMainWindow(App::Application& application) {
  return CreateMainWindow(application, BindMainWindowSteps);
}

// The cast is unchecked: the argument must come from CreateMainWindow.
WMain& MainWindowOf(App::AppMainWindow& window) { return static_cast<ProgramMainWindow&>(window).Main(); }
