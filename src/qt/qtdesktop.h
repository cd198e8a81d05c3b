#pragma once
// The Qt implementations of the desktop services of the custom controls: screens, the standard
// window commands on the windows that WindowHost shows, best sizes of push buttons, and
// printing.
#include <QHash>
#include <QRect>

#include "qt/plugins.h"
#include "widgets/desktop.h"
#include "widgets/mprinting.h"

namespace qtui {

class WindowHost;

class QtScreenList : public platform::ScreenList {
public:
  std::vector<platform::Screen> Screens() override;
};

class QtWindowSystem : public platform::WindowSystem {
public:
  bool IsMinimized(const platform::Window& w) override;
  bool CanMinimize(const platform::Window& w) override;
  bool CanZoom(const platform::Window& w) override;
  bool IsInStandardState(const platform::Window& w) override;
  void SetUserState(platform::Window& w, const platform::Edges& content) override;
  void Perform(const std::string& commandId) override;
  void SetCloseBox(platform::Window& w, bool shown) override;
  bool BestRect(const platform::Control& c, platform::Edges& best) override;

  // The top-level widget that shows the window model, or nullptr.
  static WindowHost* HostOf(const platform::Window& w);

private:
  QHash<const platform::Window*, QRect> userStates_;
};

// The words of a print job from the program's text catalogue, in the language current when the
// job shows them, the program's print files and the hold on the window that prints.
PrintJobWords CataloguePrintJobWords();

// Printing through the printing plugin, loaded at the first use. Without it the dialogs are
// cancelled, after an alert that says why, and a setup keeps only its text form.
class PluginPrintingSystem : public MPrinting::PrintingSystem {
public:
  // Looks for the plugin in the folders given.
  explicit PluginPrintingSystem(std::vector<std::filesystem::path> folders = PluginFolders())
      : folders_(std::move(folders)) {}
  ~PluginPrintingSystem() override;
  bool PageSetupDialog(MPrinting::PrinterSetup& setup) override;
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup& setup) override;
  MPrinting::PrinterSetup SetupFromString(const std::string& setupString) override;
  void StopJobs() override;

private:
  // The plugin's printing system; nullptr without it, after an alert when `tell`.
  MPrinting::PrintingSystem* System(bool tell);
  std::vector<std::filesystem::path> folders_;
  std::unique_ptr<MPrinting::PrintingSystem> system_;
  bool tried_ = false;
  QString error_;
};

// Owns one of each and installs them, with the printing system, for its lifetime.
class QtDesktopServices {
public:
  QtDesktopServices();
  ~QtDesktopServices();
  QtScreenList screens;
  QtWindowSystem windows;
  PluginPrintingSystem printing;

private:
  platform::DesktopServiceSet previous_;
};

}  // namespace qtui
