// Starts the Qt application and the program, and runs the event loop until the program quits.
#include <QApplication>

#include "qt/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  qtui::Program program;
  if (!program.Start()) return 1;
  return QApplication::exec();
}
