#pragma once
// Fakes of the desktop services for tests: screens that the test lays out, and window states
// that the test sets, with a record of the commands carried out.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "widgets/desktop.h"

namespace platform {

class FakeScreenList : public ScreenList {
public:
  std::vector<Screen> Screens() override { return screens; }
  // One 1440 x 900 screen with a 22-pixel menu bar.
  std::vector<Screen> screens{Screen{0, 0, 1440, 900, 0, 22, 1440, 878}};
};

class FakeWindowSystem : public WindowSystem {
public:
  bool IsMinimized(const Window& w) override { return minimized.count(&w) != 0; }
  bool CanMinimize(const Window& w) override { return !unminimizable.count(&w); }
  bool CanZoom(const Window& w) override { return zoomable.count(&w) != 0; }
  bool IsInStandardState(const Window& w) override { return zoomed.count(&w) != 0; }
  void SetUserState(Window& w, const Edges& content) override { userStates[&w] = content; }
  void Perform(const std::string& commandId) override { performed.push_back(commandId); }
  void SetCloseBox(Window& w, bool shown) override { closeBoxes[&w] = shown; }
  bool BestRect(const Control& c, Edges& best) override;

  std::set<const Window*> minimized, unminimizable, zoomable, zoomed;
  std::map<const Window*, Edges> userStates;
  std::map<const Window*, bool> closeBoxes;
  std::vector<std::string> performed;
  // The answer of BestRect for every control; none when unset.
  bool answerBestRect = false;
  Edges bestRect;
};

// Installs fake screens and window system for its lifetime and restores the previous set.
class FakeDesktopServices {
public:
  FakeDesktopServices();
  ~FakeDesktopServices();
  FakeDesktopServices(const FakeDesktopServices&) = delete;
  FakeDesktopServices& operator=(const FakeDesktopServices&) = delete;

  FakeScreenList screens;
  FakeWindowSystem windows;

private:
  DesktopServiceSet previous_;
};

}  // namespace platform
