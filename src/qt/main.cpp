// Starts the Qt application and the program, and runs the event loop until the program quits.
#include <QApplication>

#include "qt/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  // Ties the windows to the desktop entry "corvex.desktop" (its name and icon in the desktop).
  QGuiApplication::setDesktopFileName("corvex");
  qtui::Program program;
  if (!program.Start()) return 1;
  // Set only by the check of an installed copy, which starts the program once (see Program).
  if (qEnvironmentVariableIsSet("CORVEX_QUIT_AFTER_FIRST_PAINT")) program.QuitAfterFirstPaint();
  return QApplication::exec();
}
