#include "qt/windowhosts.h"

#include "platform/window.h"
#include "qt/windowhost.h"

namespace qtui {

WindowHosts::WindowHosts() {
  opened_ = platform::Desktop::Opened().Add([this](platform::Window& w) { Host(w); });
  destroyed_ = platform::Desktop::Destroyed().Add([this](platform::Window& w) {
    auto it = hosts_.find(&w);
    if (it == hosts_.end()) return;
    // The model may go inside one of the host's own events (its close): the host lets go of the
    // model now and is deleted once that event has returned.
    WindowHost* host = it->second.release();
    hosts_.erase(it);
    host->Detach();
    host->deleteLater();
  });
}

WindowHosts::~WindowHosts() {
  platform::Desktop::Opened().Remove(opened_);
  platform::Desktop::Destroyed().Remove(destroyed_);
}

void WindowHosts::Host(platform::Window& window) {
  if (hosts_.count(&window)) return;
  hosts_[&window] = std::make_unique<WindowHost>(window, menus_);
}

WindowHost* WindowHosts::HostOf(const platform::Window& window) const {
  auto it = hosts_.find(&window);
  return it == hosts_.end() ? nullptr : it->second.get();
}

}  // namespace qtui
