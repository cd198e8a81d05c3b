#pragma once
// The Window menu: the platform's standard commands Minimize (Cmd+M), Zoom and Bring All to
// Front, then one item per visible document window, front-most first as the windows were
// opened. The front window's item carries a check mark, a minimized window's item a diamond.
// The menubar appends one WindowMenu with no items; each enabling pass of the menus brings the
// window items up to date and sets the marks.
#include <map>
#include <string>

#include "platform/menu.h"

namespace platform {
class Window;
}

// A divider line of a menu.
class SeparatorMenuItem : public platform::MenuItem {
public:
  SeparatorMenuItem() : MenuItem("-", "-") {}
};

// An item that hands one standard window command to the platform.
class MacWindowActionMenuItem : public platform::MenuItem {
public:
  // The command's four-character code ("mini", "zoom", "bfrt").
  const std::string& GetCommandID() const { return commandId_; }
  bool Action() override;

protected:
  MacWindowActionMenuItem(std::string name, std::string commandId, std::string caption);
  virtual void SendingCommand() {}
  virtual void CommandSent() {}
  // The front window that is not a floating window, or nullptr.
  static platform::Window* FrontNonFloatingWindow();

private:
  void SendCommand(const std::string& id);
  std::string commandId_;
};

class WindowMinimizeMenuItem : public MacWindowActionMenuItem {
public:
  WindowMinimizeMenuItem();
  // Enabled when the front window can be minimized.
  void EnableMenu() override;
};

class WindowZoomMenuItem : public MacWindowActionMenuItem {
public:
  WindowZoomMenuItem();
  // Enabled when the front window zooms both horizontally and vertically.
  void EnableMenu() override;

protected:
  // Before zooming a window out of its standard state, its rectangle becomes its user state,
  // the one that zooming back returns to.
  void SendingCommand() override;

private:
  static void SetState(platform::Window* window);
};

class WindowBringAllToFrontMenuItem : public MacWindowActionMenuItem {
public:
  WindowBringAllToFrontMenuItem();
  // Enabled when there is a front window.
  void EnableMenu() override;
};

// The item of one window; its tag is the window's handle. The front window's item is checked;
// a minimized window's item shows the icon kMinimizedMark (a diamond).
class WindowMenuItem : public platform::MenuItem {
public:
  static constexpr const char* kMinimizedMark = "diamond";
  explicit WindowMenuItem(platform::Window* window);
  // The window of the item, or nullptr once it is gone.
  platform::Window* Window() const;
  // Follows the window's title.
  void EnableMenu() override;
  // Shows the window and brings it to the front.
  bool Action() override;
  // Check mark for the front window, diamond for a minimized one, nothing otherwise.
  void SetMark();

  // The handle of a window as the item's tag holds it; handles are not reused within a run.
  static int HandleOf(const platform::Window* window);
};

// A window that decides itself whether the Window menu lists it.
class WindowMenuWindow {
public:
  virtual ~WindowMenuWindow() = default;
  virtual bool ShowInWindowMenu() = 0;
};

class WindowMenu : public platform::MenuItem {
public:
  // Captioned LocMenuWindow.Window, with the three commands and their separators.
  WindowMenu();
  void EnableMenu() override;

private:
  void RelocateApplicationSpecificMenuItems();
  void RemoveDeadWindowMenuItems();
  void AddNewWindows();
  void SetMarks();

  bool localizedTextSet_ = false;
  bool relocationPerformed_ = false;
};
