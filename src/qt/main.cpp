// Starts the Qt application and the program, and runs the event loop until the program quits.
// A program of the same user configuration that runs already is brought to the front instead,
// and this one ends with status 0.
#include <QApplication>
#include <QFontDatabase>
#include <dlfcn.h>
#include <thread>

#include "qt/program.h"
#include "qt/singleinstance.h"

namespace {

// A thread joined when it goes.
struct Joined {
  std::thread thread;
  ~Joined() {
    if (thread.joinable()) thread.join();
  }
};

// Most of reading the font database is fontconfig's own set-up (its configuration files and the
// caches of the installed fonts), which needs no application object: it starts on a thread of
// its own before anything else. fontconfig comes with Qt's GUI library, so it is looked up
// rather than linked; where it is not there, Qt's font database reads without it.
std::thread ReadFontConfigurationAhead() {
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (!init) return {};
  return std::thread(init);
}

}  // namespace

int main(int argc, char** argv) {
  Joined fontConfiguration{ReadFontConfigurationAhead()};
  qtui::ReadBundleAhead();
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  // Ties the windows to the desktop entry "corvex.desktop" (its name and icon in the desktop).
  QGuiApplication::setDesktopFileName("corvex");
  // The font database (the installed fonts, once fontconfig is set up) is read on a thread of its
  // own while the program reads its resources and builds its windows; the first text the windows
  // measure waits for it if it is not read by then. It is joined before the application object
  // goes.
  Joined fonts{std::thread([&fontConfiguration] {
    if (fontConfiguration.thread.joinable()) fontConfiguration.thread.join();
    QFontDatabase::families();
  })};
  qtui::SingleInstance instance;
  if (instance.ClaimConfiguration() == qtui::SingleInstance::Claim::OtherRunning) return 0;
  qtui::Program program;
  if (!program.Start()) return 1;
  instance.bringToFront = [&program] { program.BringToFront(); };
  // Set only by the check of an installed copy, which starts the program once (see Program).
  if (qEnvironmentVariableIsSet("CORVEX_QUIT_AFTER_FIRST_PAINT")) program.QuitAfterFirstPaint();
  return QApplication::exec();
}
