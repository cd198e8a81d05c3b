#pragma once
// Hosts every window model that opens in a WindowHost of its own, for the running program, and
// drops the host when the model goes away (deleted later, as Qt deletes widgets in use).
#include <QObject>
#include <map>
#include <memory>

namespace platform {
class Window;
}

namespace qtui {

class MenuBars;
class WindowHost;

class WindowHosts {
public:
  WindowHosts();
  ~WindowHosts();
  WindowHosts(const WindowHosts&) = delete;
  WindowHosts& operator=(const WindowHosts&) = delete;
  // The menus whose bar the hosts made from now on show; none gives no window a menubar.
  void SetMenus(MenuBars* menus) { menus_ = menus; }
  // Hosts a window that is open already.
  void Host(platform::Window& window);
  WindowHost* HostOf(const platform::Window& window) const;
  size_t Count() const { return hosts_.size(); }

private:
  std::map<const platform::Window*, std::unique_ptr<WindowHost>> hosts_;
  MenuBars* menus_ = nullptr;
  int opened_ = 0;
  int destroyed_ = 0;
};

}  // namespace qtui
