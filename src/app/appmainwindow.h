#pragma once
// What the application asks of the main window. The main window's library comes after the
// application's, so the application knows the window only through this interface; the program
// implements it over the real window, tests over a stand-in.
#include <cstdint>

class plist;

namespace platform {
class Window;
}

namespace App {

class AppMainWindow {
public:
  virtual ~AppMainWindow() = default;
  virtual platform::Window& Window() = 0;
  // Writes the date fields again in the system's current date format.
  virtual void DateConvert() = 0;
  // Writes the saved inputs back into the fields (mode as the input memory defines it).
  virtual void InputRestoreSaved(std::int32_t mode) = 0;
  // The window's step after an input changed: it calculates when the inputs allow.
  virtual void InputChanged() = 0;
  // Keeps the window on a screen.
  virtual void WindowPositionCheck() = 0;
  // The quit's last step, once every window agreed to close: the window writes the document
  // values it keeps, and its close writes nothing again. The file whose save failed, or nullptr
  // (a window that keeps no values saves nothing).
  virtual const plist* SaveValuesAtQuit() { return nullptr; }
};

}  // namespace App
