#include "widgets/desktop.h"

#include "widgets/desktopfakes.h"

namespace platform {

namespace {
DesktopServiceSet& Installed() {
  static DesktopServiceSet set;
  return set;
}

struct StandIns {
  FakeScreenList screens;
  FakeWindowSystem windows;
};

StandIns& Quiet() {
  static StandIns* standIns = new StandIns();
  return *standIns;
}
}  // namespace

void InstallDesktopServices(const DesktopServiceSet& set) { Installed() = set; }
const DesktopServiceSet& InstalledDesktopServices() { return Installed(); }
ScreenList& TheScreens() { return Installed().screens ? *Installed().screens : Quiet().screens; }
WindowSystem& TheWindowSystem() { return Installed().windows ? *Installed().windows : Quiet().windows; }

bool FakeWindowSystem::BestRect(const Control&, Edges& best) {
  if (answerBestRect) best = bestRect;
  return answerBestRect;
}

FakeDesktopServices::FakeDesktopServices() : previous_(InstalledDesktopServices()) {
  InstallDesktopServices(DesktopServiceSet{&screens, &windows});
}

// Nested fakes must end in reverse order, or an ended one is installed again.
FakeDesktopServices::~FakeDesktopServices() { InstallDesktopServices(previous_); }

}  // namespace platform
