// Starts the Qt application and the program, and runs the event loop until the program quits.
// A program of the same user configuration that runs already is brought to the front instead,
// and this one ends with status 0.
#include <QApplication>

#include "qt/program.h"
#include "qt/singleinstance.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  // Ties the windows to the desktop entry "corvex.desktop" (its name and icon in the desktop).
  QGuiApplication::setDesktopFileName("corvex");
  qtui::SingleInstance instance;
  if (instance.ClaimConfiguration() == qtui::SingleInstance::Claim::OtherRunning) return 0;
  qtui::Program program;
  if (!program.Start()) return 1;
  instance.bringToFront = [&program] { program.BringToFront(); };
  // Set only by the check of an installed copy, which starts the program once (see Program).
  if (qEnvironmentVariableIsSet("CORVEX_QUIT_AFTER_FIRST_PAINT")) program.QuitAfterFirstPaint();
  return QApplication::exec();
}
