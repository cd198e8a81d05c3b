#pragma once
// Services of the desktop beyond those of platform/services.h that the interface services of
// this library need: the screens with their available areas, the standard window commands with
// the window states they read, and the best size of a push button. The program installs the Qt
// implementations; tests install the fakes of desktopfakes.h. With nothing installed, calls reach
// quiet stand-ins (one 1440 x 900 screen; no window is minimized or zoomed, and commands do
// nothing).
#include <string>
#include <vector>

namespace platform {

class Control;
class Window;

// One screen in global pixels: its whole area and the part that windows may use (without the
// menu bar, the dock or panels).
struct Screen {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int AvailableLeft = 0, AvailableTop = 0, AvailableWidth = 0, AvailableHeight = 0;
};

class ScreenList {
public:
  virtual ~ScreenList() = default;
  // The screens in the platform's order; the first is the main screen.
  virtual std::vector<Screen> Screens() = 0;
};

// A rectangle given as edges, in global pixels.
struct Edges {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The platform's standard window commands and the window states they depend on.
class WindowSystem {
public:
  virtual ~WindowSystem() = default;
  virtual bool IsMinimized(const Window& w) = 0;
  virtual bool CanMinimize(const Window& w) = 0;
  // Whether the window may be zoomed both horizontally and vertically.
  virtual bool CanZoom(const Window& w) = 0;
  // Whether the window is zoomed to its standard (largest useful) state.
  virtual bool IsInStandardState(const Window& w) = 0;
  // Records the rectangle that a later zoom back returns the window to.
  virtual void SetUserState(Window& w, const Edges& content) = 0;
  // Carries out a standard command on the front window ("mini" minimize, "zoom" zoom) or on all
  // windows ("bfrt" bring all to front). Unknown commands do nothing.
  virtual void Perform(const std::string& commandId) = 0;
  // Adds or removes the close box of the window's title bar.
  virtual void SetCloseBox(Window& w, bool shown) = 0;
  // The size and place the platform prefers for the control (a push button fitting its
  // caption); false when it has no opinion.
  virtual bool BestRect(const Control& c, Edges& best) = 0;
};

struct DesktopServiceSet {
  ScreenList* screens = nullptr;
  WindowSystem* windows = nullptr;
};

void InstallDesktopServices(const DesktopServiceSet& set);
const DesktopServiceSet& InstalledDesktopServices();
ScreenList& TheScreens();
WindowSystem& TheWindowSystem();

}  // namespace platform
