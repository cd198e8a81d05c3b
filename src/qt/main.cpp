// Starts the Qt application, installs the Qt services and shows the program's window.
#include <QApplication>

#include "controls/window.h"
#include "qt/qtdesktop.h"
#include "qt/qtservices.h"
#include "qt/windowhosts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  qtui::QtServices services;
  qtui::QtDesktopServices desktop;
  qtui::WindowHosts hosts;

  platform::Window window("WMain");
  window.SetTitle("Corvex");
  window.SetBounds(100, 100, 640, 420);
  window.CancelClose.Handle([](bool) {
    QApplication::quit();
    return false;
  });
  window.Show();
  return QApplication::exec();
}
