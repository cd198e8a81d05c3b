#include "controls/services.h"

#include "controls/fakes.h"
#include "controls/keyboard.h"

namespace platform {

namespace {
ServiceSet& Installed() {
  static ServiceSet set;
  return set;
}

// What a call reaches when nothing is installed: no dialog (the default button), no sound,
// an empty clipboard, fixed folders under the temporary folder, the clock of the fakes.
FakeServices& StandIns() {
  static FakeServices* standIns = new FakeServices(FakeServices::DoNotInstall);
  return *standIns;
}
}  // namespace

void InstallServices(const ServiceSet& set) { Installed() = set; }
const ServiceSet& InstalledServices() { return Installed(); }

AlertPresenter& Alerts() { return Installed().alerts ? *Installed().alerts : StandIns().alerts; }
platform::Clipboard& TheClipboard() { return Installed().clipboard ? *Installed().clipboard : StandIns().clipboard; }
platform::Sound& TheSound() { return Installed().sound ? *Installed().sound : StandIns().sound; }
UrlOpener& Urls() { return Installed().urls ? *Installed().urls : StandIns().urls; }
platform::Folders& TheFolders() { return Installed().folders ? *Installed().folders : StandIns().folders; }
platform::Clock& TheClock() { return Installed().clock ? *Installed().clock : StandIns().clock; }
platform::NumberFormat& TheNumberFormat() {
  return Installed().numberFormat ? *Installed().numberFormat : StandIns().numberFormat;
}
platform::DateFormat& TheDateFormat() {
  return Installed().dateFormat ? *Installed().dateFormat : StandIns().dateFormat;
}
platform::Languages& TheLanguages() {
  return Installed().languages ? *Installed().languages : StandIns().languages;
}
platform::Scheduler& TheScheduler() {
  return Installed().scheduler ? *Installed().scheduler : StandIns().scheduler;
}

KeyboardState& Keyboard() {
  static KeyboardState state;
  return state;
}

}  // namespace platform
