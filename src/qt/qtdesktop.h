#pragma once
// The Qt implementations of the desktop services of the custom controls: screens, the standard
// window commands on the windows that WindowHost shows, best sizes of push buttons, and
// printing.
#include <QHash>
#include <QRect>

#include "controls/custom/desktop.h"
#include "qt/qtprinting.h"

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

// Owns one of each and installs them, with the printing system, for its lifetime.
class QtDesktopServices {
public:
  QtDesktopServices();
  ~QtDesktopServices();
  QtScreenList screens;
  QtWindowSystem windows;
  QtPrintingSystem printing;

private:
  platform::DesktopServiceSet previous_;
};

}  // namespace qtui
